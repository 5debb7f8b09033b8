/*
 * Drives ZoomPanel through the fake port, clock and editing table and checks its view arithmetic,
 * zoom controls and mouse handling. The fixture logs every panel event by name, so tests compare
 * these notifications along with the port's status texts, cursor and repaint count and the editing
 * call log. Most tests start from Home(), because before SetHomeView the panel ignores zooming.
 * Coordinates are traced at the home scale of 0.6 pixels per millimetre, where a pixel is the
 * scaled distance plus one half cut towards zero and a world point is rounded to whole
 * millimetres.
 */
#include "view/zoom_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "view/recording_canvas.h"
#include "view_fakes.h"

namespace ravovev {
namespace {

using test::FakeClock;
using test::FakeEditing;
using test::FakePanelPort;

class ZoomPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.SetSurfaceSize(600, 400);
    // The rubber band is drawn on this overlay, which the band tests read back.
    panel.SetOverlayCanvas(&overlay);
    auto& ev = panel.Events();
    ev.on_mouse_down = [this](MouseButton, ScreenPoint) { events.push_back("down"); };
    ev.on_mouse_up = [this](MouseButton, ScreenPoint) { events.push_back("up"); };
    ev.on_mouse_move = [this](ScreenPoint) { events.push_back("move"); };
    ev.on_zoom_in = [this] { events.push_back("zoomin"); };
    ev.on_zoom_out = [this] { events.push_back("zoomout"); };
    ev.on_zoom_reset = [this] { events.push_back("zoomreset"); };
  }
  // 0..1000 x 0..500 mm on 600 x 400 pixels: 0.6 pixels per millimetre.
  void Home() { panel.SetHomeView(0, 0, 0, 1000, 0, 500); }
  // Number of plus steps (negative: minus steps) between the home and the current view.
  int ZoomSteps() const {
    // Each step multiplies the scale by 1.25, so the count is log(scale ratio) / log(1.25),
    // rounded; 0.6 × 1.25² = 0.9375 gives 2.
    return static_cast<int>(std::lround(std::log(panel.CurrentView().scaleX / panel.HomeView().scaleX) / std::log(1.25)));
  }

  FakePanelPort port;
  FakeClock clock;
  FakeEditing editing;
  RecordingCanvas overlay{600, 400};
  ZoomPanel panel{port, clock, editing};
  std::vector<std::string> events;
};

TEST_F(ZoomPanelTest, HomeViewFitsTheDrawingKeepingProportions) {
  Home();
  const ViewRecord& v = panel.CurrentView();
  EXPECT_DOUBLE_EQ(v.scaleX, 0.6);
  EXPECT_DOUBLE_EQ(v.scaleY, 0.6);
  EXPECT_DOUBLE_EQ(v.xmin, 0);
  EXPECT_DOUBLE_EQ(v.xmax, 1000);
  // The drawing fits across its width (0.6 < 0.8 pixels/mm), so the 400 pixels show 400 / 0.6 =
  // 666.67 mm of height around the centre 250: 250 − 333.33 up to 250 + 333.33.
  EXPECT_NEAR(v.ymin, -83.333333, 1e-5);
  EXPECT_NEAR(v.ymax, 583.333333, 1e-5);
  EXPECT_EQ(v, panel.HomeView());
  EXPECT_TRUE(panel.ViewReady());
  // The scroll bars, the label and the previous view stay as they were.
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Horizontal), (ScrollBarState{500, 917}));
  EXPECT_EQ(panel.ScaleLabel(), "1 : 1");
  EXPECT_EQ(panel.PreviousView(), ViewRecord{});

  struct Case {
    WorldPoint w;
    ScreenPoint s;
  } cases[] = {
      {{0, 0, 0}, {0, 350}},       {{1000, 500, 0}, {600, 50}}, {{500, 250, 0}, {300, 200}},
      {{0, 583.34, 0}, {0, 0}},    {{-10, 0, 0}, {-5, 350}},    {{0.8, 0, 7}, {0, 350}},
  };
  // A pixel is (x − xmin) × scale + 0.5 cut towards zero, with y counted down from ymax. So x =
  // −10 gives −5.5 and becomes −5, y = 583.34 gives −0.004 + 0.5 and becomes 0, and z is ignored.
  for (const auto& c : cases) {
    EXPECT_EQ(panel.WorldToScreen(c.w), c.s) << c.w.x << "," << c.w.y;
  }
}

TEST_F(ZoomPanelTest, HomeViewWithMarginsAndDegenerateExtents) {
  struct Case {
    int w, h;
    double m, x1, x2, y1, y2;
    double scale, xmin, ymax;
  } cases[] = {
      {600, 400, 20, -1500, 1500, -1500, 1500, 0.12, -2500, 1666.6666667},
      {600, 400, 0, 100, 100, 50, 50, 1, -200, 250},  // a single point: one pixel per mm
      {600, 400, 0, 0, 300, 40, 40, 1, -150, 240},    // flat in y: that axis counts as 1 pixel/mm
      // A surface smaller than its margins and reversed bounds still give a positive
      // scale instead of a mirrored picture.
      {30, 30, 20, 0, 3000, 0, 3000, 1.0 / 3000, 1500 - 15 * 3000, 1500 + 15 * 3000},
      {600, 400, 0, 1000, 0, 500, 0, 0.6, 0, 583.3333333},
  };
  // In the first case the margins leave 560 x 360 pixels, so the scale is 360 / 3000 = 0.12, yet
  // xmin = 0 − 300 / 0.12 = −2500 spans the whole surface. A flat axis counts as 1 pixel per mm,
  // so x range 0..300 gets min(2, 1) = 1. The 30-pixel surface has −10 pixels left after margins
  // and ends at 1/3000, one pixel across 3000 mm.
  for (const auto& c : cases) {
    panel.SetSurfaceSize(c.w, c.h);
    panel.SetHomeView(c.m, c.m, c.x1, c.x2, c.y1, c.y2);
    const ViewRecord& v = panel.CurrentView();
    EXPECT_NEAR(v.scaleX, c.scale, 1e-9) << c.w << " " << c.x1;
    EXPECT_EQ(v.scaleY, v.scaleX);
    EXPECT_NEAR(v.xmin, c.xmin, 1e-6) << c.w << " " << c.x1;
    EXPECT_NEAR(v.ymax, c.ymax, 1e-6) << c.w << " " << c.x1;
  }
}

TEST(ViewRecordTest, ScreenToWorldRoundsHalfMillimetresToEven) {
  ViewRecord v;
  v.scaleX = v.scaleY = 2;  // two pixels per millimetre: odd pixels are half millimetres
  v.xmin = 0;
  v.ymax = 0;
  struct Case {
    ScreenPoint s;
    PlanePoint w;
  } cases[] = {
      {{1, 1}, {0, 0}},  {{3, 3}, {2, -2}}, {{5, 5}, {2, -2}},   {{7, -1}, {4, 0}},
      {{-1, 9}, {0, -4}}, {{-3, -5}, {-2, 2}}, {{4, 6}, {2, -3}},
  };
  // World coordinates are pixel / scale rounded half to even, with y negated from ymax. So (3, 3)
  // gives 1.5 and −1.5, hence (2, −2), and (5, 5) gives 2.5 and −2.5, also (2, −2).
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenToWorld(v, c.s), c.w) << c.s.x << "," << c.s.y;
  }
  // A default ViewRecord maps every pixel to the origin.
  EXPECT_EQ(ScreenToWorld(ViewRecord{}, {123, 45}), (PlanePoint{0, 0}));
}

TEST(ViewRecordTest, PixelsBeyondThirtyTwoBitsAreRefused) {
  ViewRecord v;
  v.scaleX = v.scaleY = 1e9;
  struct Case {
    WorldPoint w;
    bool fits;
  } cases[] = {
      {{2.1, 0, 0}, true}, {{2.2, 0, 0}, false}, {{0, -2.2, 0}, false}, {{-2.2, 0, 0}, false}, {{NAN, 0, 0}, false},
  };
  // At 1e9 pixels per mm, 2.1 mm is 2.1e9 pixels and lies inside the 32-bit range. 2.2 mm on
  // either side or on the y axis does not, and neither does NaN; then TryWorldToScreen gives
  // nothing and WorldToScreen throws ViewOverflow.
  for (const auto& c : cases) {
    EXPECT_EQ(TryWorldToScreen(v, c.w).has_value(), c.fits) << c.w.x << "," << c.w.y;
    if (c.fits) {
      EXPECT_NO_THROW(WorldToScreen(v, c.w));
    } else {
      EXPECT_THROW(WorldToScreen(v, c.w), ViewOverflow);
    }
  }
}

// At the edges of the 32-bit range: a pixel is the value cut towards zero, and it fits
// as long as the cut value does (x + 0.5 at one pixel a millimetre).
TEST(ViewRecordTest, PixelsAreCutTowardsZeroUpToTheEdgesOfTheRange) {
  ViewRecord v;
  v.scaleX = v.scaleY = 1;
  struct Case {
    double x;
    std::optional<std::int32_t> pixel;
  } cases[] = {
      {2147483647.4, 2147483647}, {2147483647.5, std::nullopt}, {-2147483649.4, -2147483647 - 1},
      {-2147483649.5, std::nullopt}, {-1.4, 0}, {-1.6, -1}, {1.4, 1}, {INFINITY, std::nullopt},
  };
  // With y = −0.5 and ymax 0 the y pixel is 1. For x, 2147483647.4 + 0.5 is cut to INT32_MAX and
  // fits, while 2147483647.5 reaches 2147483648 and fails; −1.6 + 0.5 = −1.1 is cut to −1.
  for (const auto& c : cases) {
    const auto p = TryWorldToScreen(v, {c.x, -0.5, 0});
    EXPECT_EQ(p.has_value(), c.pixel.has_value()) << c.x;
    if (p && c.pixel) {
      EXPECT_EQ(p->x, *c.pixel) << c.x;
    }
  }
}

TEST_F(ZoomPanelTest, ZoomStepsSetTheScaleLabel) {
  Home();
  struct Step {
    ZoomButtonKind button;
    const char* label;
    const char* event;
  } steps[] = {
      {ZoomButtonKind::Plus, "1,25 : 1", "zoomin"},  {ZoomButtonKind::Minus, "1 : 1", "zoomout"},
      {ZoomButtonKind::Minus, "1 : 1,25", "zoomout"}, {ZoomButtonKind::Minus, "1 : 1,56", "zoomout"},
      {ZoomButtonKind::Reset, "1 : 1", "zoomreset"},  {ZoomButtonKind::Plus, "1,25 : 1", "zoomin"},
      {ZoomButtonKind::Plus, "1,56 : 1", "zoomin"},
  };
  // Plus and minus multiply or divide the current scale by 1.25, and Reset returns to home. The
  // label shows the factor against the home scale with a decimal comma and two decimals, so 1 /
  // 0.8² = 1.5625 reads "1 : 1,56". Each press fires its one event and one repaint.
  for (const auto& s : steps) {
    events.clear();
    const int repaints = port.repaints;
    panel.ZoomButton(s.button);
    EXPECT_EQ(panel.ScaleLabel(), s.label);
    EXPECT_EQ(events, std::vector<std::string>{s.event});
    EXPECT_EQ(port.repaints, repaints + 1);
  }
}

TEST_F(ZoomPanelTest, ZoomByKeepsTheCentreAndThePixelExtent) {
  Home();
  // ZoomBy divides the scale by its argument, 0.6 / 0.5 = 1.2, keeping the centre, so the 600
  // pixels span 500 mm and xmin is 500 − 250 = 250.
  panel.ZoomBy(0.5);
  const ViewRecord& v = panel.CurrentView();
  EXPECT_DOUBLE_EQ(v.scaleX, 1.2);
  EXPECT_DOUBLE_EQ(v.cx, 500);
  EXPECT_DOUBLE_EQ(v.cy, 250);
  EXPECT_DOUBLE_EQ(v.xmin, 250);
  EXPECT_DOUBLE_EQ(v.xmax, 750);
  EXPECT_NEAR(v.ymin, 250 - 200 / 1.2, 1e-9);
  EXPECT_EQ(panel.PreviousView(), panel.HomeView());
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Horizontal), (ScrollBarState{500, 500}));
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Vertical), (ScrollBarState{500, 500}));
}

TEST_F(ZoomPanelTest, ResetCanBeUndoneByRestoringThePreviousView) {
  Home();
  panel.ZoomButton(ZoomButtonKind::Plus);
  panel.ZoomButton(ZoomButtonKind::Plus);
  panel.Scroll(ScrollBarKind::Horizontal, 501);
  const ViewRecord before = panel.CurrentView();
  // Reset keeps the zoomed and scrolled view as the previous one, so RestorePreviousView brings
  // back that view and its label for two plus steps, 1.25² = 1.5625.
  panel.ZoomButton(ZoomButtonKind::Reset);
  EXPECT_EQ(panel.CurrentView(), panel.HomeView());
  EXPECT_EQ(panel.PreviousView(), before);
  panel.RestorePreviousView();
  EXPECT_EQ(panel.CurrentView(), before);
  EXPECT_EQ(panel.ScaleLabel(), "1,56 : 1");
}

TEST_F(ZoomPanelTest, NothingZoomsBeforeTheHomeViewIsSet) {
  // Before SetHomeView the zoom button, ZoomBy and the double click are ignored and no repaint is
  // requested. ScreenToWorld on the default view gives the origin, so the right press still
  // reaches the editing table, selecting at 0,0.
  panel.ZoomButton(ZoomButtonKind::Plus);
  panel.ZoomBy(2);
  panel.MousePress(MouseButton::Right, {10, 10});
  panel.DoubleClick();
  panel.SetMode(MouseMode::Insert);
  panel.MouseMove({50, 50});
  EXPECT_EQ(panel.CurrentView(), ViewRecord{});
  EXPECT_EQ(panel.ScaleLabel(), "1 : 1");
  EXPECT_EQ(panel.CoordinatesLabel(), "X= 0  Y= 0");
  EXPECT_EQ(panel.ScreenToWorld({50, 50}), (PlanePoint{0, 0}));
  EXPECT_EQ(editing.calls, (std::vector<std::string>{"SelectNearestElement 0,0"}));
  EXPECT_EQ(port.repaints, 0);
}

TEST_F(ZoomPanelTest, ZoomWindowFitsTheRectangleIntoASquare) {
  Home();
  // The larger extent, 200 mm, is fitted into the smaller side, 400 pixels, for 2 pixels/mm around
  // the centre (100, 50). That gives xmin = 100 − 300 / 2 = −50 and ymin = 50 − 200 / 2 = −50, and
  // 2 / 0.6 = 3.33 gives the label.
  panel.ZoomWindow(0, 200, 0, 100);
  const ViewRecord& v = panel.CurrentView();
  EXPECT_DOUBLE_EQ(v.scaleX, 2);  // 400 / 200, not 600 / 200
  EXPECT_DOUBLE_EQ(v.scaleY, 2);
  EXPECT_DOUBLE_EQ(v.xmin, -50);
  EXPECT_DOUBLE_EQ(v.xmax, 250);
  EXPECT_DOUBLE_EQ(v.ymin, -50);
  EXPECT_DOUBLE_EQ(v.ymax, 150);
  EXPECT_EQ(panel.PreviousView(), panel.HomeView());
  EXPECT_EQ(panel.ScaleLabel(), "3,33 : 1");
  // The horizontal position is the new centre x, 100 mm.
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Horizontal), (ScrollBarState{100, 300}));
}

TEST_F(ZoomPanelTest, ScrollingMovesByPagesOfElevenTwelfthsOrByMillimetres) {
  struct Case {
    ScrollBarKind bar;
    int position;
    double dcx, dcy;
    int new_position;
  } cases[] = {
      {ScrollBarKind::Horizontal, 1000, 458, 0, 958},  // page: 11/12 of 500 mm
      {ScrollBarKind::Horizontal, 0, -458, 0, 42},
      {ScrollBarKind::Horizontal, 501, 1, 0, 501},  // arrow: one millimetre
      {ScrollBarKind::Horizontal, 520, 20, 0, 520},  // thumb drag
      {ScrollBarKind::Vertical, 1000, 0, -306, 959},  // page down: 11/12 of 333 mm
      {ScrollBarKind::Vertical, 0, 0, 306, 41},
      {ScrollBarKind::Vertical, 501, 0, -1, 502},
      {ScrollBarKind::Horizontal, 500, 0, 0, 500},  // no change
  };
  // A page is 11/12 of the visible extent rounded to whole millimetres: 500 × 11/12 = 458.3 gives
  // 458 across, and 333.3 × 11/12 = 305.6 gives 306 down. The vertical bar moves the centre the
  // opposite way to its position, so a higher position lowers cy.
  for (const auto& c : cases) {
    Home();
    panel.ZoomBy(0.5);  // 500 x 333 mm visible, both large changes 500
    const ViewRecord before = panel.CurrentView();
    const ViewRecord previous = panel.PreviousView();
    const int repaints = port.repaints;
    panel.Scroll(c.bar, c.position);
    const ViewRecord& v = panel.CurrentView();
    EXPECT_NEAR(v.cx - before.cx, c.dcx, 1e-9) << c.position;
    EXPECT_NEAR(v.xmin - before.xmin, c.dcx, 1e-9) << c.position;
    EXPECT_NEAR(v.cy - before.cy, c.dcy, 1e-9) << c.position;
    EXPECT_NEAR(v.ymax - before.ymax, c.dcy, 1e-9) << c.position;
    EXPECT_EQ(v.scaleX, before.scaleX);
    // Scrolling leaves the previous view alone, and an unchanged position requests no repaint.
    EXPECT_EQ(panel.PreviousView(), previous);
    EXPECT_EQ(panel.ScrollBar(c.bar).position, c.new_position) << c.position;
    EXPECT_EQ(port.repaints, repaints + (c.dcx != 0 || c.dcy != 0 ? 1 : 0));
  }
}

TEST_F(ZoomPanelTest, ScrollBarPositionsAndLargeChangesAreHeldInRange) {
  Home();
  panel.ZoomWindow(-1e7, 1e7, -1e7, 1e7);  // far larger than the home view
  // However wide the view, the large change is held at 32765.
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Horizontal).large_change, 32765);
  panel.ZoomWindow(2000, 2100, 0, 100);  // right of the home view
  // The horizontal position is the centre x in millimetres, held at 1000 when the centre (2050)
  // lies beyond it; in the last window the centre 50 is taken as it is.
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Horizontal).position, 1000);
  panel.ZoomWindow(0, 100, -2000, -1900);  // below it
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Vertical).position, 1000);
  EXPECT_EQ(panel.ScrollBar(ScrollBarKind::Horizontal).position, 50);
}

TEST_F(ZoomPanelTest, HeldZoomButtonRepeatsAfterHalfASecondThenEveryTwentyFiveMs) {
  Home();
  auto tick = [this](int id) { panel.TimerExpired(id); };
  // The press zooms at once. The repeat timer then fires after 500 ms and every 25 ms, so the
  // press step plus repeats at 500, 525, 550, 575 and 600 ms make 6.
  panel.ZoomButtonPressed(ZoomButtonKind::Plus);
  struct Check {
    long at;
    int steps;
  } held[] = {{0, 1}, {499, 1}, {500, 2}, {524, 2}, {525, 3}, {550, 4}, {600, 6}};
  for (const auto& c : held) {
    clock.AdvanceTo(c.at, tick);
    EXPECT_EQ(ZoomSteps(), c.steps) << "at " << c.at;
  }
  panel.ZoomButtonReleased();
  clock.AdvanceTo(2000, tick);
  EXPECT_EQ(ZoomSteps(), 6);
  // Release stops the timer, so nothing more happens up to 2000 ms.
  EXPECT_FALSE(clock.Running(ZoomPanel::kRepeatTimer));

  // Minus takes over the repeat from plus, again with the half-second pause first.
  panel.ZoomButtonPressed(ZoomButtonKind::Minus);
  // Minus at 2000 takes one step at once, 6 to 5, then repeats at 2500, 2525 and 2550, down to 2.
  clock.AdvanceTo(2499, tick);
  EXPECT_EQ(ZoomSteps(), 5);
  clock.AdvanceTo(2550, tick);
  EXPECT_EQ(ZoomSteps(), 2);
  panel.ZoomButtonReleased();
  // The reset button acts on its click, not on the press.
  panel.ZoomButtonPressed(ZoomButtonKind::Reset);
  clock.AdvanceTo(5000, tick);
  EXPECT_EQ(ZoomSteps(), 2);
}

TEST_F(ZoomPanelTest, PaintBeyondThePixelRangeGoesBackToTheLastViewThatFits) {
  Home();
  // The paint handler maps (1000, 0) mm, which overflows once the scale reaches billions of pixels
  // per mm, so Paint sees ViewOverflow.
  panel.Events().on_paint = [this] { panel.WorldToScreen({1000, 0, 0}); };
  panel.ZoomBy(0.5);
  const ViewRecord fits = panel.CurrentView();
  panel.ZoomBy(1e-9);  // billions of pixels per millimetre
  const int repaints = port.repaints;
  // Paint catches the overflow, returns to the previous view that fit (1.2, labelled 2 : 1 against
  // 0.6) and requests one repaint; the next Paint then succeeds there.
  panel.Paint();
  EXPECT_EQ(panel.CurrentView(), fits);
  EXPECT_EQ(panel.ScaleLabel(), "2 : 1");
  EXPECT_EQ(port.repaints, repaints + 1);
  panel.Paint();
  EXPECT_EQ(panel.CurrentView(), fits);

  // Two steps too far: the previous view fails as well, and the home view is used.
  panel.ZoomBy(1e-9);
  panel.ZoomBy(1e-3);
  // Two Paint calls are needed, because the view at 1.2e12 and its predecessor at 1.2e9 both
  // overflow; the panel ends on the home view.
  panel.Paint();
  panel.Paint();
  EXPECT_EQ(panel.CurrentView(), panel.HomeView());
  EXPECT_EQ(panel.ScaleLabel(), "1 : 1");
  // When even the home view fails there is nothing to go back to, and no repaint loop.
  panel.Events().on_paint = [] { throw ViewOverflow(); };
  const int settled = port.repaints;
  panel.Paint();
  EXPECT_EQ(port.repaints, settled);
}

TEST_F(ZoomPanelTest, DoubleClickCentresOnThePressedPoint) {
  Home();
  panel.MousePress(MouseButton::Middle, {100, 100});
  panel.MousePress(MouseButton::Right, {120, 100});
  // The double click centres on the latest press, the right one at (120, 100). That is 120 / 0.6 =
  // 200 mm across and 583.33 − 100 / 0.6 = 416.67 mm up, rounded to 417, and the scale stays as it
  // was.
  panel.DoubleClick();
  const ViewRecord& v = panel.CurrentView();
  EXPECT_DOUBLE_EQ(v.cx, 200);
  EXPECT_DOUBLE_EQ(v.cy, 417);
  EXPECT_DOUBLE_EQ(v.xmin, -300);
  EXPECT_DOUBLE_EQ(v.xmax, 700);
  EXPECT_EQ(v.scaleX, 0.6);
  EXPECT_EQ(panel.PreviousView(), panel.HomeView());
}

// ---------------------------------------------------------------- mouse dispatch

struct Action {
  char kind;  // 'p' press, 'm' move, 'r' release
  MouseButton button;
  ScreenPoint at;
};
// Move carries the left button only to fill the field; MouseMove takes no button.
Action Press(MouseButton b, ScreenPoint p) { return {'p', b, p}; }
Action Move(ScreenPoint p) { return {'m', MouseButton::Left, p}; }
Action Release(MouseButton b, ScreenPoint p) { return {'r', b, p}; }
constexpr auto L = MouseButton::Left;

// Per case: the starting mode and selected index, the input actions, the expected editing calls
// and notifications, and the mode afterwards.
struct DispatchCase {
  const char* name;
  MouseMode mode;
  int selected;
  std::vector<Action> actions;
  std::vector<std::string> calls;
  std::vector<std::string> events;
  MouseMode final_mode;
};

// One element at (500, 250) mm, which is pixel (300, 200).
TEST_F(ZoomPanelTest, MouseDispatchCallsTheEditingOperationsOfEachMode) {
  // Pixel (330, 200) is 550 mm across, 50 mm from the element, while (400, 200) is 667 mm, 167 mm
  // away and beyond a left press's reach. A left press on an unselected element selects it without
  // a down notification; on the selected one it arms a move. In insert mode the first drag starts
  // from pixel (0, 0), world 0,583. A zoom band only 2 pixels wide is ignored and keeps Zoom mode.
  const DispatchCase cases[] = {
      {"right press selects at any distance", MouseMode::Nothing, -1,
       {Press(MouseButton::Right, {0, 0}), Release(MouseButton::Right, {0, 0})},
       {"SelectNearestElement 0,583", "SetInteractive"}, {"down", "up"}, MouseMode::Nothing},
      {"middle press only notifies", MouseMode::Nothing, 0, {Press(MouseButton::Middle, {300, 200})}, {}, {"down"},
       MouseMode::Nothing},
      {"left press beyond 100 mm does nothing", MouseMode::Nothing, 0, {Press(L, {400, 200})}, {}, {},
       MouseMode::Nothing},
      {"left press near an unselected element selects it", MouseMode::Nothing, -1, {Press(L, {330, 200})},
       {"SelectNearestElement 550,250"}, {}, MouseMode::Nothing},
      {"left press on the selected element arms a move", MouseMode::Nothing, 0, {Press(L, {330, 200})},
       {"BeginMove"}, {"down"}, MouseMode::MoveStart},
      {"release without a drag ends the move unchanged", MouseMode::Nothing, 0,
       {Press(L, {330, 200}), Release(L, {330, 200})}, {"BeginMove", "CancelMove", "SetInteractive"},
       {"down", "up"}, MouseMode::Nothing},
      {"drag and release moves the element", MouseMode::Nothing, 0,
       {Press(L, {330, 200}), Move({336, 206}), Release(L, {336, 206})},
       {"BeginMove", "DragMove 560,240 from 550,250", "ShowHoverDefinition 0", "CommitMove 560,240",
        "SetInteractive"},
       {"down", "move", "up"}, MouseMode::Nothing},
      {"insert: moves drag the preview, the release commits", MouseMode::Insert, 0,
       {Move({120, 100}), Move({126, 100}), Release(MouseButton::Right, {126, 100})},
       {"DragInsert 200,417 from 0,583", "DragInsert 210,417 from 200,417", "CommitInsert 210,417 at 126,100",
        "SetInteractive"},
       {"move", "move", "up"}, MouseMode::Nothing},
      {"insert: a press changes nothing", MouseMode::Insert, 0, {Press(L, {300, 200})}, {}, {"down"},
       MouseMode::Insert},
      {"zoom: a band of 2 pixels keeps the mode", MouseMode::Zoom, 0,
       {Press(L, {100, 100}), Move({102, 150}), Release(L, {102, 150})}, {"SetInteractive"}, {"down", "move", "up"},
       MouseMode::Zoom},
      {"zoom: a band zooms to its window", MouseMode::Zoom, 0,
       {Press(L, {100, 100}), Move({400, 300}), Release(L, {400, 300})}, {"SetInteractive"}, {"down", "move", "up"},
       MouseMode::Nothing},
      {"unset mode: a left press only notifies", MouseMode::Unset, 0, {Press(L, {300, 200})}, {}, {"down"},
       MouseMode::Unset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeEditing fresh;
    // Assigning a fresh fake clears the earlier case's calls while keeping the same object that
    // the new panel is given.
    editing = fresh;
    editing.elements = {{"Schieber", "100", "500,250"}};
    editing.selected = c.selected;
    ZoomPanel p{port, clock, editing};
    p.SetSurfaceSize(600, 400);
    p.SetHomeView(0, 0, 0, 1000, 0, 500);
    p.SetMode(c.mode);
    std::vector<std::string> seen;
    p.Events().on_mouse_down = [&](MouseButton, ScreenPoint) { seen.push_back("down"); };
    p.Events().on_mouse_up = [&](MouseButton, ScreenPoint) { seen.push_back("up"); };
    p.Events().on_mouse_move = [&](ScreenPoint) { seen.push_back("move"); };
    for (const auto& a : c.actions) {
      if (a.kind == 'p') p.MousePress(a.button, a.at);
      if (a.kind == 'm') p.MouseMove(a.at);
      if (a.kind == 'r') p.MouseRelease(a.button, a.at);
    }
    EXPECT_EQ(editing.calls, c.calls);
    EXPECT_EQ(seen, c.events);
    EXPECT_STREQ(MouseModeName(p.Mode()), MouseModeName(c.final_mode));
  }
}

TEST_F(ZoomPanelTest, ArmingAMoveSetsCursorStatusAndBandOrigin) {
  Home();
  editing.elements = {{"Schieber", "100", "500,250"}};
  editing.selected = 0;
  panel.SetMode(MouseMode::Nothing);
  // (330, 210) is (550, 233) mm, within reach of the selected element, so the press arms a move.
  // DownPoint becomes the element's own pixel (300, 200), while LastPoint keeps the pressed pixel.
  panel.MousePress(MouseButton::Left, {330, 210});
  EXPECT_EQ(panel.Mode(), MouseMode::MoveStart);
  EXPECT_TRUE(panel.MoveArmed());
  EXPECT_EQ(port.cursor, CursorKind::SizeAll);
  EXPECT_EQ(port.status[0], "Bitte, zwei Punkte eingeben!");
  EXPECT_EQ(panel.DownPoint(), (ScreenPoint{300, 200}));  // the element's reference point
  EXPECT_EQ(panel.LastPoint(), (ScreenPoint{330, 210}));

  editing.commit_move_result = 7;
  panel.MouseMove({340, 210});
  panel.MouseRelease(MouseButton::Left, {340, 210});
  // The number CommitMove returns is shown in status panel 5, and the cursor goes back to the
  // arrow.
  EXPECT_EQ(port.status[5], "7");
  EXPECT_EQ(port.cursor, CursorKind::Arrow);
}

TEST_F(ZoomPanelTest, DraggingWithAnEmptyTableChangesNothing) {
  Home();
  editing.elements = {{"Schieber", "100", "500,250"}};
  editing.selected = 0;
  panel.SetMode(MouseMode::Nothing);
  panel.MousePress(MouseButton::Left, {300, 200});
  // The table is emptied after the move was armed, so the drag finds no element.
  editing.elements.clear();
  events.clear();
  panel.MouseMove({320, 220});
  // Nothing beyond BeginMove is called, and neither the coordinates, the last point nor the
  // notifications change.
  EXPECT_EQ(editing.calls, (std::vector<std::string>{"BeginMove"}));
  EXPECT_EQ(panel.CoordinatesLabel(), "X= 0  Y= 0");
  EXPECT_EQ(panel.LastPoint(), (ScreenPoint{300, 200}));
  EXPECT_TRUE(events.empty());
}

TEST_F(ZoomPanelTest, FailingInsertPreviewIsIgnored) {
  Home();
  editing.fail_drag_insert = true;
  panel.SetMode(MouseMode::Insert);
  // The exception from DragInsert is swallowed, and the coordinates, the last point and the move
  // notification are still updated.
  panel.MouseMove({120, 100});
  EXPECT_EQ(panel.CoordinatesLabel(), "X= 200   Y= 417");
  EXPECT_EQ(panel.LastPoint(), (ScreenPoint{120, 100}));
  EXPECT_EQ(events, std::vector<std::string>{"move"});
  panel.MouseMove({120, 100});  // same point: not handled again
  // A move to the last point is skipped, so DragInsert stays at one call.
  EXPECT_EQ(editing.calls.size(), 1u);
}

TEST_F(ZoomPanelTest, ReleasingAnInsertRemembersTheReleasePoint) {
  Home();
  panel.SetMode(MouseMode::Insert);
  panel.SetInsertPending(true);
  // A release in insert mode clears the pending flag and keeps the release pixel.
  panel.MouseRelease(MouseButton::Left, {42, 43});
  EXPECT_FALSE(panel.InsertPending());
  EXPECT_EQ(panel.ReleasePoint(), (ScreenPoint{42, 43}));
}

TEST_F(ZoomPanelTest, RubberBandIsDrawnInvertedAndRemovedAgain) {
  Home();
  const Pen own{Colour::FromRgb(0x123456), 3, PenStyle::Solid, PenMode::Copy};
  overlay.SetPen(own);
  panel.SetMode(MouseMode::Zoom);
  panel.MousePress(MouseButton::Left, {100, 100});
  panel.MouseMove({400, 300});
  panel.MouseRelease(MouseButton::Left, {400, 300});

  const auto rects = overlay.RecordsOf(CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), overlay.Records().size());
  std::vector<std::pair<ScreenPoint, ScreenPoint>> drawn;
  for (const auto& r : rects) {
    // The band uses its own 1-pixel red DashDotDot pen in invert mode with a hollow brush, and the
    // overlay's pen is restored afterwards.
    EXPECT_EQ(r.pen, (Pen{Colour::FromRgb(0xFF0000), 1, PenStyle::DashDotDot, PenMode::Invert}));
    EXPECT_TRUE(r.brush.hollow);
    drawn.emplace_back(r.points[0], r.points[1]);
  }
  const std::vector<std::pair<ScreenPoint, ScreenPoint>> expected = {
      {{100, 100}, {100, 100}}, {{100, 100}, {100, 100}}, {{100, 100}, {400, 300}}, {{100, 100}, {400, 300}}};
  EXPECT_EQ(drawn, expected);  // every band is drawn twice, so none is left behind
  EXPECT_EQ(overlay.GetPen(), own);
  EXPECT_EQ(port.cursor, CursorKind::Arrow);
}

TEST_F(ZoomPanelTest, RubberBandZoomsTheSameWhicheverCornerItStartsAt) {
  const std::pair<ScreenPoint, ScreenPoint> drags[] = {
      {{100, 100}, {400, 300}}, {{400, 300}, {100, 100}}, {{100, 300}, {400, 100}}, {{400, 100}, {100, 300}}};
  for (const auto& [from, to] : drags) {
    Home();
    panel.SetMode(MouseMode::Zoom);
    panel.MousePress(MouseButton::Left, from);
    panel.MouseMove(to);
    panel.MouseRelease(MouseButton::Left, to);
    // (167, 417) .. (667, 83) mm fitted into 400 x 400 pixels.
    const ViewRecord& v = panel.CurrentView();
    // 500 mm across 400 pixels gives 0.8; from the centre (417, 250), xmin = 417 − 300 / 0.8 = 42
    // and ymax = 250 + 200 / 0.8 = 500.
    EXPECT_DOUBLE_EQ(v.scaleX, 0.8) << from.x << "," << from.y;
    EXPECT_DOUBLE_EQ(v.cx, 417);
    EXPECT_DOUBLE_EQ(v.cy, 250);
    EXPECT_DOUBLE_EQ(v.xmin, 42);
    EXPECT_DOUBLE_EQ(v.ymax, 500);
    EXPECT_EQ(panel.Mode(), MouseMode::Nothing);
  }
}

TEST_F(ZoomPanelTest, HoverShowsTheNearestJointAndElement) {
  Home();
  editing.elements = {{"Bogen", "80", "900,100"}, {"Schieber", "100", "500,250"}};
  editing.rows = {
      {"M", "S", "150", "TYT", "700,240", ""},
      {"F", "F", "100", "Flansch", "600,240", ""},
      {"M", "S", "100", "TYT", "900,900", "520,240"},  // as near, but later
  };
  struct Case {
    ScreenPoint at;
    const char* joint;
    const char* element;
    bool definition_found;
    const char* coordinates;
    std::vector<std::string> events;
  } cases[] = {
      {{336, 206}, "F/F  -  DN:100  -  Flansch", "2    Typ:Schieber  DN100", true, "X= 560   Y= 240", {"move"}},
      {{336, 207}, "F/F  -  DN:100  -  Flansch", "2    Typ:Schieber  DN100", false, "X= 0  Y= 0", {}},
      {{60, 60}, "", "", false, "X= 100   Y= 483", {"move"}},
  };
  // At (336, 206), world (560, 240), the second row at 600,240 and the third row's partner at
  // 520,240 are both 40 mm away, and the earlier row is shown. The nearest element, index 1, is
  // numbered from 1. When no definition is found, as at (336, 207), the coordinates and the move
  // notification are left out. At (60, 60) nothing is near enough, so both texts are empty but the
  // coordinates still show.
  for (const auto& c : cases) {
    ZoomPanel p{port, clock, editing};
    p.SetSurfaceSize(600, 400);
    p.SetHomeView(0, 0, 0, 1000, 0, 500);
    p.Events().on_mouse_move = [this](ScreenPoint) { events.push_back("move"); };
    events.clear();
    editing.hover_definition_found = c.definition_found;
    p.MouseMove(c.at);
    EXPECT_EQ(port.status[3], c.joint);
    EXPECT_EQ(port.status[4], c.element);
    EXPECT_EQ(p.CoordinatesLabel(), c.coordinates);
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
}  // namespace ravovev
