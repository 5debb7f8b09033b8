/*
 * Checks the catalogue lookups against the shared test catalogue, and against small catalogues
 * built from literal line lists where an edge case needs exact lines. FindSection gives a
 * zero-based line index into lbNuro(). Definition, TypeRows and PreviewPicture then take that
 * index as their start. IconNumber, ResolveTypeRow and TenderTextFile take a name and find its
 * section themselves, falling back to 35, no value or std::nullopt when nothing is found. The last
 * test checks that a catalogue with LF line ends loads the same lines, and that a missing
 * SUMGE.txt throws CatalogueLoadError with the full path in its message.
 */
#include <gtest/gtest.h>

#include <optional>

#include "catalogue/catalogue_files.h"
#include "catalogue/element_catalogue.h"
#include "catalogue_fixture.h"
#include "test_support.h"
#include "util/separated_text.h"

namespace ravovev {
namespace {

using test::CatalogueProgramDir;

// The function-local static loads the catalogue on first use and every test shares it read-only.
// If loading throws, the exception reaches the first test that asked, and the next call tries to
// load again.
const Catalogue& Fixture() {
  static const Catalogue catalogue = Catalogue::LoadFromProgramDir(CatalogueProgramDir());
  return catalogue;
}

// Indices are zero-based positions in lbNuro(). The match is a plain case-sensitive substring
// search, so the first line containing the text wins even when it is not a "name;" line.
TEST(ElementCatalogue, FindSectionFindsTheFirstLineContainingTheName) {
  struct Case {
    std::string name;
    std::optional<std::size_t> line;
  } cases[] = {
      {test::kQzGerman, 2},
      {test::kQzEnglish, 3},
      {test::kValveGerman, 17},
      {"Schieber MU/SP", 19},      // case-sensitive: not inside "Absperrschieber MU/SP"
      {"nuroqz", 1},               // any line, the opening line included
      {"name;", 2},
      {test::kCapGerman, 61},
      {test::kRootGerman, std::nullopt},
      {"", std::nullopt},
      {"iconnum;7", std::nullopt},  // occurs only on the catalogue's last line
      {"endkappe", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixture().FindSection(c.name), c.line) << c.name;
}

TEST(ElementCatalogue, DefinitionEndsBeforeTxtendOrAtTheCatalogueEnd) {
  // The size of the whole line list is needed to predict how long the unclosed last definition is.
  const auto& lines = Fixture().lbNuro();
  auto qz = Fixture().Definition(2);
  // Twelve lines starting at index 2 cover indices 2 to 13, so the closing line is at index 14 and
  // is not included.
  ASSERT_EQ(qz.size(), 12u);
  EXPECT_EQ(qz.front(), "name;" + test::kQzGerman);
  EXPECT_EQ(qz.back(), "ausen;Aus-QZ-piece_en.rtf");

  // The last definition has no closing line: the scan stops at the catalogue's end.
  auto cap = Fixture().Definition(61);
  // With the fixture's 67 lines, this is 67 - 61 = 6 lines, indices 61 to 66.
  ASSERT_EQ(cap.size(), lines.size() - 61);
  EXPECT_EQ(cap.back(), "iconnum;7");

  // A start one past the last line yields an empty definition rather than an error.
  EXPECT_TRUE(Fixture().Definition(lines.size()).empty());

  // A closing line anywhere in a line ends the definition; the start line always belongs.
  Catalogue small({"a.txtend", "name;X", "x.txtend;", "after"});
  // Start "a.txtend" is kept although it holds the closing text, then "name;X" follows, and
  // "x.txtend;" stops the scan: 2 lines.
  EXPECT_EQ(small.Definition(0).size(), 2u);
  // Starting on "x.txtend;" keeps it, then "after" runs to the catalogue's end: 2 lines.
  EXPECT_EQ(small.Definition(2).size(), 2u);
}

// 35 is the result both when the definition has no "iconnum" line and when the name finds no
// section at all (root node, empty name).
TEST(ElementCatalogue, IconNumberIsTheLastIconnumOfTheDefinitionOr35) {
  struct Case {
    std::string name;
    int icon;
  } cases[] = {
      {test::kQzGerman, 20},
      {test::kQzEnglish, 20},
      {test::kValveGerman, 35},  // no "iconnum" line
      {test::kPlugGerman, 5},    // two lines: the last wins
      {test::kCapGerman, 7},     // unclosed definition read to the end
      {test::kRootGerman, 35},
      {"", 35},
  };
  for (const auto& c : cases) EXPECT_EQ(Fixture().IconNumber(c.name), c.icon) << c.name;
}

// Language 0 reads "typ;" rows and language 1 reads "entyp;" rows. GetField counts fields from 1,
// so field 3 is the DN and field 4 the actuator.
TEST(ElementCatalogue, TypeRowsOfTheActiveLanguageOnly) {
  struct Case {
    std::size_t start;
    int language;
    std::vector<std::string> dn_and_actuator;
  } cases[] = {
      {2, 0, {"80|0", "100/80|0"}},  // "*typ" rows are never offered
      {3, 1, {"80|0", "100/80|0"}},
      {17, 0, {"80|0", "80|Einbaugarnitur 1,0 m", "100|0", "100/100(DA125)|0", "100|Einbaugarnitur 1,0 m lang"}},
      {18, 1,
       {"80|0", "80|extension spindle 1.0 m", "100|0", "100/100(DA125)|0", "100|extension spindle 1.0 m long"}},
      {55, 0, {}},  // names and tender texts only
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const std::string& row : Fixture().TypeRows(c.start, c.language)) {
      // rfind with position 0 is a starts-with test: every returned row must begin with the
      // language's prefix.
      EXPECT_EQ(row.rfind(c.language == 0 ? "typ;" : "entyp;", 0), 0u) << row;
      got.push_back(GetField(row, ';', 3) + "|" + GetField(row, ';', 4));
    }
    EXPECT_EQ(got, c.dn_and_actuator) << c.start;
  }
}

// The symbol file name is built from field 6 of the matching row, then the view's code from
// ViewCode, then ".dxf". An empty view adds no code, as in "qz-080.dxf". Field 9 holds the
// connection point list that the resolved row carries.
TEST(ElementCatalogue, ResolveTypeRowGivesTheRowAndTheSymbolFileName) {
  struct Case {
    std::string name, pn, dn, actuator, view;
    int language;
    std::string symbol;  // empty: no type row
    std::string points;
  } cases[] = {
      {test::kQzGerman, "16", "80", "0", "Vorderansicht", 0, "qz-080f.dxf", "1/80/150/0|2/80/-150/0"},
      {test::kQzGerman, "16", "100/80", "0", "Vorderansicht", 0, "qz-100080f.dxf", "1/100/160/0|2/80/-150/0"},
      {test::kQzEnglish, "16", "80", "0", "Vorderansicht", 1, "qz-080f.dxf", "1/80/150/0|2/80/-150/0"},
      {test::kQzGerman, "16", "80", "0", "Draufsicht", 0, "qz-080t.dxf", "1/80/150/0|2/80/-150/0"},
      {test::kQzGerman, "16", "80", "0", "Seitenansicht links", 0, "qz-080l.dxf", "1/80/150/0|2/80/-150/0"},
      {test::kQzGerman, "16", "80", "0", "", 0, "qz-080.dxf", "1/80/150/0|2/80/-150/0"},
      // A switched-off row is never resolved, even though its text holds "typ;16;125;0".
      {test::kQzGerman, "16", "125", "0", "Vorderansicht", 0, "", ""},
      // The actuator is compared whole: "... 1,0 m" is not the row "... 1,0 m lang".
      {test::kValveGerman, "16", "100", "Einbaugarnitur 1,0 m", "Vorderansicht", 0, "", ""},
      {test::kValveGerman, "16", "100", "Einbaugarnitur 1,0 m lang", "Vorderansicht", 0, "gero-ms-100elf.dxf",
       "1/100/-160/0|2/100/160/0"},
      {test::kValveEnglish, "16", "80", "extension spindle 1.0 m", "Vorderansicht", 1, "gero-ms-080ef.dxf",
       "1/80/-150/0|2/80/150/0"},
      {test::kValveEnglish, "16", "80", "Einbaugarnitur 1,0 m", "Vorderansicht", 1, "", ""},
      {test::kPlugGerman, "16", "80", "0", "Vorderansicht", 0, "stopfen-080f.dxf", ""},  // 8-field row
      {test::kQzGerman, "10", "80", "0", "Vorderansicht", 0, "", ""},
      {test::kRootGerman, "16", "80", "0", "Vorderansicht", 0, "", ""},
  };
  for (const auto& c : cases) {
    auto resolved = Fixture().ResolveTypeRow(c.name, c.pn, c.dn, c.actuator, c.view, c.language);
    SCOPED_TRACE(c.name + " " + c.dn + " " + c.actuator);
    if (c.symbol.empty()) {
      EXPECT_FALSE(resolved.has_value());
      continue;
    }
    ASSERT_TRUE(resolved.has_value());
    EXPECT_EQ(resolved->symbol_file_name, c.symbol);
    // Field 1 confirms the row came from the language's own list.
    EXPECT_EQ(GetField(resolved->type_row, ';', 1), c.language == 0 ? "typ" : "entyp");
    EXPECT_EQ(GetField(resolved->type_row, ';', 9), c.points);
  }
}

// Both "first" and "second" match PN 16, DN 80 and actuator 0. The later one wins, so the symbol
// is "second" + "f" + ".dxf". The row after "a.txtend;" lies outside the definition and is never
// seen.
TEST(ElementCatalogue, ResolveTypeRowTakesTheLastEqualRow) {
  Catalogue catalogue({"a.txt;", "name;A", "typ;16;80;0;0;first;g;f;1/80/1/0", "typ;16;80;0;0;second;g;f;1/80/2/0",
                       "a.txtend;", "typ;16;80;0;0;outside;g;f;"});
  auto resolved = catalogue.ResolveTypeRow("name;A", "16", "80", "0", "Vorderansicht", 0);
  ASSERT_TRUE(resolved.has_value());
  EXPECT_EQ(resolved->symbol_file_name, "secondf.dxf");
}

// The lookup key is the actuator together with the whole block file name. The result is field 9 of
// the row, or "" when no row matches or the row has no ninth field.
TEST(ElementCatalogue, StoredElementPointsByActuatorAndBlockName) {
  struct Case {
    std::string typ, dxf_name, points;
  } cases[] = {
      {"", "qz-080f.dxf", "1/80/150/0|2/80/-150/0"},
      {"0", "qz-100080f.dxf", "1/100/160/0|2/80/-150/0"},
      {"Einbaugarnitur 1,0 m", "gero-ms-080ef.dxf", "1/80/-150/0|2/80/150/0"},
      {"extension spindle 1.0 m", "gero-ms-080ef.dxf", "1/80/-150/0|2/80/150/0"},
      {"", "gero-ms-080ef.dxf", ""},      // the actuator belongs to the key
      {"", "stopfen-150f.dxf", ""},       // a DN text in field 5 is never found
      {"", "stopfen-080f.dxf", ""},       // a row of 8 fields has no point list
      {"", "stopfen-050f.dxf", "1/50/0/0"},
      {"", "qz-08f.dxf", ""},             // whole block names only, no prefixes
      {"", "f.dx", ""},
      {"", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fixture().StoredElementPoints(c.typ, c.dxf_name), c.points) << c.typ << " " << c.dxf_name;

  // A row on the catalogue's last line is not found.
  Catalogue last_line({"name;A", "typ;16;80;0;0;blk;g;f;1/80/0/0"});
  // Only one row, on the last line: the scan does not reach it.
  EXPECT_EQ(last_line.StoredElementPoints("", "blkf.dxf"), "");
  Catalogue before_last({"name;A", "typ;16;80;0;0;blk;g;f;1/80/0/0", ""});
  // Adding an empty last line puts the row before the end, and it is found.
  EXPECT_EQ(before_last.StoredElementPoints("", "blkf.dxf"), "1/80/0/0");
}

// The start index picks the definition; the value of its last "dxffront0" line is returned, and ""
// when there is none.
TEST(ElementCatalogue, PreviewPictureIsTheLastDxffront0) {
  EXPECT_EQ(Fixture().PreviewPicture(2), "qz-front.jpg");
  EXPECT_EQ(Fixture().PreviewPicture(17), "gero-front.jpg");  // not the "dxffront1" picture
  EXPECT_EQ(Fixture().PreviewPicture(39), "gero-front.jpg");  // two lines: the last wins
  EXPECT_EQ(Fixture().PreviewPicture(55), "");
}

// The name is matched in upper case, so "gks-dichtung" finds "GKS-Dichtung". std::nullopt means no
// section was found. An empty string means a section was found but has no tender-text line for
// that language and variant.
TEST(ElementCatalogue, TenderTextFileByUpperCaseNameLanguageAndVariant) {
  struct Case {
    std::string name, variant;
    int language;
    std::optional<std::string> file;
  } cases[] = {
      {"GKS-Dichtung", "", 0, "Aus-GKS_de.rtf"},
      {"gks-dichtung", "", 1, "Aus-GKS_en.rtf"},
      {test::kValveGerman, "", 0, "Aus-Schieber_de.rtf"},
      {test::kValveGerman, "Einbaugarnitur 1,0 m", 0, "Aus-Schieber-EBG_de.rtf"},
      {test::kValveGerman, "Einbaugarnitur 1,0 m", 1, "Aus-Valve_en.rtf"},
      {test::kCapGerman, "", 0, ""},  // a definition without tender-text lines
      {"Unbekannt", "", 0, std::nullopt},
      {"iconnum;7", "", 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Fixture().TenderTextFile(c.name, c.variant, c.language), c.file) << c.name << " " << c.variant;
}

// Only the four exact German view names give a code. English names, other capitalisation and empty
// text all give "".
TEST(ElementCatalogue, ViewCodeOfTheGermanViewNames) {
  struct Case {
    const char* view;
    const char* code;
  } cases[] = {{"Vorderansicht", "f"},        {"Draufsicht", "t"}, {"Seitenansicht links", "l"},
               {"Seitenansicht rechts", "r"}, {"Front view", ""},  {"vorderansicht", ""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ViewCode(c.view), c.code) << c.view;
}

TEST(ElementCatalogue, LoadingAcceptsLfLineEndsAndReportsAMissingFile) {
  auto dir = test::MakeScratchDir("catalogue-lf");
  std::filesystem::create_directories(dir / "resources/catalogue");
  // The fixture file is read raw so that its CR bytes can be stripped below.
  std::string bytes = test::ReadBytes(CatalogueProgramDir() + "resources/catalogue/SUMGE.txt");
  std::string lf;
  for (char ch : bytes)
    if (ch != '\r') lf += ch;
  test::WriteBytes(dir / "resources/catalogue/SUMGE.txt", lf);
  // Equal line lists show that the loader drops a trailing CR, so CRLF and LF files give the same
  // lines.
  EXPECT_EQ(Catalogue::LoadFromProgramDir(dir.string()).lbNuro(), Fixture().lbNuro());

  auto empty = test::MakeScratchDir("catalogue-missing");
  try {
    Catalogue::LoadFromProgramDir(empty.string());
    FAIL() << "no error for a missing catalogue";
  } catch (const CatalogueLoadError& error) {
    // The message joins the program directory with "/resources/catalogue/SUMGE.txt", so it shows
    // the full path that was tried.
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"" + empty.string() + "/resources/catalogue/SUMGE.txt\".");
  }
}

}  // namespace
}  // namespace ravovev
