/*
 * Checks the joint-pair rules directly: JointGasketKey maps two kinds read in order to a gasket
 * key or nullptr, JoinsByPairList also needs the DNs' first words to agree, SortNumber picks a
 * catalogue line, and the shipped language table yields German and English gasket texts.
 */
#include <gtest/gtest.h>

#include "i18n/language_table.h"
#include "junction/joint_pairs.h"

namespace ravovev {
namespace {

// "MST"+"OPPEHD" is found as "MSTOPPEHD", while "M"+"STOPPEH" and lower-case kinds find nothing;
// "F"+"F" yields the empty key, not nullptr.
TEST(JointPairs, KindsReadInOrderGiveTheGasketKey) {
  struct Case {
    const char* first;
    const char* second;
    const char* key;  // nullptr: no joint
  } cases[] = {
      {"M", "S", "@Tyton"},       {"S", "M", "@Tyton"},        {"B", "G", "@Tyton"},   {"G", "B", "@Tyton"},
      {"G", "G", "@Tyton"},       {"M", "G", "@Tyton"},        {"G", "M", "@Tyton"},   {"M", "STOPGUSS", "@Tyton"},
      {"STOPGUSS", "M", "@Tyton"}, {"M", "P", "@GKS"},          {"P", "M", "@GKS"},     {"M", "STOPPVC", "@GKS"},
      {"STOPPVC", "M", "@GKS"},   {"M", "STOPPEHD", "@GKSEdel"}, {"STOPPEHD", "M", "@GKSEdel"},
      {"F", "F", ""},
      // Only the joined text counts.
      {"MST", "OPPEHD", "@GKSEdel"}, {"MS", "", "@Tyton"},   {"", "FF", ""},
      {"M", "M", nullptr},        {"S", "S", nullptr},         {"M", "H", nullptr},   {"H", "M", nullptr},
      {"B", "B", nullptr},        {"M", "B", nullptr},         {"C", "C", nullptr},   {"ms", "", nullptr},
      {"M", "", nullptr},         {"", "", nullptr},           {"M", "STOPPEH", nullptr},
  };
  for (const auto& c : cases) {
    const char* key = JointGasketKey(c.first, c.second);
    const std::string what = std::string(c.first) + "+" + c.second;
    if (c.key == nullptr) {
      EXPECT_EQ(key, nullptr) << what;
    } else {
      ASSERT_NE(key, nullptr) << what;
      EXPECT_STREQ(key, c.key) << what;
    }
  }
}

// Words split at blanks and compare case-sensitively: " 100" starts with an empty word and differs
// from "100", while "" and " x" both start with one and join; "M" on "M" never joins.
TEST(JointPairs, PointDnsCompareByTheirFirstWords) {
  struct Case {
    const char* a;
    const char* b;
    bool joined;
  } cases[] = {
      {"100", "100", true},
      {"100(DA125)", "100(DA125) PE-HD", true},
      {"100(DA125) alt", "100(DA125) neu", true},
      {"100", "100(DA125)", false},
      {"100(da125)", "100(DA125)", false},
      {" 100", "100", false},
      {"", " x", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinsByPairList("M", c.a, "S", c.b), c.joined) << c.a << " / " << c.b;
    EXPECT_FALSE(JoinsByPairList("M", c.a, "M", c.b)) << c.a << " / " << c.b;
  }
}

TEST(SortNumber, LastCatalogueLineHoldingTheNameOrFixedNumbers) {
  const std::vector<std::string> lines = {"bogen.txt;", "name;Bogen", "name;Bend", "typ;Bogen 90",
                                          "bogen.txtend;", "name;NURO PEi-Stueck"};
  struct Case {
    const char* name;
    int expected;
  } cases[] = {
      {"Bogen", 3},          {"Bend", 2},          {"bogen", 4},  {"Schieber", 1000},
      {"NURO PEi-Stueck", 1010}, {"PEi", 1010},    {"pei", 1000}, {"", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(SortNumber(c.name, lines), c.expected) << c.name;
  EXPECT_EQ(SortNumber("", {}), 1000);
}

// Column 0 of the frmLists table gives the German texts, column 1 the English; ForKey maps the
// empty key to an empty text.
TEST(GasketTexts, ShippedTableInBothLanguages) {
  const std::vector<std::string> words =
      LoadLanguageTable(LanguageTablePath(RAVOVEV_SOURCE_DIR, "frmLists"));
  const GasketTexts german = GasketTextsOfTable(words, 0);
  EXPECT_EQ(german.tyton, "Tyton-Dichtung");
  EXPECT_EQ(german.gks, "GKS-Dichtung");
  EXPECT_EQ(german.gks_edel, "GKS-Dichtung + Edelstahlst\xFCtzh\xFClse");
  const GasketTexts english = GasketTextsOfTable(words, 1);
  EXPECT_EQ(english.tyton, "Tyton sealing");
  EXPECT_EQ(english.gks, "GKS sealing");
  EXPECT_EQ(english.gks_edel, "GKS Sealing  + Supporting sleeve");
  EXPECT_EQ(english.ForKey("@GKSEdel"), english.gks_edel);
  EXPECT_EQ(english.ForKey(""), "");
}

}  // namespace
}  // namespace ravovev
