/*
 * Sets up a real Application for panel tests, with a UI port that answers from queues and a
 * drawing surface that paints into an off-screen QImage. The four side widgets are built on that
 * application, and each one's coreChanged signal re-syncs all four. The constructor needs a fixed
 * order: the canvas exists before the application uses it, ui.app is set only after the
 * application is built, and the widgets are connected before Start. The destructor tears down
 * widgets, then the application, then the canvas, so nothing outlives what it was built on.
 */
#include "panels_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "element_list_widget.h"
#include "junction_list_widget.h"
#include "name_dialog.h"
#include "product_tree_widget.h"
#include "qpainter_canvas.h"
#include "qt_text.h"
#include "selection_panel_widget.h"
#include "test_support.h"
#include "util/settings_table.h"

namespace ravovev::gui {

// Records every question. An OK-only question is answered OK without touching the queue; otherwise
// the queue's front is used, and No when it is empty. With answers {Yes}, two Yes/No questions get
// Yes, then No.
Answer PanelsUiPort::Ask(const std::string& question, AnswerButtons buttons) {
  questions.push_back(question);
  if (buttons == AnswerButtons::OK) return Answer::OK;
  if (answers.empty()) return Answer::No;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

// Open and save dialogs share this one queue in call order; an empty queue returns nullopt, which
// reads as a cancelled dialog.
std::optional<std::string> PanelsUiPort::NextFile() {
  if (files.empty()) return std::nullopt;
  std::optional<std::string> f = files.front();
  files.pop_front();
  return f;
}

// Counts the call, then shows the real modal dialog, which blocks until a DialogAnswerer started
// beforehand closes it; app must already be set here.
std::optional<std::string> PanelsUiPort::AskName(const std::string& initial_text) {
  ++names_asked;
  return NameDialog::Ask(app->ProgramDir(), initial_text, app->Main().Settings().ReadInt(settings::kLang), nullptr);
}

void PanelsUiPort::Repaint() {
  // Guarded because app is null until the fixture has built the Application.
  if (app) app->Main().Panel().Paint();
}

// The dialog's exec blocks the test's own code, so a 10 ms timer polls from inside the dialog's
// event loop.
DialogAnswerer::DialogAnswerer(std::optional<QString> text) : text_(std::move(text)) {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

void DialogAnswerer::Poll() {
  // Any other modal widget, or none, leaves the timer running for the next tick.
  auto* dialog = qobject_cast<NameDialog*>(QApplication::activeModalWidget());
  if (!dialog) return;
  // Stopping first makes the answer happen once, even though the click closes the dialog
  // asynchronously.
  timer_.stop();
  answered = true;
  // Read before setText, so initial_text is what the dialog was pre-filled with.
  title = dialog->windowTitle();
  initial_text = dialog->TextField()->text();
  ok_text = dialog->OkButton()->text();
  abort_text = dialog->AbortButton()->text();
  if (text_) {
    dialog->TextField()->setText(*text_);
    dialog->OkButton()->click();
  } else {
    dialog->AbortButton()->click();
  }
}

PanelsTest::PanelsTest() {
  image.fill(Qt::white);
  canvas = std::make_unique<QPainterCanvas>(&image);
  app = std::make_unique<Application>(ui, RAVOVEV_PROGRAM_DIR, temp.path().toStdString() + "/");
  ui.app = app.get();
  app->SetSurface(canvas.get());
  tree = std::make_unique<ProductTreeWidget>(*app);
  selection = std::make_unique<SelectionPanelWidget>(*app);
  junctions = std::make_unique<JunctionListWidget>(*app);
  elements = std::make_unique<ElementListWidget>(*app);
  // A change made through any one widget refreshes all four, as the main window would.
  QObject::connect(tree.get(), &ProductTreeWidget::coreChanged, [this] { SyncAll(); });
  QObject::connect(selection.get(), &SelectionPanelWidget::coreChanged, [this] { SyncAll(); });
  QObject::connect(junctions.get(), &JunctionListWidget::coreChanged, [this] { SyncAll(); });
  QObject::connect(elements.get(), &ElementListWidget::coreChanged, [this] { SyncAll(); });
  app->Start();
  SyncAll();
}

PanelsTest::~PanelsTest() {
  elements.reset();
  junctions.reset();
  selection.reset();
  tree.reset();
  app.reset();
  canvas.reset();
}

void PanelsTest::SyncAll() {
  tree->Sync();
  selection->Sync();
  junctions->Sync();
  elements->Sync();
}

void PanelsTest::NewProject() {
  Main().New();
  Main().ShowProjectData();
  // An ASSERT here returns only from this helper; the calling test carries on unless it checks for
  // failure.
  ASSERT_TRUE(Main().ConfirmProjectData(Main().Data()));
  SyncAll();
}

void PanelsTest::OpenFixture(const std::string& name) {
  const std::string copy = temp.path().toStdString() + "/" + name;
  // Works on a copy in the temporary folder so saves never touch the fixture; overwrite allows the
  // same fixture to be opened twice in one test.
  std::filesystem::copy_file(test::Fixture("cli/" + name), copy, std::filesystem::copy_options::overwrite_existing);
  // Queued before Open, whose file dialog consumes it.
  ui.files.push_back(copy);
  Main().Open();
  ASSERT_EQ(Main().ProjectFileName(), copy);
  SyncAll();
}

// Returns the first node whose raw text is equal; the comparison is byte-wise, with no case
// folding.
int PanelsTest::NodeIndex(const std::string& text) const {
  const auto& nodes = app->Stores().Tree().Nodes();
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].text == text) return static_cast<int>(i);
  return -1;
}

void PanelsTest::InsertAt(double x, double y) {
  app->Edit([](JunctionEditor& e) { e.BeginInsert(); });
  ASSERT_TRUE(Main().InsertPending());
  const std::optional<ScreenPoint> p = Main().Panel().TryWorldToScreen({x, y, 0});
  ASSERT_TRUE(p);
  Main().Panel().MouseMove(*p);
  Main().Panel().MouseRelease(MouseButton::Left, *p);
  SyncAll();
}

}  // namespace ravovev::gui
