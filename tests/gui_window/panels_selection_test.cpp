// The selection panel: rotation text, mirroring, the quarter turn with its turning
// preview, and inserting by "Einfügen", by a click on the preview and by dragging it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "catalogue/selection_panel.h"
#include "insert_drag.h"
#include "panels_support.h"
#include "product_tree_widget.h"
#include "qt_text.h"
#include "selection_panel_widget.h"

namespace ravovev::gui {
namespace {

// This is the node text of the valve that the tests look up in the product tree.
const char* const kValve = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP";

// Stands in for the drawing surface: hands its mouse to the core's drawing panel as
// the real surface does, and counts what it got.
class SurfaceProbe : public QWidget {
 public:
  // The probe has a fixed 500×400 size, which the drag tests hand to the panel as its surface
  // size.
  explicit SurfaceProbe(Planner& main) : main_(main) {
    setFixedSize(500, 400);
    setMouseTracking(true);  // as the drawing surface: moves without a button arrive
  }
  // The counters are public so the tests can check what reached the surface.
  int moves = 0, presses = 0, releases = 0;

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    ++moves;
    // Qt's floating-point position is truncated to whole pixels before it goes to the panel.
    main_.Panel().MouseMove({e->position().toPoint().x(), e->position().toPoint().y()});
  }
  void mousePressEvent(QMouseEvent* e) override {
    ++presses;
    // Every press is passed on as the left button, whichever button Qt reports.
    main_.Panel().MousePress(MouseButton::Left, {e->position().toPoint().x(), e->position().toPoint().y()});
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    ++releases;
    main_.Panel().MouseRelease(MouseButton::Left, {e->position().toPoint().x(), e->position().toPoint().y()});
  }

 private:
  // The Planner is held by reference, so it must outlive the probe.
  Planner& main_;
};

class SelectionTest : public PanelsTest {
 protected:
  // Starts a new project and chooses the valve. The enabled insert button shows that an insertable
  // node is selected.
  void ChooseValve() {
    NewProject();
    tree->SelectNode(NodeIndex(kValve));
    ASSERT_TRUE(selection->InsertButton()->isEnabled());
  }
  void TypeRotation(const QString& text) {
    // Selecting all and deleting first makes the typed text replace the old one. Each keystroke
    // reaches the model, which therefore sees every intermediate text.
    QLineEdit* edit = selection->RotationBox()->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // Sends the preview picture a mouse event at a global position.
  void PreviewMouse(QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    // Maps the global point into the preview's coordinates. As with Qt's own events, a move names
    // no changed button, while `buttons` keeps what is held.
    QLabel* image = selection->Preview();
    const QPointF local = image->mapFromGlobal(QPointF(global));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(image, &e);
  }
};

TEST_F(SelectionTest, TypedRotationReadsBothDecimalSeparatorsAsWholeDegrees) {
  ChooseValve();
  struct Case {
    const char* typed;
    const char* rotation;
  } cases[] = {{"45", "45"},   {"12,5", "12"}, {"12.5", "12"}, {"13,5", "14"},
               {"-90", "-90"}, {"450", "90"},  {"720", "0"},   {"", "0"}};
  for (const Case& c : cases) {
    // Reselecting the node puts the rotation back to "0", so every case starts from the same
    // state.
    tree->SelectNode(NodeIndex(kValve));  // rotation back to "0"
    TypeRotation(QString::fromUtf8(c.typed));
    EXPECT_EQ(app->Selection().cbxDeg().text, c.rotation) << c.typed;
    // While typing the field keeps the text; once left it shows what an insert uses.
    EXPECT_EQ(selection->RotationBox()->currentText(), QString::fromUtf8(c.typed));
    // Return leaves the field, which then replaces the typed text with the normalised rotation.
    QTest::keyClick(selection->RotationBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(selection->RotationBox()->currentText(), QString::fromUtf8(c.rotation)) << c.typed;
  }
  // No number at all: the last valid rotation stays.
  for (const char* no_number : {"abc", "-", "Grad"}) {
    // A valid 30 is set first. Text without any number leaves the model at 30, and the field shows
    // 30 again after Return.
    TypeRotation("30");
    TypeRotation(QString::fromLatin1(no_number));
    EXPECT_EQ(app->Selection().cbxDeg().text, "30") << no_number;
    QTest::keyClick(selection->RotationBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(selection->RotationBox()->currentText(), QStringLiteral("30"));
  }
}

TEST_F(SelectionTest, InsertedElementTakesTheTypedRotationAndTheMirroring) {
  ChooseValve();
  // "90,4" is rounded to a whole 90.
  TypeRotation("90,4");
  // Index 1 of the mirror box switches mirroring on.
  selection->MirrorBox()->setCurrentIndex(1);
  EXPECT_TRUE(app->Selection().Mirrored());
  InsertAt(0, 0);
  ASSERT_EQ(Main().Elements().Size(), 1u);
  // The stored placement carries the rounded 90, not 90,4.
  EXPECT_EQ(Main().Elements()[0].placement, "-1|90|1");
  // After the insert rotation and mirroring are back at their first entries.
  EXPECT_EQ(selection->RotationBox()->currentText(), QStringLiteral("0"));
  EXPECT_EQ(selection->MirrorBox()->currentIndex(), 0);
}

TEST_F(SelectionTest, QuarterTurnsTurnRotationAndPreviewAndFourComeBack) {
  ChooseValve();
  // Pictures are converted to RGB32 so that comparisons do not depend on the pixmap's own format.
  const QImage first = selection->Preview()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(first.isNull());
  const char* const rotations[] = {"90", "180", "270", "0"};
  QImage expected = first;
  for (const char* rotation : rotations) {
    QTest::mouseClick(selection->QuarterTurnButton(), Qt::LeftButton);
    // Each click turns the expected picture a further 90 degrees. After four clicks, the text and
    // the picture are back where they started.
    expected = expected.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(selection->RotationBox()->currentText(), QString::fromLatin1(rotation));
    EXPECT_EQ(selection->Preview()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected) << rotation;
  }
  EXPECT_EQ(expected, first);
}

TEST_F(SelectionTest, InsertButtonAndPreviewClickStartTheInsertion) {
  ChooseValve();
  // The button arms an insert and switches the mouse to insert mode. After cancelling, a click on
  // the preview arms it again.
  QTest::mouseClick(selection->InsertButton(), Qt::LeftButton);
  EXPECT_TRUE(Main().InsertPending());
  EXPECT_EQ(Main().Panel().Mode(), MouseMode::Insert);
  app->Edit([](JunctionEditor& e) { e.CancelInsert(); });
  EXPECT_FALSE(Main().InsertPending());
  QTest::mouseClick(selection->Preview(), Qt::LeftButton);
  EXPECT_TRUE(Main().InsertPending());
}

TEST_F(SelectionTest, DraggingThePreviewOntoTheDrawingInsertsWhereItIsDropped) {
  ChooseValve();
  QWidget host;
  auto* layout = new QHBoxLayout(&host);
  const LentPart lent(selection.get(), &host);
  layout->addWidget(selection.get());
  auto* probe = new SurfaceProbe(Main());
  layout->addWidget(probe);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  // The probe is the drawing: the panel's pixels are the probe's.
  Main().Panel().SetSurfaceSize(probe->width(), probe->height());
  Main().View().ZoomAll();
  selection->SetInsertDropTarget(probe);

  const QPoint start = selection->Preview()->mapToGlobal(QPoint(75, 75));
  PreviewMouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
  // A one-pixel move stays below the drag start, so no insert is armed.
  PreviewMouse(QEvent::MouseMove, start + QPoint(1, 1), Qt::LeftButton);
  EXPECT_FALSE(Main().InsertPending()) << "a tremble of the hand is no drag";
  const QPoint drop = probe->mapToGlobal(QPoint(250, 200));
  // A long move starts the drag and arms the insert before the pointer reaches the probe.
  PreviewMouse(QEvent::MouseMove, drop - QPoint(40, 0), Qt::LeftButton);
  EXPECT_TRUE(Main().InsertPending());
  EXPECT_TRUE(selection->PreviewDrag().Dragging());
  PreviewMouse(QEvent::MouseMove, drop, Qt::LeftButton);
  // While dragging, moves over the probe are passed on to it.
  EXPECT_GE(probe->moves, 2);
  PreviewMouse(QEvent::MouseButtonRelease, drop, Qt::NoButton);
  // The release over the probe reaches it exactly once, and that release places the element.
  EXPECT_EQ(probe->releases, 1);
  EXPECT_FALSE(Main().InsertPending());
  ASSERT_EQ(Main().Elements().Size(), 1u);
  // The expected position is the drop pixel (250, 200) in world coordinates, each part rounded
  // with lround and joined as "x,y".
  const PlanePoint w = Main().Panel().ScreenToWorld({250, 200});
  EXPECT_EQ(Main().Elements()[0].position,
            std::to_string(static_cast<long long>(std::lround(w.x))) + "," +
                std::to_string(static_cast<long long>(std::lround(w.y))));
}

TEST_F(SelectionTest, ADragDroppedAwayFromTheDrawingInsertsNothing) {
  ChooseValve();
  QWidget host;
  auto* layout = new QHBoxLayout(&host);
  const LentPart lent(selection.get(), &host);
  layout->addWidget(selection.get());
  auto* probe = new SurfaceProbe(Main());
  layout->addWidget(probe);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  selection->SetInsertDropTarget(probe);
  const QPoint start = selection->Preview()->mapToGlobal(QPoint(75, 75));
  PreviewMouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
  // A move of 30 pixels starts the drag. The release happens away from the probe, which cancels
  // the insert without the probe receiving it.
  PreviewMouse(QEvent::MouseMove, start + QPoint(0, 30), Qt::LeftButton);
  EXPECT_TRUE(Main().InsertPending());
  PreviewMouse(QEvent::MouseButtonRelease, start + QPoint(0, 30), Qt::NoButton);
  EXPECT_FALSE(Main().InsertPending());
  EXPECT_EQ(Main().Panel().Mode(), MouseMode::Nothing);
  EXPECT_TRUE(Main().Elements().Empty());
  EXPECT_EQ(probe->releases, 0);
}

TEST_F(SelectionTest, DraggingATreeNodeInsertsThatElement) {
  NewProject();
  QWidget host;
  auto* layout = new QHBoxLayout(&host);
  const LentPart lent(tree.get(), &host);
  layout->addWidget(tree.get());
  auto* probe = new SurfaceProbe(Main());
  layout->addWidget(probe);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  Main().Panel().SetSurfaceSize(probe->width(), probe->height());
  Main().View().ZoomAll();
  tree->SetInsertDropTarget(probe);

  QTreeWidget* view = tree->Tree();
  const int node = NodeIndex(kValve);
  // The flat node index counts the first top-level item as 0. Its children therefore sit at index
  // node - 1, as long as the valve is a direct child of that item.
  QTreeWidgetItem* item = view->topLevelItem(0)->child(node - 1);
  QWidget* viewport = view->viewport();
  auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    const QPointF local = viewport->mapFromGlobal(QPointF(global));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &e);
  };
  const QPoint start = viewport->mapToGlobal(view->visualItemRect(item).center());
  // The press on a node of a shown tree does not reach the selection under the offscreen
  // platform: the node is chosen as a click chooses it, then the drag starts there.
  tree->SelectNode(node);
  // The press lands on the node that has just been selected, which starts the drag from there.
  send(QEvent::MouseButtonPress, start, Qt::LeftButton);
  const QPoint drop = probe->mapToGlobal(QPoint(200, 150));
  send(QEvent::MouseMove, drop, Qt::LeftButton);
  EXPECT_TRUE(Main().InsertPending());
  send(QEvent::MouseButtonRelease, drop, Qt::NoButton);
  EXPECT_FALSE(Main().InsertPending());
  ASSERT_EQ(Main().Elements().Size(), 1u);
  // The inserted element takes its name from the dragged node's text.
  EXPECT_EQ(Main().Elements()[0].name, app->Stores().Tree().Nodes()[static_cast<std::size_t>(node)].text);
  EXPECT_EQ(app->Stores().Tree().Selected(), std::optional<std::size_t>(node)) << "the drag chose no other node";
}

TEST_F(SelectionTest, DnListOffersOnlyWhatFitsAnOpenPoint) {
  ChooseValve();
  InsertAt(0, 0);
  const SelectionPanel& s = app->Selection();
  // Selecting the cross after the valve has been inserted narrows the DN choice to the junction's
  // open points.
  tree->SelectNode(NodeIndex("NURO\xAE Muffenkreuz"));
  // Every offered DN has a diameter among the junction's open points.
  ASSERT_FALSE(s.cbxDNList().empty());
  // The box offers exactly the model's DN items.
  ASSERT_EQ(selection->DnBox()->count(), static_cast<int>(s.cbxDN().items.size()));
  for (const std::string& dn : s.cbxDN().items) {
    bool fits = false;
    // An offered DN fits when it starts with the part of some open-point entry that comes before
    // its first '('.
    for (const std::string& open : s.cbxDNList()) fits = fits || QString::fromStdString(dn).startsWith(
                                                                      QString::fromStdString(open).section('(', 0, 0));
    EXPECT_TRUE(fits) << dn;
  }
}

TEST_F(SelectionTest, EveryControlIsNamedForAssistiveTechnology) {
  NewProject();
  for (QComboBox* box : selection->findChildren<QComboBox*>()) {
    // cbxDNList is left out of the buddy check.
    if (box->objectName() == "cbxDNList") continue;
    bool has_buddy = false;
    // A combo box counts as named when some label in the panel has it as its buddy.
    for (QLabel* label : selection->findChildren<QLabel*>()) has_buddy = has_buddy || label->buddy() == box;
    EXPECT_TRUE(has_buddy) << box->objectName().toStdString();
  }
  EXPECT_EQ(selection->InsertButton()->accessibleName(), QString::fromUtf8("Einfügen"));
  EXPECT_FALSE(selection->QuarterTurnButton()->accessibleName().isEmpty());
  EXPECT_FALSE(selection->Preview()->accessibleName().isEmpty());
  // Apart from the preview, labels carry no accessible name of their own.
  for (QLabel* label : selection->findChildren<QLabel*>())
    if (label != selection->Preview()) {
      EXPECT_TRUE(label->accessibleName().isEmpty()) << label->objectName().toStdString();
    }
}

}  // namespace
}  // namespace ravovev::gui
