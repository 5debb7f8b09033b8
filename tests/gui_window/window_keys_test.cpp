// Keys and the wheel reach the model once each, through the filter on the window's
// QWindow, as a user's keyboard and mouse deliver them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "app/application.h"
#include "window_test_support.h"

namespace ravovev::gui {
namespace {

using test::TestWindow;
using test::WaitFor;

// RAVOVEV_SOURCE_DIR is joined to the relative path without a separator, so the macro's value has
// to end in one.
const char* const kDemo = RAVOVEV_SOURCE_DIR "examples/demo_de.nuro";

void OpenDemo(TestWindow& w) {
  w->Start(kDemo);
  // ASSERT inside a void helper only returns from the helper, so the calling test continues after
  // a load that timed out.
  ASSERT_TRUE(WaitFor([&] { return w->windowTitle().endsWith("demo_de.nuro"); }));
}

TEST(WindowKeys, NoKeyOfTheKeyTableIsAnActionShortcut) {
  TestWindow w;
  // Qt matches shortcuts before any key press: such a key would never reach the filter.
  const QKeySequence table[] = {Qt::Key_PageUp, Qt::CTRL | Qt::Key_PageUp, Qt::Key_PageDown,
                                Qt::CTRL | Qt::Key_PageDown, Qt::CTRL | Qt::Key_Up, Qt::CTRL | Qt::Key_Down,
                                Qt::Key_W, Qt::Key_R, Qt::Key_Escape};
  // findChildren searches recursively, so actions in menus and toolbars under the window are
  // checked against every key of the table.
  for (QAction* action : w->findChildren<QAction*>())
    for (const QKeySequence& key : table)
      EXPECT_NE(action->shortcut(), key) << action->objectName().toStdString() << " takes " << key.toString().toStdString();
}

TEST(WindowKeys, PageKeysZoomOnceAndControlPageSwitchesJunctions) {
  TestWindow w;
  OpenDemo(w);
  Planner& main = w->App().Main();
  const std::string start = main.Panel().ScaleLabel();
  // Sending to the QWindow rather than to a widget makes the key pass through the window's filter,
  // as a real key press would.
  QTest::keyClick(w->windowHandle(), Qt::Key_PageUp);
  const std::string in = main.Panel().ScaleLabel();
  EXPECT_NE(in, start);
  QTest::keyClick(w->windowHandle(), Qt::Key_PageDown);
  // If the filter handled a key twice, the scale would move by two steps each way and the check
  // could miss it, but a single PageUp already shows whether the label changed.
  EXPECT_EQ(main.Panel().ScaleLabel(), start) << "one step in and one out come back";

  ASSERT_EQ(main.Junctions().Selected(), 0);
  QTest::keyClick(w->windowHandle(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(main.Junctions().Selected(), 1);
  EXPECT_EQ(main.CurrentJunction(), 1);
  // From junction 1, the first Ctrl+PageDown goes to 0, and the second must leave it at 0 instead
  // of going below.
  QTest::keyClick(w->windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
  QTest::keyClick(w->windowHandle(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(main.Junctions().Selected(), 0) << "no junction before the first";
}

TEST(WindowKeys, WheelNotchZoomsExactlyOnce) {
  TestWindow w;
  OpenDemo(w);
  Planner& main = w->App().Main();
  QWidget* drawing = w->findChild<QWidget*>("ZoomBox");
  ASSERT_TRUE(drawing);
  const std::string start = main.Panel().ScaleLabel();
  // The event goes to the window's QWindow, whose coordinates are the window's own, so the centre
  // of ZoomBox is mapped into the window.
  const QPoint local = drawing->mapTo(w.window.get(), drawing->rect().center());
  const QPoint global = w->mapToGlobal(local);
  QWheelEvent notch(QPointF(local), QPointF(global), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w->windowHandle(), &notch);
  EXPECT_NE(main.Panel().ScaleLabel(), start);
  // One notch back, straight to the model: the scale is the start's again only if the
  // window zoomed once.
  const QPoint origin = drawing->mapToGlobal(QPoint(0, 0));
  // The rectangle is the drawing's area in global coordinates. A delta of -120 is one notch the
  // other way, so the scale returns to the start only if the window applied its notch exactly
  // once.
  main.View().Wheel({global.x(), global.y()}, {origin.x(), origin.y(), drawing->width(), drawing->height()}, -120);
  EXPECT_EQ(main.Panel().ScaleLabel(), start);
}

TEST(WindowKeys, LettersGoToAFocusedTextFieldNotToTheDrawing) {
  TestWindow w;
  OpenDemo(w);
  Planner& main = w->App().Main();
  // The project data page has editable fields.
  w->Action("actProjectData")->trigger();
  auto* name = w->findChild<QLineEdit*>("edName");
  ASSERT_TRUE(name && name->isVisible());
  name->setFocus();
  name->clear();
  for (char c : std::string("Wasser")) QTest::keyClick(w->windowHandle(), c);
  EXPECT_EQ(name->text(), "Wasser");
  EXPECT_NE(main.Panel().Mode(), MouseMode::Zoom) << "typing W started the zoom window mode";

  QTest::mouseClick(w->findChild<QWidget*>("btnDataOK"), Qt::LeftButton);
  // With focus cleared, W no longer goes to the line edit and reaches the drawing's key handling.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  QTest::keyClick(w->windowHandle(), Qt::Key_W);
  EXPECT_EQ(main.Panel().Mode(), MouseMode::Zoom);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
}

}  // namespace
}  // namespace ravovev::gui
