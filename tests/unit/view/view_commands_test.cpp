/*
 * Tests ViewCommands, which sits on a ZoomPanel and its PanelPort and turns menu and button
 * actions into panel changes. Element number sizes grow or shrink by a tenth, and display toggles
 * set the button state reported by Options(). Stored values set those buttons in one call, and the
 * zoom commands and the mouse wheel change the panel's view. Every command requests one repaint
 * through the port. ZoomAll goes to the callback given at construction, counted here in
 * zoom_all_calls.
 */
#include "view/view_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "view_fakes.h"

namespace ravovev {
namespace {

class ViewCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.SetSurfaceSize(600, 400);
    // With no margins, 1000 x 500 mm on 600 x 400 pixels gives a home scale of 0.6 pixels per
    // millimetre, the smaller of 0.6 and 0.8.
    panel.SetHomeView(0, 0, 0, 1000, 0, 500);
  }
  test::FakePanelPort port;
  test::FakeClock clock;
  test::FakeEditing editing;
  ZoomPanel panel{port, clock, editing};
  int zoom_all_calls = 0;
  ViewCommands commands{panel, port, [this] { ++zoom_all_calls; }};
};

TEST_F(ViewCommandsTest, BiggerNumbersGrowByATenthCut) {
  struct Case {
    int from;
    std::vector<int> steps;
  } cases[] = {
      {24, {26, 28, 30, 33, 36, 39, 42, 46}},
      {10, {11, 12, 13, 14}},
      {9, {9, 9}},  // trunc(9 * 1.1) = 9: small sizes from a file do not grow
      {0, {0}},     // hidden numbers stay hidden
      {2000000000, {2147483647}},
  };
  // Each step truncates n × 1.1, so 39 gives 42.9 and becomes 42; 2000000000 would give 2.2e9 and
  // is held at INT_MAX.
  for (const auto& c : cases) {
    // Sets the size afresh for each case, so the sequences do not build on each other.
    commands.ApplyStoredValues(1, c.from);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const int repaints = port.repaints;
      commands.BiggerNumbers();
      // Even a press that leaves the size unchanged, such as at 9 or 0, repaints once.
      EXPECT_EQ(port.repaints, repaints + 1);
      seen.push_back(commands.Options().element_number_size);
    }
    EXPECT_EQ(seen, c.steps) << "from " << c.from;
  }
}

TEST_F(ViewCommandsTest, SmallerNumbersShrinkByATenthDownToTwelve) {
  struct Case {
    int from;
    std::vector<int> steps;
  } cases[] = {
      {30, {27, 24, 21, 18, 16, 14, 12, 12}},
      {13, {11, 11}},
      {12, {12}},
      {0, {0}},
  };
  // Each step truncates n × 0.9 (21 gives 18.9, so 18), and only sizes above 12 shrink, so 13
  // drops to 11 and then stays there.
  for (const auto& c : cases) {
    commands.ApplyStoredValues(1, c.from);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const int repaints = port.repaints;
      commands.SmallerNumbers();
      EXPECT_EQ(port.repaints, repaints + 1);
      seen.push_back(commands.Options().element_number_size);
    }
    EXPECT_EQ(seen, c.steps) << "from " << c.from;
  }
}

TEST_F(ViewCommandsTest, DisplayTogglesFollowTheButtons) {
  EXPECT_EQ(commands.Options(), DisplayOptions{});  // all pressed, size 24
  commands.BiggerNumbers();
  commands.ShowElementNumbers(false);
  EXPECT_EQ(commands.Options().element_number_size, 0);
  EXPECT_FALSE(commands.Options().size_buttons_enabled);
  commands.ShowElementNumbers(true);
  EXPECT_EQ(commands.Options().element_number_size, 18);  // whatever it was before
  EXPECT_TRUE(commands.Options().size_buttons_enabled);

  commands.ShowConnectionPoints(false);
  EXPECT_EQ(commands.Options().connection_points_shown, 0);
  EXPECT_FALSE(commands.Options().show_connect_pressed);
  commands.ShowConnectionPoints(true);
  EXPECT_EQ(commands.Options().connection_points_shown, 1);
  commands.ShowDimensions(false);
  EXPECT_FALSE(commands.Options().show_dimensions_pressed);
  // Six commands since SetUp, one repaint each.
  EXPECT_EQ(port.repaints, 6);  // every command repaints
  EXPECT_EQ(panel.CurrentView(), panel.HomeView());
}

TEST_F(ViewCommandsTest, StoredValuesSetTheButtons) {
  struct Case {
    int shown, size;
    DisplayOptions expected;
  } cases[] = {
      {1, 30, {true, 1, true, 30, true, true}},
      {0, 0, {false, 0, false, 0, false, true}},
      {2, 9, {false, 2, true, 9, true, true}},
  };
  // A stored shown value is kept as it is, but only 1 sets the first flag; 2 leaves it cleared
  // like 0. The last flag stays set in every case.
  for (const auto& c : cases) {
    commands.ApplyStoredValues(c.shown, c.size);
    EXPECT_EQ(commands.Options(), c.expected) << c.shown << " " << c.size;
  }
}

TEST_F(ViewCommandsTest, ZoomWindowModeFromCommandAndKey) {
  panel.SetMode(MouseMode::Insert);
  // The given prompt goes to status panel 0, along with the crosshair cursor and Zoom mode.
  commands.ZoomWindowMode("Choose two junctions, please!");
  EXPECT_EQ(panel.Mode(), MouseMode::Zoom);
  EXPECT_EQ(port.cursor, CursorKind::Crosshair);
  EXPECT_EQ(port.status[0], "Choose two junctions, please!");

  panel.SetMode(MouseMode::Nothing);
  port.cursor = CursorKind::Arrow;
  commands.ZoomWindowKey();
  EXPECT_EQ(panel.Mode(), MouseMode::Zoom);
  EXPECT_EQ(port.cursor, CursorKind::Crosshair);
  // The key variant puts its own fixed prompt in place of a caller's.
  EXPECT_EQ(port.status[0], "Bitte, zwei Punkte auswahlen!");

  commands.ZoomAll();
  EXPECT_EQ(zoom_all_calls, 1);
}

TEST_F(ViewCommandsTest, WheelZoomsOneFixedStepOnlyStrictlyInsideThePanel) {
  const PanelRect rect{10, 20, 600, 400};
  struct Case {
    ScreenPoint pointer;
    int delta;
    double scale;  // after the wheel, home scale 0.6
  } cases[] = {
      {{300, 200}, 120, 0.75},  {{300, 200}, 720, 0.75}, {{300, 200}, -120, 0.48}, {{300, 200}, 0, 0.48},
      {{10, 200}, 120, 0.6},    {{300, 20}, 120, 0.6},   {{610, 200}, 120, 0.6},   {{300, 420}, 120, 0.6},
      {{11, 21}, 120, 0.75},    {{609, 419}, -120, 0.48},
  };
  // The rectangle is left, top, width, height, so the pointer must lie strictly within x 11..609
  // and y 21..419, and the edges are ignored. Any positive delta zooms in one step of 1.25 (0.6 to
  // 0.75) however large it is. A zero or negative delta zooms out (0.6 / 1.25 = 0.48).
  for (const auto& c : cases) {
    panel.SetHomeView(0, 0, 0, 1000, 0, 500);
    // Wheel returns false whether it zoomed or ignored the event.
    EXPECT_FALSE(commands.Wheel(c.pointer, rect, c.delta));
    EXPECT_DOUBLE_EQ(panel.CurrentView().scaleX, c.scale) << c.pointer.x << "," << c.pointer.y << " " << c.delta;
  }
}

TEST_F(ViewCommandsTest, WheelInThenMenuZoomOutGivesTheScaleBack) {
  int zoom_events = 0;
  panel.Events().on_zoom_in = [&] { ++zoom_events; };
  panel.Events().on_zoom_out = [&] { ++zoom_events; };
  commands.Wheel({300, 200}, {0, 0, 600, 400}, 120);
  EXPECT_EQ(zoom_events, 0);  // the wheel raises no zoom notification
  EXPECT_EQ(panel.ScaleLabel(), "1,25 : 1");
  commands.ZoomOut();
  // ZoomOut divides by the same 1.25, giving back exactly 0.6 and the "1 : 1" label.
  EXPECT_DOUBLE_EQ(panel.CurrentView().scaleX, 0.6);
  EXPECT_EQ(panel.ScaleLabel(), "1 : 1");
  commands.ZoomIn();
  EXPECT_EQ(panel.ScaleLabel(), "1,25 : 1");
  // The menu commands raise on_zoom_in and on_zoom_out, unlike the wheel.
  EXPECT_EQ(zoom_events, 2);
}

}  // namespace
}  // namespace ravovev
