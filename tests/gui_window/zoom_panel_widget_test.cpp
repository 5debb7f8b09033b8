// The drawing panel on a real application: inserting and snapping with the mouse, the
// rubber band of the zoom window, inverting previews that leave the back buffer exactly
// as it was, the zoom buttons' auto-repeat, the scroll bars, rotation, undo and the
// automatic PE-HD pull lock on its timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "drawing_test_port.h"
#include "rotation_bar.h"
#include "shell/application.h"
#include "zoom_panel_widget.h"

namespace ravovev::gui::test {
namespace {

const char* const kValve = "NURO\xAE GERO\xAE 200 Absperrschieber MU/SP";
const char* const kCross = "NURO\xAE Muffenkreuz";

struct DrawingPanel {
  QTemporaryDir temp;
  DrawingTestPort ui;
  Application app{ui, RAVOVEV_PROGRAM_DIR, temp.path().toStdString() + "/"};
  ZoomPanelWidget panel{app};

  DrawingPanel() {
    ui.app = &app;
    ui.panel = &panel;
    panel.resize(800, 600);
    panel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    app.Start();
    Planner& main = app.Main();
    main.New();
    main.ShowProjectData();
    main.ConfirmProjectData(main.Data());
    main.View().ZoomAll();
    panel.Sync();
  }
  ~DrawingPanel() { ui.panel = nullptr; }
  Planner& Main() { return app.Main(); }
  QWidget* Surface() { return panel.Surface(); }

  QPoint Pixel(double x, double y) {
    const ScreenPoint s = Main().Panel().WorldToScreen({x, y, 0});
    return {s.x, s.y};
  }
  // The product tree node and DN of the selection panel, as a click in the tree does.
  void Choose(const std::string& element, const std::string& dn = std::string()) {
    ProductTree& tree = app.Stores().Tree();
    for (std::size_t i = 0; i < tree.Size(); ++i) {
      if (tree.Nodes()[i].text != element) continue;
      tree.Select(i);
      app.Selection().SelectElement();
      if (!dn.empty()) {
        const auto& items = app.Selection().cbxDN().items;
        for (std::size_t k = 0; k < items.size(); ++k)
          if (items[k] == dn) app.Selection().ChooseDn(static_cast<int>(k));
      }
      return;
    }
    ADD_FAILURE() << "no tree node " << element;
  }
  // "Einfügen", then the element follows the mouse to `at` and a click fixes it.
  void InsertWithMouse(QPoint at) {
    app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
    panel.Sync();
    ASSERT_TRUE(Main().InsertPending());
    QTest::mouseMove(Surface(), at + QPoint(40, 30));
    QTest::mouseMove(Surface(), at);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const ElementRow& row : Main().Elements().Rows())
      out.push_back(row.name + ";" + row.dn + ";" + row.position + ";" + row.placement);
    return out;
  }
};

TEST(ZoomPanelWidget, TwoElementsInsertedWithTheMouseSnapTogether) {
  DrawingPanel d;
  d.Choose(kValve, "100");
  d.InsertWithMouse(d.Pixel(0, 0));
  ASSERT_EQ(d.Main().Elements().Size(), 1u);
  EXPECT_EQ(d.ui.status[5], "-1");  // the first element has nothing to snap to
  EXPECT_EQ(d.Main().Elements()[0].position, "0,0");
  EXPECT_EQ(d.Main().Panel().Mode(), MouseMode::Nothing);
  EXPECT_EQ(d.ui.cursor, CursorKind::Arrow);

  d.Choose(kCross, "100");
  const QPoint release = d.Pixel(-400, 30);
  d.InsertWithMouse(release);
  ASSERT_EQ(d.Main().Elements().Size(), 2u);
  EXPECT_NE(d.ui.status[5], "-1");
  // Snapped: the cross sits where its socket meets the valve, not where it was released.
  EXPECT_NE(d.Main().Elements()[1].position, "-400,30");
  // The junction is in the buffer: not all white.
  const QImage buffer = d.panel.Buffer();
  EXPECT_EQ(buffer.size(), d.Surface()->size());
  bool drawn = false;
  for (int y = 0; y < buffer.height() && !drawn; y += 2)
    for (int x = 0; x < buffer.width() && !drawn; x += 2) drawn = buffer.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(drawn);
}

TEST(ZoomPanelWidget, RubberBandOfTheZoomWindowShowsTheDrawnRectangle) {
  DrawingPanel d;
  d.Main().View().ZoomWindowMode("two points");
  EXPECT_EQ(d.ui.cursor, CursorKind::Crosshair);
  const QPoint from(100, 80), to(300, 280);
  const PlanePoint lt = d.Main().Panel().ScreenToWorld({from.x(), from.y()});
  const PlanePoint rb = d.Main().Panel().ScreenToWorld({to.x(), to.y()});
  QTest::mousePress(d.Surface(), Qt::LeftButton, {}, from);
  QTest::mouseMove(d.Surface(), QPoint(200, 150));
  QTest::mouseMove(d.Surface(), to);
  QTest::mouseRelease(d.Surface(), Qt::LeftButton, {}, to);

  EXPECT_EQ(d.Main().Panel().Mode(), MouseMode::Nothing);
  const ViewRecord& v = d.Main().Panel().CurrentView();
  EXPECT_NEAR(v.cx, (lt.x + rb.x) / 2, 1);
  EXPECT_NEAR(v.cy, (lt.y + rb.y) / 2, 1);
  // 200 x 200 pixels fitted into the smaller side of the surface.
  const int side = std::min(d.Surface()->width(), d.Surface()->height());
  EXPECT_NEAR(v.scaleX, side / (rb.x - lt.x), 1e-9);
  EXPECT_NE(d.panel.findChild<QLabel*>("lbScale")->text(), "1 : 1");
  EXPECT_EQ(d.panel.findChild<QLabel*>("lbScale")->text().toStdString(), d.Main().Panel().ScaleLabel());
}

// A preview drawn at A, moved to B and back to A leaves the buffer as it was at A: the
// inverting drawings cancel out, and no full repaint runs in between.
enum class Drag { InsertPreview, InsertPreviewWithSnapMark, MovedElement, RubberBand };

class PreviewIdentity : public ::testing::TestWithParam<Drag> {};

TEST_P(PreviewIdentity, AToBToALeavesTheBufferBitIdentical) {
  DrawingPanel d;
  d.Choose(kValve, "100");
  d.InsertWithMouse(d.Pixel(0, 0));
  ASSERT_EQ(d.Main().Elements().Size(), 1u);
  QPoint a = d.Pixel(-900, 600), b = d.Pixel(-700, 400);
  switch (GetParam()) {
    case Drag::InsertPreview:
    case Drag::InsertPreviewWithSnapMark:
      d.Choose(kCross, "100");
      d.app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
      if (GetParam() == Drag::InsertPreviewWithSnapMark) b = d.Pixel(-400, 30);
      break;
    case Drag::MovedElement: {
      ASSERT_EQ(d.Main().SelectedElement(), 0);
      QTest::mousePress(d.Surface(), Qt::LeftButton, {}, d.Pixel(0, 0));
      ASSERT_EQ(d.Main().Panel().Mode(), MouseMode::MoveStart);
      break;
    }
    case Drag::RubberBand:
      d.Main().View().ZoomWindowMode("two points");
      a = QPoint(300, 250);
      b = QPoint(500, 400);
      QTest::mousePress(d.Surface(), Qt::LeftButton, {}, QPoint(100, 100));
      break;
  }
  const int repaints_at_start = d.ui.repaints;
  QTest::mouseMove(d.Surface(), a);
  const QImage at_a = d.panel.Buffer().copy();
  QTest::mouseMove(d.Surface(), b);
  EXPECT_NE(d.panel.Buffer(), at_a);  // the preview moved
  if (GetParam() == Drag::InsertPreviewWithSnapMark) {
    EXPECT_NE(d.app.Editor().MarkedCandidate(), -1);
  }
  QTest::mouseMove(d.Surface(), a);
  EXPECT_TRUE(d.panel.Buffer() == at_a);
  EXPECT_EQ(d.ui.repaints, repaints_at_start);  // a mouse move never repaints
}

INSTANTIATE_TEST_SUITE_P(Drags, PreviewIdentity,
                         ::testing::Values(Drag::InsertPreview, Drag::InsertPreviewWithSnapMark, Drag::MovedElement,
                                           Drag::RubberBand));

// A full repaint while a new element follows the mouse wipes its inverted preview: the
// next move must draw the preview afresh, not invert a ghost in where the old one was.
enum class Wipe { Resize, WindowActivated, ZoomStep };

class WipedPreview : public ::testing::TestWithParam<Wipe> {};

TEST_P(WipedPreview, NextMoveLeavesNoGhostWhereThePreviewWas) {
  DrawingPanel d;
  d.Choose(kCross, "100");
  d.app.Edit([](JunctionEditor& e) { e.BeginInsert(); });
  const QPoint was(200, 150), far_away(600, 430);
  QTest::mouseMove(d.Surface(), was - QPoint(10, 5));
  QTest::mouseMove(d.Surface(), was);
  switch (GetParam()) {
    case Wipe::Resize:
      d.panel.resize(760, 560);
      QApplication::processEvents();
      EXPECT_EQ(d.panel.Buffer().size(), d.Surface()->size());  // a pending insert does not wait
      break;
    case Wipe::WindowActivated:
      d.panel.RequestRepaint();
      break;
    case Wipe::ZoomStep:  // the wheel, through the window's filter, then its Sync
      d.Main().View().ZoomIn();
      d.panel.Sync();
      break;
  }
  // Had nothing been repainted, the move would erase the preview here; had the editor not
  // been told, it would invert a ghost in here.
  const QRect around(was - QPoint(90, 90), QSize(180, 180));
  const QImage repainted = d.panel.Buffer().copy(around);
  QTest::mouseMove(d.Surface(), far_away);
  EXPECT_TRUE(d.panel.Buffer().copy(around) == repainted);
  EXPECT_TRUE(d.Main().InsertPending());
}

INSTANTIATE_TEST_SUITE_P(Wipes, WipedPreview, ::testing::Values(Wipe::Resize, Wipe::WindowActivated, Wipe::ZoomStep));

TEST(ZoomPanelWidget, AResizeWhileAnElementIsDraggedWaitsForTheRelease) {
  DrawingPanel d;
  d.Choose(kValve, "100");
  d.InsertWithMouse(d.Pixel(0, 0));
  QTest::mousePress(d.Surface(), Qt::LeftButton, {}, d.Pixel(0, 0));
  QTest::mouseMove(d.Surface(), d.Pixel(200, 100));
  ASSERT_EQ(d.Main().Panel().Mode(), MouseMode::Move);
  const QSize before = d.panel.Buffer().size();
  const int repaints = d.ui.repaints;
  d.panel.resize(700, 500);
  d.panel.RequestRepaint();  // the window became active
  QApplication::processEvents();
  EXPECT_EQ(d.panel.Buffer().size(), before);
  EXPECT_EQ(d.ui.repaints, repaints);

  QTest::mouseRelease(d.Surface(), Qt::LeftButton, {}, d.Pixel(200, 100));
  EXPECT_EQ(d.panel.Buffer().size(), d.Surface()->size());
  EXPECT_NE(d.panel.Buffer().size(), before);
}

TEST(ZoomPanelWidget, HeldZoomButtonsRepeatAndStopOnRelease) {
  for (Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton}) {
    for (const char* name : {"btnZoomPlus", "btnZoomMinus"}) {
      DrawingPanel d;
      int steps = 0;
      d.Main().Panel().Events().on_zoom_in = [&] { ++steps; };
      d.Main().Panel().Events().on_zoom_out = [&] { ++steps; };
      auto* button = d.panel.findChild<QToolButton*>(name);
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(button->autoRepeat());
      QTest::mousePress(button, mouse);
      EXPECT_EQ(steps, 1) << name;  // one step at the press
      QTest::qWait(1000);
      EXPECT_GE(steps, 3) << name;  // then repeated, at least twice, while held
      QTest::mouseRelease(button, mouse);
      const int held = steps;
      QTest::qWait(100);
      EXPECT_EQ(steps, held) << name;
      EXPECT_EQ(d.panel.findChild<QLabel*>("lbScale")->text().toStdString(), d.Main().Panel().ScaleLabel());
    }
  }
}

TEST(ZoomPanelWidget, ResetButtonRestoresTheHomeView) {
  DrawingPanel d;
  QTest::mouseClick(d.panel.findChild<QToolButton*>("btnZoomPlus"), Qt::LeftButton);
  ASSERT_FALSE(d.Main().Panel().CurrentView() == d.Main().Panel().HomeView());
  QTest::mouseClick(d.panel.findChild<QToolButton*>("btnZoomReset"), Qt::LeftButton);
  EXPECT_TRUE(d.Main().Panel().CurrentView() == d.Main().Panel().HomeView());
  EXPECT_EQ(d.panel.findChild<QLabel*>("lbScale")->text(), "1 : 1");
}

TEST(ZoomPanelWidget, ScrollBarsMirrorTheModelWithoutFeedback) {
  DrawingPanel d;
  auto* h = d.panel.findChild<QScrollBar*>("sbHorizontal");
  auto* v = d.panel.findChild<QScrollBar*>("sbVertical");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->minimum(), 0);
  EXPECT_EQ(h->maximum(), 1000);
  // Zoomed in until a page step from the middle stays inside the range.
  while (d.Main().Panel().ScrollBar(ScrollBarKind::Horizontal).large_change > 400) d.Main().View().ZoomIn();
  d.panel.Sync();
  const ScrollBarState hs = d.Main().Panel().ScrollBar(ScrollBarKind::Horizontal);
  EXPECT_EQ(h->pageStep(), hs.large_change);
  EXPECT_EQ(h->value(), hs.position);
  EXPECT_EQ(v->pageStep(), d.Main().Panel().ScrollBar(ScrollBarKind::Vertical).large_change);

  // One arrow step right moves the view by 1 mm; the bar shows the model's position.
  const double cx = d.Main().Panel().CurrentView().cx;
  h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_DOUBLE_EQ(d.Main().Panel().CurrentView().cx, cx + 1);
  EXPECT_EQ(h->value(), d.Main().Panel().ScrollBar(ScrollBarKind::Horizontal).position);
  // A page step moves it by 11/12 of the visible width.
  const double before = d.Main().Panel().CurrentView().cx;
  h->triggerAction(QAbstractSlider::SliderPageStepAdd);
  const ViewRecord& home = d.Main().Panel().HomeView();
  const double page = hs.large_change * (home.xmax - home.xmin) / 1000;
  EXPECT_NEAR(d.Main().Panel().CurrentView().cx - before, page - page / 12, 1);
}

TEST(ZoomPanelWidget, TheWheelDoesNotScrollTheBars) {
  DrawingPanel d;
  auto* h = d.panel.findChild<QScrollBar*>("sbHorizontal");
  const int value = h->value();
  QWheelEvent wheel(QPointF(5, 5), h->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(h, &wheel);
  EXPECT_EQ(h->value(), value);
}

TEST(ZoomPanelWidget, RightPressSelectsAndLabelsFollowTheMouse) {
  DrawingPanel d;
  d.Choose(kValve, "100");
  d.InsertWithMouse(d.Pixel(0, 0));
  d.Choose(kCross, "100");
  d.InsertWithMouse(d.Pixel(-400, 30));
  ASSERT_EQ(d.Main().SelectedElement(), 1);
  QTest::mousePress(d.Surface(), Qt::RightButton, {}, d.Pixel(100, 0));
  QTest::mouseRelease(d.Surface(), Qt::RightButton, {}, d.Pixel(100, 0));
  EXPECT_EQ(d.Main().SelectedElement(), 0);
  QTest::mouseMove(d.Surface(), d.Pixel(10, 20));
  EXPECT_EQ(d.panel.findChild<QLabel*>("lbCoordinates")->text().toStdString(), d.Main().Panel().CoordinatesLabel());
  EXPECT_EQ(d.ui.status[4].rfind("1    Typ:", 0), 0u) << d.ui.status[4];
}

TEST(ZoomPanelWidget, DraggingTheSelectedElementMovesIt) {
  DrawingPanel d;
  d.Choose(kValve, "100");
  d.InsertWithMouse(d.Pixel(0, 0));
  QTest::mousePress(d.Surface(), Qt::LeftButton, {}, d.Pixel(0, 0));
  EXPECT_EQ(d.ui.cursor, CursorKind::SizeAll);
  QTest::mouseMove(d.Surface(), d.Pixel(300, 200));
  QTest::mouseMove(d.Surface(), d.Pixel(600, 400));
  QTest::mouseRelease(d.Surface(), Qt::LeftButton, {}, d.Pixel(600, 400));
  EXPECT_EQ(d.Main().Panel().Mode(), MouseMode::Nothing);
  const std::string& position = d.Main().Elements()[0].position;
  EXPECT_NE(position, "0,0");
  const PlanePoint w = d.Main().Panel().ScreenToWorld({d.Pixel(600, 400).x(), d.Pixel(600, 400).y()});
  EXPECT_EQ(position, std::to_string(static_cast<int>(w.x)) + "," + std::to_string(static_cast<int>(w.y)));
}

TEST(ZoomPanelWidget, RotationByKeyAndBarAndUndoRestoresTheTable) {
  DrawingPanel d;
  d.Choose(kValve, "100");
  d.InsertWithMouse(d.Pixel(0, 0));
  const std::vector<std::string> inserted = d.Rows();
  // The key R, as the window's key filter hands it on; undo brings the table back.
  d.app.Edit([](JunctionEditor& e) { e.KeyPressed(EditorKey::R, false); });
  EXPECT_EQ(d.Main().Elements()[0].placement, "1|90|1");
  d.app.Edit([](JunctionEditor& e) { e.Undo(); });
  EXPECT_EQ(d.Rows(), inserted);

  QWidget window;
  window.resize(400, 300);
  RotationBar bar(d.app, &window);
  window.show();
  d.app.Edit([](JunctionEditor& e) { e.ShowRotationBar(); });
  bar.Sync(&window);
  ASSERT_TRUE(bar.isVisible());
  QTest::mouseClick(bar.findChild<QToolButton*>("btnRotMinus"), Qt::LeftButton);
  EXPECT_EQ(d.Main().Elements()[0].placement, "1|-90|1");
  EXPECT_FALSE(bar.isVisible());  // every rotation hides the bar
  d.app.Edit([](JunctionEditor& e) { e.Undo(); });
  EXPECT_EQ(d.Rows(), inserted);
}

TEST(ZoomPanelWidget, PeHdPullLockIsInsertedByTheFollowUpTimer) {
  DrawingPanel d;
  d.Choose(kValve, "100/100(DA125)");
  ASSERT_EQ(d.app.Selection().cbxDN().Text(), "100/100(DA125)");
  d.InsertWithMouse(d.Pixel(0, 0));
  ASSERT_GE(d.Main().Elements().Size(), 1u);
  // The pull lock comes 100 ms later, then its replayed moves and the release.
  for (int i = 0; i < 100 && (d.Main().Elements().Size() < 2 || d.Main().InsertPending()); ++i) QTest::qWait(20);
  ASSERT_EQ(d.Main().Elements().Size(), 2u);
  EXPECT_FALSE(d.Main().InsertPending());
  EXPECT_NE(d.ui.status[5], "-1");  // it snapped onto the valve's PE-HD socket
}

}  // namespace
}  // namespace ravovev::gui::test
