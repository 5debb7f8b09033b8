/*
 * Tests element table numbering and the undo snapshot text. Rows are numbered 1 to n by position
 * after appends, deletes and moves, and NextNumber follows the largest number. A snapshot writes
 * each row as '#'-separated fields ended by the byte 0xF7, and parsing it gives the rows back.
 */
#include <gtest/gtest.h>

#include "junction/element_table.h"

namespace ravovev {
namespace {

ElementRow Row(std::string name, std::string variant = "") {
  ElementRow row;
  row.name = std::move(name);
  row.dxf_name = "xq-dn100f.dxf";
  row.dn = "100";
  row.placement = "1|0|1";
  row.variant = std::move(variant);
  return row;
}

std::vector<std::string> Numbers(const ElementTable& t) {
  std::vector<std::string> out;
  for (const auto& r : t) out.push_back(r.number);
  return out;
}

// Delete(4) removes E4 and Delete(1) removes E1, leaving E0, E2 and E3 numbered 1 to 3.
// MoveToFront(2) then brings E3 to the front, and the rows are numbered from 1 again.
TEST(ElementTable, NumbersFollowPositionsThroughInsertDeleteAndReference) {
  ElementTable t;
  EXPECT_EQ(t.NextNumber(), 1);
  for (int i = 0; i < 5; ++i) t.Append(Row("E" + std::to_string(i)));
  EXPECT_EQ(Numbers(t), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(t.NextNumber(), 6);
  // A row appended without a position gets "0,0".
  EXPECT_EQ(t[0].position, "0,0");

  t.Delete(4);
  t.Delete(1);  // the second of four
  EXPECT_EQ(Numbers(t), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(t[1].name, "E2");
  EXPECT_EQ(t.NextNumber(), 4);
  t.Append(Row("E5"));
  EXPECT_EQ(t[3].number, "4");

  t.MoveToFront(2);
  EXPECT_EQ(t[0].name, "E3");
  EXPECT_EQ(t[1].name, "E0");
  EXPECT_EQ(t[2].name, "E2");
  EXPECT_EQ(Numbers(t), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(ElementTable, NextNumberFollowsTheLargestNumberNotTheCount) {
  ElementTable t;
  std::vector<ElementRow> rows(2, Row("A"));
  rows[0].number = "7";
  rows[1].number = "3";
  t.Assign(rows);
  EXPECT_EQ(t.NextNumber(), 8);
}

// The fields are number, name, DXF name, DN, position, placement, points and variant, followed by
// an empty last field. Parsing must give the table's rows back without catalogue points and
// realsize, and writing those rows again must give the same line.
TEST(UndoSnapshot, LineFormatAndRoundTrip) {
  ElementTable t;
  ElementRow a = Row("Schieber", "");
  a.position = "-120,40";
  a.points = "1,M,-270,40,100,,,|2,S,30,40,100,R1,Z1,TYT|";
  a.catalogue_points = "1/100/-150/0|2/100/150/0";
  a.realsize = "x";
  ElementRow b = Row("Bogen", "30");
  b.placement = "-1|-90|1";
  t.Append(a);
  t.Append(b);

  const std::string line = MakeUndoSnapshot(t);
  EXPECT_EQ(line,
            "1#Schieber#xq-dn100f.dxf#100#-120,40#1|0|1#1,M,-270,40,100,,,|2,S,30,40,100,R1,Z1,TYT|##\xF7"
            "2#Bogen#xq-dn100f.dxf#100#0,0#-1|-90|1##30#\xF7");

  // Stray separators between and around the pieces are skipped.
  const auto rows = ParseUndoSnapshot("\xF7" + line + "\xF7");
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    ElementRow expected = t[i];
    expected.catalogue_points.clear();  // not part of a snapshot
    expected.realsize.clear();
    EXPECT_EQ(rows[i], expected) << i;
  }
  EXPECT_EQ(MakeUndoSnapshot([&] { ElementTable r; r.Assign(rows); return r; }()), line);
}

TEST(UndoSnapshot, EmptyTableGivesEmptyLineAndNoRows) {
  EXPECT_EQ(MakeUndoSnapshot(ElementTable{}), "");
  EXPECT_TRUE(ParseUndoSnapshot("").empty());
  EXPECT_TRUE(ParseUndoSnapshot("\xF7\xF7").empty());
}

// A piece with only three fields still parses, and every later field comes back empty.
TEST(UndoSnapshot, ShortPieceReadsMissingFieldsAsEmpty) {
  const auto rows = ParseUndoSnapshot("3#Name#sym.dxf\xF7");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, "3");
  EXPECT_EQ(rows[0].name, "Name");
  EXPECT_EQ(rows[0].dxf_name, "sym.dxf");
  EXPECT_EQ(rows[0].dn, "");
  EXPECT_EQ(rows[0].variant, "");
}

}  // namespace
}  // namespace ravovev
