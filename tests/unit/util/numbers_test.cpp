/*
 * Pins the lenient number readers. They drop characters that are not part of a number, read ',' or
 * '.' as decimal mark, and throw ConversionError quoting the filtered text when what remains is
 * malformed. TryParseInt accepts only plain decimal text. The formatters round halves to even and
 * write ',' as decimal mark.
 */
#include "util/numbers.h"

#include <gtest/gtest.h>

namespace ravovev {
namespace {

TEST(StrToFloatMibo, LenientReading) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1 234.5", 1234.5}, {"-0,5", -0.5}, {"12 mm", 12}, {"", 0}, {"-", 0}, {"abc", 0},
      {"12,5", 12.5},      {"12.5", 12.5}, {"DN 100", 100}, {"-12,5 mm", -12.5}, {"-72.0", -72},
      {"1E3", 1000},       {"1e3", 13},  // a lower-case e is dropped, not an exponent
      {",5", 0.5},         {"5,", 5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToFloatMibo(c.text), c.expected) << c.text;
}

TEST(StrToFloatMibo, MinusCountsOnlyFirst) {
  // Only a leading minus is kept and later ones are dropped, so "5-3" reads as 53 and "1E-2" as
  // 1E2.
  EXPECT_DOUBLE_EQ(StrToFloatMibo("5-3"), 53);
  EXPECT_DOUBLE_EQ(StrToFloatMibo("1E-2"), 1e2);
}

TEST(StrToFloatMibo, RaisesWithFilteredText) {
  // The message quotes the text after filtering: letters other than E and blanks are gone and '.'
  // became ',', so "1.2.3 mm" is reported as "1,2,3".
  const char* bad[][2] = {{"1,2,3", "'1,2,3' is not a valid floating point value"},
                          {"E", "'E' is not a valid floating point value"},
                          {"1.2.3 mm", "'1,2,3' is not a valid floating point value"},
                          {"-E5", "'-E5' is not a valid floating point value"}};
  for (const auto& b : bad) {
    try {
      StrToFloatMibo(b[0]);
      ADD_FAILURE() << "no error for " << b[0];
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), b[1]);
    }
  }
}

TEST(StrToFloatMibo, PointDecimalFormatTurnsCommas) {
  NumberFormat dot{'.', ','};
  // With ',' as thousands separator the comma is dropped, so "12,5" reads 125.
  EXPECT_DOUBLE_EQ(StrToFloatMibo("12,5", dot), 125);  // ',' is the thousands separator here
  EXPECT_DOUBLE_EQ(StrToFloatMibo("12.5", dot), 12.5);
}

TEST(StrToIntMibo, LenientReading) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"-30", -30}, {"4.99", 4}, {"", 0}, {"x", 0}, {"12.7", 12}, {"Typ 3", 3}, {"12,7", 127}};
  for (const auto& c : cases) EXPECT_EQ(StrToIntMibo(c.text), c.expected) << c.text;
}

TEST(StrToIntMibo, RaisesForMisplacedMinusAndOverflow) {
  // A minus anywhere but the front, or a value beyond int, throws; a lone "-" throws here although
  // StrToFloatMibo reads it as 0.
  for (const char* text : {"-5-", "1-2", "-", "99999999999"}) EXPECT_THROW(StrToIntMibo(text), ConversionError) << text;
  try {
    // The letters are filtered out first, so the message quotes only "-5-".
    StrToIntMibo("a-5-b");
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'-5-' is not a valid integer value");
  }
}

TEST(TryParseInt, StrictDecimal) {
  std::int64_t v = 0;
  EXPECT_TRUE(TryParseInt("-90", v));
  EXPECT_EQ(v, -90);
  // Blanks, separators and letters that the lenient readers skip make TryParseInt fail.
  for (const char* bad : {"", "-", "--5", "1,5", "12a", " 1"}) EXPECT_FALSE(TryParseInt(bad, v)) << bad;
}

TEST(FormatNumbers, FixedAndGeneral) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, and -0.4 prints
  // without a sign.
  EXPECT_EQ(FormatFixed0(2.5), "2");
  EXPECT_EQ(FormatFixed0(3.5), "4");
  EXPECT_EQ(FormatFixed0(-2.5), "-2");
  EXPECT_EQ(FormatFixed0(-0.4), "0");
  EXPECT_EQ(FormatFixed0(1234.6), "1235");
  EXPECT_EQ(FormatFixed(1.5, 2), "1,50");
  // Three significant digits with trailing zeros dropped; 12345 needs an exponent and becomes
  // "1,23E4".
  EXPECT_EQ(FormatGeneral(1.25, 3), "1,25");
  EXPECT_EQ(FormatGeneral(1.5625, 3), "1,56");
  EXPECT_EQ(FormatGeneral(1.0, 3), "1");
  EXPECT_EQ(FormatGeneral(0.999999, 3), "1");
  EXPECT_EQ(FormatGeneral(12345, 3), "1,23E4");
  EXPECT_EQ(FormatGeneral(0.5, 3), "0,5");
}

}  // namespace
}  // namespace ravovev
