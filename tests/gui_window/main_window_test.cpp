// The main window as a user meets it: the start page, a new project, a project from the
// command line, the language switch, closing with unsaved changes, and timers that
// expire while a box is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "qt_ui_port.h"
#include "app/application.h"
#include "start_page.h"
#include "test_support.h"
#include "util/settings_table.h"
#include "window_test_support.h"

namespace ravovev::gui {
namespace {

using test::ClickButton;
using test::ModalResponder;
using test::TestWindow;
using test::WaitFor;

// The demo is read from the source tree; the language test writes its changed copy into a scratch
// folder instead of altering this file.
const char* const kDemo = RAVOVEV_SOURCE_DIR "examples/demo_de.nuro";

// Find records a failure naming the child when none is found, and still returns the null pointer
// to its caller.
template <typename T>
T* Find(MainWindow& w, const char* name) {
  T* found = w.findChild<T*>(name);
  EXPECT_TRUE(found) << name;
  return found;
}

// A menu's enabled state is read from its menuAction, the entry shown in the menu bar.
bool MenuEnabled(MainWindow& w, const char* name) { return Find<QMenu>(w, name)->menuAction()->isEnabled(); }

// The commands a project enables, each checked by what the user can reach.
struct EnabledCase {
  const char* what;
  std::function<bool(MainWindow&)> enabled;
};
// The list is built fresh on each call; the tests loop over it to check that every entry is off
// before a project and on once one is open.
std::vector<EnabledCase> ProjectCommands() {
  return {
      {"tool bar", [](MainWindow& w) { return Find<QToolBar>(w, "ToolBar1")->isEnabled(); }},
      {"menu Datei", [](MainWindow& w) { return MenuEnabled(w, "mnuDatei"); }},
      {"menu Zurueck", [](MainWindow& w) { return MenuEnabled(w, "mnuZurueck"); }},
      {"menu Ansicht", [](MainWindow& w) { return MenuEnabled(w, "mnuAnsicht"); }},
      {"menu Hilfe", [](MainWindow& w) { return MenuEnabled(w, "mnuHilfe"); }},
      {"menu Betrieb", [](MainWindow& w) { return MenuEnabled(w, "mnuBetrieb"); }},
      {"actSave (Ctrl+S)", [](MainWindow& w) { return w.Action("actSave")->isEnabled(); }},
      {"actNewJunction", [](MainWindow& w) { return w.Action("actNewJunction")->isEnabled(); }},
      {"drawing panel", [](MainWindow& w) { return Find<QWidget>(w, "ZoomBox")->isEnabled(); }},
  };
}

// Clicking btnNewProject only moves the start page to its data page; the commands stay off until
// that page is confirmed with OK.
TEST(MainWindow, NewProjectFromTheStartPageEnablesTheCommands) {
  TestWindow w;
  w->Start();
  auto* page = Find<StartPage>(*w, "pnlStart");
  ASSERT_TRUE(page->isVisible());
  EXPECT_FALSE(page->OnDataPage());
  for (const auto& c : ProjectCommands()) EXPECT_FALSE(c.enabled(*w)) << c.what << " before a project";

  QTest::mouseClick(Find<QPushButton>(*w, "btnNewProject"), Qt::LeftButton);
  ASSERT_TRUE(page->isVisible());
  ASSERT_TRUE(page->OnDataPage());
  EXPECT_EQ(Find<QLineEdit>(*w, "edName")->text(), "Projekt Name");
  EXPECT_EQ(Find<QLineEdit>(*w, "edAuthor")->text(), "Ersteller");
  for (const auto& c : ProjectCommands()) EXPECT_FALSE(c.enabled(*w)) << c.what << " on the data page";

  // The typed name must reach edProjectName after OK, which shows the data page's value, not its
  // default, becomes the project's name.
  Find<QLineEdit>(*w, "edName")->setText("Ringleitung Süd");
  QTest::mouseClick(Find<QPushButton>(*w, "btnDataOK"), Qt::LeftButton);
  EXPECT_FALSE(page->isVisible());
  for (const auto& c : ProjectCommands()) EXPECT_TRUE(c.enabled(*w)) << c.what << " after OK";
  // The title ends in unnamed.nuro because the new project has not been saved to a file.
  EXPECT_TRUE(w->windowTitle().endsWith("unnamed.nuro")) << w->windowTitle().toStdString();
  EXPECT_EQ(Find<QLineEdit>(*w, "edProjectName")->text(), "Ringleitung Süd");
}

// Every button of the tool bar, the drawing panel, the rotation bar and the side parts,
// and every menu entry, shows a picture: a missing or misnamed icon file leaves a blank button.
TEST(MainWindow, EveryToolButtonAndMenuEntryShowsAPicture) {
  TestWindow w;
  w->Start(kDemo);
  int checked = 0;
  // Every QToolButton in the window is visited; those without an object name or with the qt_
  // prefix belong to Qt and are skipped.
  for (QToolButton* button : w->findChildren<QToolButton*>()) {
    // The tool bar's extension arrow and the menus' own buttons are Qt's.
    if (button->objectName().isEmpty() || button->objectName().startsWith("qt_")) continue;
    // A button bound to an action shows that action's icon, so the button's own icon is checked
    // only when it has no default action.
    const QIcon icon = button->defaultAction() ? button->defaultAction()->icon() : button->icon();
    EXPECT_FALSE(icon.isNull()) << button->objectName().toStdString();
    ++checked;
  }
  // The lower bound keeps the test from passing when the search finds no buttons at all.
  EXPECT_GE(checked, 20) << "the window's buttons were found";

  // The entries of the menu bar's menus as well (the submenus' own entries, such as the
  // recent projects, are file names without a picture).
  int entries = 0;
  for (QAction* top : w->menuBar()->actions()) {
    if (!top->menu()) continue;
    for (QAction* entry : top->menu()->actions()) {
      // Separators, submenus and hidden entries are skipped, so only visible leaf entries of the
      // top-level menus need an icon.
      if (entry->isSeparator() || entry->menu() || !entry->isVisible()) continue;
      EXPECT_FALSE(entry->icon().isNull()) << entry->objectName().toStdString();
      ++entries;
    }
  }
  EXPECT_GE(entries, 20) << "the menus' entries were found";
}

// With a start file the start page stays hidden and the project arrives later, so the title is
// awaited for up to 3000 ms before the rest is checked.
TEST(MainWindow, ProjectOnTheCommandLineOpensHalfASecondLater) {
  TestWindow w;
  w->Start(kDemo);
  EXPECT_FALSE(w->StatusPanel(0)->text().isEmpty()) << "panel 1 holds the version";
  EXPECT_FALSE(Find<StartPage>(*w, "pnlStart")->isVisible()) << "no start page with a start file";
  ASSERT_TRUE(WaitFor([&] { return w->windowTitle().endsWith("demo_de.nuro"); }, 3000))
      << w->windowTitle().toStdString();
  EXPECT_TRUE(w->windowTitle().startsWith(QString::fromUtf8("KEM UseNURO®plus 6.1 Planungsprogramm - ")));
  // Panel 1 holds the path exactly as passed to Start, here the source-tree path of the demo.
  EXPECT_EQ(w->StatusPanel(1)->text(), QString(kDemo)) << "panel 2 holds the project path";
  EXPECT_FALSE(Find<QLineEdit>(*w, "edProjectName")->text().isEmpty());
  // More than one junction shows the demo's contents were read, not only its file name.
  EXPECT_GT(w->App().Main().Junctions().Count(), 1);
  for (const auto& c : ProjectCommands()) EXPECT_TRUE(c.enabled(*w)) << c.what;
  // The demo opens without changes: the first junction's elements are in the table.
  EXPECT_GT(w->App().Main().Elements().Size(), 0u);
  auto* table = Find<QTreeWidget>(*w, "ListView1");
  // The row check runs only when the table has more than one column; each element of the current
  // junction then has one top-level row.
  if (table->columnCount() > 1) {
    EXPECT_EQ(table->topLevelItemCount(), static_cast<int>(w->App().Main().Elements().Size()));
  }
}

TEST(MainWindow, LanguagePictureSwitchesCaptionsHintsAndColumnTitles) {
  TestWindow w;
  w->Start();
  QTest::mouseClick(Find<QPushButton>(*w, "btnNewProject"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(*w, "btnDataOK"), Qt::LeftButton);
  const QString title = w->windowTitle();
  // The switch is on the welcome page; the project data command brings the start page back.
  w->App().Main().SwitchLanguage(1);
  // Sync must follow SwitchLanguage so the window applies the new texts before any of them is
  // read.
  w->Sync();

  // Each Text names an action, how to read one of its texts and the expected English value; an
  // empty value means that entry shows no caption in English.
  struct Text {
    const char* action;
    QString (*get)(QAction*);
    const char* english;
  };
  const Text texts[] = {
      {"actOpen", [](QAction* a) { return a->text(); }, "Open"},
      {"actNew", [](QAction* a) { return a->toolTip(); }, "New project"},
      {"actProjectData", [](QAction* a) { return a->toolTip(); }, "Enter project data"},
      {"actPDF", [](QAction* a) { return a->text(); }, ""},
      {"actPDF", [](QAction* a) { return a->toolTip(); }, "Print"},
      {"Kiiras1", [](QAction* a) { return a->text(); }, ""},
  };
  for (const Text& t : texts) EXPECT_EQ(t.get(w->Action(t.action)).toStdString(), t.english) << t.action;
  EXPECT_EQ(Find<QMenu>(*w, "mnuDatei")->title(), "&File");
  EXPECT_EQ(Find<QWidget>(*w, "tbShowConnect")->toolTip(), "show points");
  EXPECT_EQ(Find<QToolBar>(*w, "ToolBar1")->windowTitle(), "Tools");
  EXPECT_EQ(Find<QPushButton>(*w, "btnNewProject")->text(), "New project");
  EXPECT_EQ(Find<QLabel>(*w, "lbName")->text(), "Projectname:");
  EXPECT_EQ(w->windowTitle(), title) << "the caption keeps the project file name";
  // The project kept the German default name from the data page, which the switch replaces with
  // its English counterpart.
  EXPECT_EQ(Find<QLineEdit>(*w, "edProjectName")->text(), "Project name") << "the placeholder after a switch";
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(w->StatusPanel(i)->text().isEmpty()) << "panel " << i;
  // Assistive technology reads the new language.
  EXPECT_EQ(Find<QWidget>(*w, "btnNewProject")->accessibleName(), "New project");
  auto* table = Find<QTreeWidget>(*w, "ListView1");
  if (table->columnCount() > 1) {
    // Column 1's header is the one whose title changes with the language.
    EXPECT_EQ(table->headerItem()->text(1), "Caption");
  }
}

// Clicking a flag switches at once: the active language, the actions, the start page's buttons and
// its header picture all follow.
TEST(MainWindow, LanguagePicturesOnTheWelcomePage) {
  TestWindow w;
  w->Start();
  QTest::mouseClick(Find<QPushButton>(*w, "imgEnglish"), Qt::LeftButton);
  EXPECT_EQ(w->App().Main().ActiveLanguage(), 1);
  EXPECT_EQ(w->Action("actOpen")->text(), "Open");
  EXPECT_EQ(Find<QPushButton>(*w, "btnOpenProject")->text(), "Open old project");
  // The English header is kept so that comparing images after switching back shows the picture
  // itself changed.
  const QPixmap english = Find<QLabel>(*w, "imgHeader")->pixmap();
  QTest::mouseClick(Find<QPushButton>(*w, "imgGerman"), Qt::LeftButton);
  EXPECT_EQ(w->App().Main().ActiveLanguage(), 0);
  EXPECT_EQ(w->Action("actOpen")->text(), QString::fromUtf8("Öffnen"));
  EXPECT_FALSE(english.isNull());
  EXPECT_NE(english.toImage(), Find<QLabel>(*w, "imgHeader")->pixmap().toImage()) << "header picture of the language";
}

// The language a start ends in, by the first command-line parameter or the project opened.
TEST(MainWindow, CommandLineAndProjectChooseTheLanguage) {
  const std::string english_project = ravovev::test::MakeScratchDir("english").string() + "/english.nuro";
  {
    // The demo saved in English: header field 7 is the language.
    std::string bytes = ravovev::test::ReadBytes(kDemo);
    // The header is the first line: eol is the first CR or LF, and the two bytes before it must be
    // "#0". For a header ending "#0\r\n", eol points at the CR and bytes[eol - 1] changes from '0'
    // to '1'.
    const std::size_t eol = bytes.find_first_of("\r\n");
    ASSERT_EQ(bytes.substr(eol - 2, 2), "#0");
    bytes[eol - 1] = '1';
    ravovev::test::WriteBytes(english_project, bytes);
  }
  struct Case {
    std::string parameter;
    int language;
    const char* open_caption;
  };
  // A /lang parameter sets the language directly, and /lang=2 ends in language 0; a file path
  // takes the language from the opened project.
  const Case cases[] = {
      {"/lang=1", 1, "Open"},
      {"/lang=0", 0, "Öffnen"},
      {"/lang=2", 0, "Öffnen"},
      {english_project, 1, "Open"},
  };
  for (const Case& c : cases) {
    TestWindow w;
    w->Start(c.parameter);
    // rfind with position 0 tests for the /lang prefix; only a project file needs its title
    // awaited before the language is read.
    if (c.parameter.rfind("/lang", 0) != 0) {
      ASSERT_TRUE(WaitFor([&] { return w->windowTitle().endsWith("english.nuro"); }));
    }
    EXPECT_EQ(w->App().Main().ActiveLanguage(), c.language) << c.parameter << " " << w->windowTitle().toStdString();
    EXPECT_EQ(w->Action("actOpen")->text(), QString::fromUtf8(c.open_caption)) << c.parameter;
    // The chosen language is also stored under kLang as decimal text, e.g. "1".
    EXPECT_EQ(w->App().Main().Settings().ReadText(settings::kLang), std::to_string(c.language)) << c.parameter;
  }
}

TEST(MainWindow, ClosingAfterAChangeAsksAndCancelKeepsTheWindow) {
  TestWindow w;
  w->Start(kDemo);
  ASSERT_TRUE(WaitFor([&] { return w->windowTitle().endsWith("demo_de.nuro"); }));
  {
    // Right after opening nothing was changed: no question.
    EXPECT_EQ(w->App().Main().UndoSnapshots().Changed(), false);
  }
  // PushSnapshot marks a change, so Changed() turns true without editing any element.
  w->App().Main().PushSnapshot();  // one change to the current junction
  ASSERT_TRUE(w->App().Main().UndoSnapshots().Changed());

  struct Case {
    int button;
    bool closes;
  };
  // Both cases run on the same window in this order: Cancel must come first, since after No the
  // window is closed.
  for (const Case c : {Case{QMessageBox::Cancel, false}, Case{QMessageBox::No, true}}) {
    // The responder answers the next modal box with the given button and records that box's text.
    ModalResponder responder(ClickButton(c.button));
    const bool closed = w->close();
    EXPECT_TRUE(responder.Answered());
    EXPECT_EQ(responder.Text(), "Speichern?");
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(w->isVisible(), !c.closes);
  }
}

TEST(MainWindow, TimerWaitsWhileAModalBoxIsOpen) {
  TestWindow w;
  w->Start();
  int expired = 0;
  int expired_while_open = -1;
  // Each expiry only bumps the counter here; the second callback does nothing.
  w->Ui().SetTimerHandler([&](int) { ++expired; }, [] {});
  // The responder waits 300 ms before answering, so the count it reads shows only expiries that
  // happened while the box was open.
  ModalResponder responder(
      [&](QWidget* modal) {
        expired_while_open = expired;
        ClickButton(QMessageBox::Ok)(modal);
      },
      300);
  // A 20 ms timer would expire many times during the 300 ms the box stays open unless the window
  // holds it back.
  w->Ui().StartTimer(9001, 20);
  w->Ui().Inform("modal");  // runs its own event loop for 300 ms
  EXPECT_TRUE(responder.Answered());
  EXPECT_EQ(expired_while_open, 0) << "the timer re-entered the core under a modal box";
  // The expiry held back during the box must still arrive within 2000 ms after it closes.
  EXPECT_TRUE(WaitFor([&] { return expired > 0; }, 2000)) << "the timer never ran after the box closed";
  // The timer is stopped before the window goes away, so it cannot fire afterwards.
  w->Ui().StopTimer(9001);
}

}  // namespace
}  // namespace ravovev::gui
