/*
 * Checks the editing helpers for element placements, kept as text of the form scale|angle|scale,
 * together with angle arithmetic, the change values of the rotation bar and the DN rules for SM
 * piece messages and pull locks. Each test runs a table of inputs against expected outputs and
 * names the failing input.
 */
#include <gtest/gtest.h>

#include "junction/editor_port.h"
#include "junction/rotation.h"
#include "junction/rules.h"

namespace ravovev {
namespace {

TEST(AddAngleTest, ReducesWithTheSignOfTheDividend) {
  const struct {
    int angle, change, result;
  } cases[] = {{270, 180, 90}, {0, -90, -90}, {-300, -90, -30}, {90, 270, 0}, {-90, 90, 0}, {359, 1, 0}, {45, 30, 75}};
  // The sum is reduced with a remainder that keeps the sign of the sum, as C++ % does: 270 + 180 =
  // 450 gives 90, -300 - 90 = -390 gives -30, and 90 + 270 = 360 gives 0.
  for (const auto& c : cases) EXPECT_EQ(AddAngle(c.angle, c.change), c.result) << c.angle << " + " << c.change;
}

TEST(TurnPlacementTest, KeepsTheScalesAndFillsEmptyOnes) {
  const struct {
    const char* placement;
    int change;
    const char* result;
  } cases[] = {{"1|0|1", 90, "1|90|1"},
               {"-1|270|-1", 180, "-1|90|-1"},
               {"|0|", -90, "1|-90|1"},
               {"-1|30|-1", -45, "-1|-15|-1"},
               {"1|45", 45, "1|90|1"}};
  // Empty or missing scale fields come back as 1, while given scales, -1 included, pass through
  // unchanged; only the angle moves.
  for (const auto& c : cases) {
    const auto turned = TurnPlacement(c.placement, c.change);
    ASSERT_TRUE(turned) << c.placement;
    EXPECT_EQ(*turned, c.result) << c.placement;
  }
  EXPECT_FALSE(TurnPlacement("1|-5-|1", 90)) << "an angle the drawing cannot read either";
}

TEST(MirrorPlacementTest, ActsInTheDrawingAtRightAnglesAndOnOwnAxesOtherwise) {
  const struct {
    const char* placement;
    const char* horizontal;
    const char* vertical;
  } cases[] = {
      {"1|0|1", "1|0|-1", "-1|0|1"},       {"1|180|-1", "1|180|1", "-1|180|-1"},
      {"1|90|1", "-1|90|1", "1|90|-1"},    {"-1|-90|1", "1|-90|1", "-1|-90|-1"},
      {"1|270|1", "1|270|-1", "-1|270|1"}, {"1|-270|1", "1|-270|-1", "-1|-270|1"},
      {"|0|", "|0|-1", "-1|0|"},
  };
  // Horizontal mirroring negates the third field at 0, 180, 270 and -270 and the first field at 90
  // and -90, and vertical mirroring the other one; an empty scale that gets negated becomes -1.
  for (const auto& c : cases) {
    EXPECT_EQ(MirrorHorizontalPlacement(c.placement), c.horizontal) << c.placement;
    EXPECT_EQ(MirrorVerticalPlacement(c.placement), c.vertical) << c.placement;
  }
}

TEST(RotationChoiceTest, AngleTimesDirection) {
  const struct {
    RotationChoice choice;
    int change;
  } cases[] = {
      {{true, 0, 15}, -30},  {{false, 0, 15}, 30},   {{true, 1, 15}, -45},        {{false, 4, 15}, 270},
      {{false, RotationChoice::kFree, 12.5}, 12}, {{true, RotationChoice::kFree, 13.5}, -14},
      {{true, RotationChoice::kFree, 0}, 0},
  };
  // In these cases the first field set makes the change negative, and a free angle is rounded to
  // whole degrees, 12.5 to 12 and 13.5 to 14.
  for (const auto& c : cases) EXPECT_EQ(RotationChangeOf(c.choice), c.change) << c.choice.angle_index;
}

TEST(RulesTest, SmPieceMessageOnlyForTheTwoOutsideDiameters) {
  const struct {
    const char* dn;
    const char* key;
  } cases[] = {{"100(DA125)", "@SMDA125"}, {"150(DA180)", "@SMDA180"}, {"100", ""},
               {"100(DA110)", ""},         {"100 (DA125)", ""},          {"150(DA180) extra", "@SMDA180"}};
  // A space before the parenthesis gives no key, while text after the closing parenthesis still
  // gives one.
  for (const auto& c : cases) EXPECT_EQ(SmPieceMessageKey(c.dn), c.key) << c.dn;
}

TEST(RulesTest, OnlyTheTwoValveDnsTakeAPullLock) {
  EXPECT_TRUE(TakesPullLock("100/100(DA125)"));
  EXPECT_TRUE(TakesPullLock("150/150(DA180)"));
  EXPECT_FALSE(TakesPullLock("150/150"));
  EXPECT_FALSE(TakesPullLock("100"));
  EXPECT_EQ(PullLockDn("100/100(DA125)"), "100(DA125)");
  EXPECT_EQ(PullLockDn("150/150(DA180)"), "150(DA180)");
}

}  // namespace
}  // namespace ravovev
