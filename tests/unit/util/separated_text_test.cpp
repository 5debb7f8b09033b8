/*
 * Pins the field and text helpers that the catalogue readers rely on. Fields count from 1, and
 * indexes out of range read as "" or change nothing. The text functions give fixed answers for
 * absent separators, empty patterns and code page 1252 letters.
 */
#include "util/separated_text.h"

#include <gtest/gtest.h>

namespace ravovev {
namespace {

struct GetFieldCase {
  const char* text;
  char sep;
  int index;
  const char* expected;
};

TEST(GetField, FieldsByIndex) {
  // Field 3 of "a;b;;d" is the empty field between two separators; index 0, a negative index or
  // one past the last field all give "".
  const GetFieldCase cases[] = {
      {"a;b;;d", ';', 3, ""}, {"a;b;;d", ';', 4, "d"}, {"a;b;;d", ';', 5, ""}, {"a;b;;d", ';', 1, "a"},
      {"", ';', 1, ""},       {";x", ';', 1, ""},      {";x", ';', 2, "x"},    {"a;b", ';', 0, ""},
      {"a;b", ';', -3, ""},   {"abc", ';', 1, "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(GetField(c.text, c.sep, c.index), c.expected) << c.text << " #" << c.index;
}

TEST(FieldCount, CountsSeparatorsPlusOne) {
  // Empty text has no fields, but each separator adds one, so "a;" has two and ";;" three.
  EXPECT_EQ(FieldCount("", ';'), 0);
  EXPECT_EQ(FieldCount("abc", ';'), 1);
  EXPECT_EQ(FieldCount("a;", ';'), 2);
  EXPECT_EQ(FieldCount(";;", ';'), 3);
}

TEST(SetField, ReplacesFillsOrLeavesAlone) {
  struct Case {
    const char* text;
    int index;
    const char* value;
    const char* expected;
  } cases[] = {
      {"a,b,c", 2, "X", "a,X,c"}, {"a,,c", 2, "X", "a,X,c"}, {",b", 1, "X", "X,b"},  {"a,b", 5, "X", "a,b"},
      {"a,b", 0, "X", "a,b"},     {"", 1, "X", ""},          {"a,b,", 3, "X", "a,b,X"}, {"abc,d", 1, "", ",d"},
  };
  // Only an existing field is replaced: "a,b," has three fields so field 3 is set, while index 0,
  // index 5 or an empty text leave the text as it was.
  for (const auto& c : cases) {
    std::string text = c.text;
    SetField(text, ',', c.index, c.value);
    EXPECT_EQ(text, c.expected) << c.text << " #" << c.index;
  }
}

TEST(PadLeft, PadsAndCuts) {
  // A number wider than the width keeps its leading digits, so 12345 at width 3 becomes "123".
  EXPECT_EQ(IntToStrPad(7, 3), "007");
  EXPECT_EQ(IntToStrPad(12345, 3), "123");
  EXPECT_EQ(IntToStrPad(42, 8), "00000042");
  EXPECT_EQ(PadLeft("abc", 0, "0"), "");
  EXPECT_EQ(PadLeft("ab", 5, "xy"), "xyxyab");  // fill put in front while shorter
}

TEST(TextBeforeAfter, WholeTextWhenAbsent) {
  EXPECT_EQ(TextBefore("::", "a::b::c"), "a");
  EXPECT_EQ(TextAfter("::", "a::b::c"), "b::c");
  EXPECT_EQ(TextBefore("x", "abc"), "abc");
  EXPECT_EQ(TextAfter("x", "abc"), "abc");
}

TEST(ReplaceAll, RescansItsOwnResult) {
  // The result is scanned again, so "aabb" loses "ab" to leave "ab", which goes in turn; an empty
  // pattern changes nothing.
  EXPECT_EQ(ReplaceAll("1 234,5", " ", ""), "1234,5");
  EXPECT_EQ(ReplaceAll("aabb", "ab", ""), "");
  EXPECT_EQ(ReplaceAll("1.5.6", ".", ","), "1,5,6");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("abc", "z", "x"), "abc");
}

TEST(ReplaceAll, NewTextHoldingOldTextTerminates) {
  // The rescan must not find the old text inside inserted text, or "." to ".." would never end.
  EXPECT_EQ(ReplaceAll("a.b", ".", ".."), "a..b");
}

TEST(TrimSpaces, OnlyBlanks) {
  // Only blanks are trimmed; tabs stay in place.
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces("\ta \t"), "\ta \t");
}

TEST(UpperCase, Cp1252Letters) {
  EXPECT_EQ(UpperCase("xq-dn100f.dxf"), "XQ-DN100F.DXF");
  EXPECT_EQ(UpperCase("\xfc\xdf"), "\xdc\xdf");  // ü -> Ü, ß stays
  EXPECT_EQ(LowerCase("\xdc" "BER"), "\xfc" "ber");
}

}  // namespace
}  // namespace ravovev
