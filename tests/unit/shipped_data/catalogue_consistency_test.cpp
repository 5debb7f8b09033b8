// Consistency of the shipped element catalogue, symbol library and product trees: every
// look-up the program performs on them must land where the data means it to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "shipped_files.h"
#include "util/codepage.h"
#include "util/numbers.h"
#include "util/separated_text.h"

namespace ravovev::shipped {
namespace {

// The members are built in declaration order, so definitions and blocks are parsed from lines
// already read above them.
struct Shipped {
  std::vector<std::string> catalogue = Lines("resources/catalogue/SUMGE.txt");
  std::vector<std::string> library = Lines("resources/catalogue/DXFS.txt");
  std::vector<Definition> definitions = Definitions(catalogue);
  std::map<std::string, Block> blocks = Blocks(library);
};

const Shipped& Data() {
  // Loaded on first use and shared by every test, so the files are read once.
  static const Shipped data;
  return data;
}

// The starred keywords count as type rows too; the pairing test checks that a star appears on both
// the German and the English row or on neither.
bool IsTypeRow(const std::string& keyword) {
  return keyword == "typ" || keyword == "entyp" || keyword == "*typ" || keyword == "*entyp";
}

// The diameters a DN label names: '150/150(DA180)' -> {150, 150}.
std::vector<std::string> LabelDiameters(const std::string& label) {
  std::vector<std::string> dns;
  // Each '/' field is cut at '(' and trimmed: "100(DA125)" gives {"100"}.
  for (int i = 1; i <= FieldCount(label, '/'); ++i) dns.push_back(TrimSpaces(TextBefore("(", GetField(label, '/', i))));
  return dns;
}

// The unordered kind pairs that snap together.
bool Fits(const std::string& a, const std::string& b) {
  static const std::set<std::pair<std::string, std::string>> kPairs = {
      {"M", "S"}, {"F", "F"}, {"M", "P"}, {"M", "G"}, {"M", "STOPPEHD"}, {"M", "STOPPVC"}, {"M", "STOPGUSS"},
      {"B", "G"}, {"G", "G"}};
  // Each pair is stored once, so both orders are looked up.
  return kPairs.count({a, b}) > 0 || kPairs.count({b, a}) > 0;
}

TEST(ShippedCatalogue, TreeLinesFindTheirDefinitionInTheirLanguage) {
  struct Case {
    const char* tree;
    int name_index;      // 0 German name line, 1 English
    const char* keyword; // type rows offered in that language
  } cases[] = {{"resources/catalogue/TREE.txt", 0, "typ"}, {"resources/catalogue/TREEEN.txt", 1, "entyp"}};
  const auto& data = Data();
  for (const auto& c : cases) {
    auto tree = Lines(c.tree);
    ASSERT_GE(tree.size(), 2u) << c.tree;
    EXPECT_TRUE(tree[0][0] != '\t' && tree[0][0] != ' ') << "the root has depth 0";
    // FirstLineContaining gives -1 when no line contains the text. The root must not match, since
    // only the lines below it are definitions.
    EXPECT_EQ(FirstLineContaining(data.catalogue, tree[0]), -1) << "root text found in the catalogue: " << tree[0];
    std::set<std::string> seen;
    for (size_t i = 1; i < tree.size(); ++i) {
      ASSERT_EQ(tree[i][0], '\t') << c.tree << " line " << i;
      std::string text = tree[i].substr(1);
      ASSERT_FALSE(text.empty());
      EXPECT_TRUE(seen.insert(text).second) << "tree text twice: " << text;
      int hit = FirstLineContaining(data.catalogue, text);
      ASSERT_GE(hit, 0) << "no definition for tree text " << text;
      auto def = std::find_if(data.definitions.begin(), data.definitions.end(),
                              [&](const Definition& d) { return d.first <= hit && hit <= d.last; });
      ASSERT_NE(def, data.definitions.end()) << text;
      ASSERT_GE(def->names.size(), 2u) << text;
      EXPECT_EQ(def->names[c.name_index], text) << "the search lands in another definition";
      // The first hit of a tree text is a substring search. It must be the definition's name line:
      // German at first + 1, English at first + 2. An earlier line containing the text would open
      // the wrong definition.
      EXPECT_EQ(hit, def->first + 1 + c.name_index) << "the search must land on the name line: " << text;
      EXPECT_FALSE(def->Rows(c.keyword).empty()) << text << " offers no " << c.keyword << " rows";
    }
  }
}

// Look-ups match substrings, so each name, compared in upper case, must occur in exactly one
// catalogue line, its own.
TEST(ShippedCatalogue, NoNameOccursInsideAnotherLineInEitherCase) {
  const auto& data = Data();
  std::vector<std::string> upper;
  for (const auto& line : data.catalogue) upper.push_back(UpperCase(line));
  for (const auto& def : data.definitions) {
    EXPECT_TRUE(def.names.size() == 2 || def.names.size() == 4 || def.names.size() == 6) << def.body[0];
    for (const auto& name : def.names) {
      std::string wanted = UpperCase(name);
      int own = 0;
      for (size_t i = 0; i < upper.size(); ++i)
        if (upper[i].find(wanted) != std::string::npos) ++own;
      EXPECT_EQ(own, 1) << "'" << name << "' occurs in " << own << " lines";
    }
  }
}

TEST(ShippedCatalogue, EveryTypeRowNamesAFrontViewBlockOfTheLibrary) {
  const auto& data = Data();
  for (const auto& def : data.definitions)
    for (const auto& line : def.body) {
      if (!IsTypeRow(GetField(line, ';', 1))) continue;
      // In a type row, field 8's first '|' part must be "f". Field 6 plus "f.dxf", upper-cased,
      // must be a block key in the library.
      EXPECT_EQ(GetField(GetField(line, ';', 8), '|', 1), "f") << line;
      std::string symbol = UpperCase(GetField(line, ';', 6) + "f.dxf");
      EXPECT_EQ(data.blocks.count(symbol), 1u) << "missing block " << symbol << " for " << line;
    }
}

// The block's drawn points must match field 9's listed points one by one, in order: number i + 1,
// DN, then x and y.
TEST(ShippedCatalogue, BlockPointsMatchTheTypeRowInNumberOrderDnAndPosition) {
  const auto& data = Data();
  for (const auto& def : data.definitions)
    for (const auto& line : def.body) {
      if (!IsTypeRow(GetField(line, ';', 1))) continue;
      auto block = data.blocks.find(UpperCase(GetField(line, ';', 6) + "f.dxf"));
      if (block == data.blocks.end()) continue;  // reported by the test above
      auto drawn = block->second.Points();
      auto listed = CataloguePoints(GetField(line, ';', 9));
      ASSERT_EQ(drawn.size(), listed.size()) << line;
      ASSERT_FALSE(drawn.empty()) << line;
      auto label_dns = LabelDiameters(GetField(line, ';', 3));
      for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(line + " point " + std::to_string(i + 1));
        EXPECT_EQ(listed[i].number, static_cast<int>(i) + 1);
        EXPECT_NE(drawn[i].kind, "E") << "layer word not recognised";
        std::string drawn_dn = TrimSpaces(TextBefore("(", drawn[i].dn));
        EXPECT_EQ(listed[i].dn, drawn_dn);
        // every point but an outlet (kind C of a smaller size) carries one of the label's diameters
        if (drawn[i].kind != "C") {
          EXPECT_NE(std::find(label_dns.begin(), label_dns.end(), drawn_dn), label_dns.end()) << drawn[i].dn;
        }
        EXPECT_EQ(listed[i].x, drawn[i].x);
        EXPECT_EQ(listed[i].y, drawn[i].y);
        // The block's origin is its reference point, so no connection point may lie there.
        EXPECT_FALSE(drawn[i].x == 0 && drawn[i].y == 0) << "reference point on a connection point";
        EXPECT_EQ(drawn[i].x, std::round(drawn[i].x)) << "connection points lie on whole millimetres";
        EXPECT_EQ(drawn[i].y, std::round(drawn[i].y));
      }
    }
}

// German and English type rows pair up by position. Each pair must agree on the star and on fields
// 2, 3 and 5 to 9. Field 4 must be "0" in both or in neither, and each row has nine fields.
TEST(ShippedCatalogue, GermanAndEnglishTypeRowsPairUp) {
  for (const auto& def : Data().definitions) {
    std::vector<std::string> german, english;
    for (const auto& line : def.body) {
      std::string key = GetField(line, ';', 1);
      if (key == "typ" || key == "*typ") german.push_back(line);
      if (key == "entyp" || key == "*entyp") english.push_back(line);
    }
    ASSERT_EQ(german.size(), english.size()) << def.body[0];
    for (size_t i = 0; i < german.size(); ++i) {
      const auto& de = german[i];
      const auto& en = english[i];
      EXPECT_EQ(GetField(de, ';', 1)[0] == '*', GetField(en, ';', 1)[0] == '*') << de << " / " << en;
      for (int f : {2, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(GetField(de, ';', f), GetField(en, ';', f)) << de << " / " << en;
      EXPECT_EQ(GetField(de, ';', 4) == "0", GetField(en, ';', 4) == "0") << de << " / " << en;
      EXPECT_EQ(FieldCount(de, ';'), 9) << de;
    }
  }
}

// The symbol name and point list the selection panel resolves for a row must be that
// row's, although the look-up only searches for "typ;PN;DN;variant" inside lines.
TEST(ShippedCatalogue, EveryActiveRowResolvesToItsOwnSymbolAndPoints) {
  for (const auto& def : Data().definitions)
    for (const std::string keyword : {"typ", "entyp"})
      for (const auto& row : def.Rows(keyword)) {
        // A "typ;" key also matches inside "entyp;" and "*typ;" lines. The last matching line in
        // the body wins, so every look-alike must carry the same symbol and points as the row.
        std::string key = keyword + ";" + GetField(row, ';', 2) + ";" + GetField(row, ';', 3) + ";" +
                          GetField(row, ';', 4);
        std::string resolved;
        for (const auto& line : def.body)
          if (line.find(key) != std::string::npos) resolved = line;
        EXPECT_EQ(GetField(resolved, ';', 6), GetField(row, ';', 6)) << key;
        EXPECT_EQ(GetField(resolved, ';', 9), GetField(row, ';', 9)) << key;
      }
}

// A stored element gets its catalogue points back through "variant;0;block" searched in
// the whole catalogue; the first hit must carry the element's own point list.
TEST(ShippedCatalogue, StoredElementsFindTheirCataloguePointsAgain) {
  const auto& data = Data();
  for (const auto& def : data.definitions)
    for (const auto& row : def.Rows("typ")) {
      // Field 5 is always "0" in a German row, so "variant;0;block" is fields 4 to 6 joined.
      EXPECT_EQ(GetField(row, ';', 5), "0") << row;
      std::string key = GetField(row, ';', 4) + ";0;" + GetField(row, ';', 6);
      // The search covers the whole catalogue, so the first hit may lie in another definition. It
      // only has to carry the same point list.
      int hit = FirstLineContaining(data.catalogue, key);
      ASSERT_GE(hit, 0) << key;
      EXPECT_EQ(GetField(data.catalogue[hit], ';', 9), GetField(row, ';', 9)) << key;
    }
}

TEST(ShippedLibrary, FormatOfEveryLineAndBlock) {
  const auto& data = Data();
  ASSERT_GE(data.library.size(), 3u);
  // The library starts with one empty line and ends with two.
  EXPECT_EQ(data.library.front(), "") << "the library starts with a separator line";
  EXPECT_EQ(data.library[data.library.size() - 1], "");
  EXPECT_EQ(data.library[data.library.size() - 2], "");
  for (const auto& [name, block] : data.blocks) {
    bool draws = false, active_point = false, switched_off = false;
    for (const auto& row : block.rows) {
      std::string kind = GetField(row, ';', 1);
      std::string layer = GetField(row, ';', 2);
      if (kind == "LINE" || kind == "ARC" || kind == "CIRCLE") {
        EXPECT_EQ(layer, "NUROEGY") << name << ": " << row;
        draws = true;
        // LINE and ARC rows have 8 fields and CIRCLE rows have 6. All fields from 3 on are numbers
        // written with '.' that StrToFloatMibo accepts.
        int fields = kind == "LINE" ? 8 : kind == "ARC" ? 8 : 6;
        EXPECT_EQ(FieldCount(row, ';'), fields) << name << ": " << row;
        for (int f = 3; f <= fields; ++f) {
          std::string v = GetField(row, ';', f);
          EXPECT_EQ(v.find(','), std::string::npos) << "numbers use '.': " << row;
          EXPECT_NO_THROW(StrToFloatMibo(v)) << row;
        }
      } else if (kind == "POINT" || kind == "ROINT") {
        // Point layers start with "NURO-", and their third '-' field starts with "DN".
        EXPECT_EQ(layer.rfind("NURO-", 0), 0u) << row;
        EXPECT_EQ(GetField(layer, '-', 3).rfind("DN", 0), 0u) << row;
        (kind == "POINT" ? active_point : switched_off) = true;
      } else {
        ADD_FAILURE() << "unknown entity row in " << name << ": " << row;
      }
    }
    EXPECT_TRUE(draws) << name << " draws nothing";
    if (switched_off) {
      EXPECT_TRUE(active_point) << name << ": a switched-off point needs an active one beside it";
    }
  }
}

// The rules of insertion and plausibility need particular parts: each row names a
// definition, a DN label and a point of that row.
TEST(ShippedCatalogue, PartsTheRulesNeedArePresent) {
  struct Case {
    const char* name;
    const char* dn_label;
    const char* kind;
    const char* point_dn;
  } cases[] = {
      {"NURO® GERO® 200 Absperrschieber MU/SP", "100/100(DA125)", "M", "100(DA125)"},
      {"NURO® GERO® 200 Absperrschieber MU/SP", "150/150(DA180)", "M", "150(DA180)"},
      {"NURO®stop Zugsicherung PE-HD", "100(DA125)", "STOPPEHD", "100(DA125)"},
      {"NURO®stop Zugsicherung PE-HD", "150(DA180)", "STOPPEHD", "150(DA180)"},
      {"Rohrende PE-HD", "100(DA125)", "STOPPEHD", "100(DA125)"},
      {"NURO® SM-Stück", "100(DA125)", "M", "100(DA125)"},
      {"NURO® SM-Stück", "150(DA180)", "M", "150(DA180)"},
      {"NURO® MMA-Stück", "100/80", "F", "80"},
      {"NURO® Unterflurhydrant", "80", "F", "80"},
      {"NURO® B-Stück", "100", "B", "100"},
      {"Rohrende Guss", "100", "G", "100"},
      {"Rohrende PVC", "100", "P", "100"},
      {"NURO®stop Zugsicherung PVC", "100", "STOPPVC", "100"},
      {"NURO®stop Zugsicherung Guss", "100", "STOPGUSS", "100"},
      {"NURO® TAV-Endkappe", "100", "C", "100"},
      {"NURO® PEi-Übergang", "100(DA125)", "H", "100(DA125)"},
  };
  const auto& data = Data();
  for (const auto& c : cases) {
    // The catalogue is code page 1252, so each name is converted before the substring search. The
    // test then takes the definition around the hit and its "typ" rows with the DN label, and
    // requires a point of the given kind and DN in one of those rows' blocks.
    const std::string name = Utf8ToCp1252(c.name);  // the catalogue is code page 1252
    SCOPED_TRACE(name + " " + c.dn_label);
    int hit = FirstLineContaining(data.catalogue, name);
    ASSERT_GE(hit, 0);
    auto def = std::find_if(data.definitions.begin(), data.definitions.end(),
                            [&](const Definition& d) { return d.first <= hit && hit <= d.last; });
    ASSERT_NE(def, data.definitions.end());
    bool found = false;
    for (const auto& row : def->Rows("typ")) {
      if (GetField(row, ';', 3) != c.dn_label) continue;
      auto block = data.blocks.find(UpperCase(GetField(row, ';', 6) + "f.dxf"));
      ASSERT_NE(block, data.blocks.end());
      for (const auto& p : block->second.Points()) found = found || (p.kind == c.kind && p.dn == c.point_dn);
    }
    EXPECT_TRUE(found) << "no " << c.kind << " point of DN " << c.point_dn;
  }
}

// The PE-HD gate valve's socket takes the pull lock of its DN, and the pull lock offers
// that point first, so the automatic insertion joins the pull lock's own end to it.
TEST(ShippedCatalogue, PullLockFitsTheSocketOfThePeGateValve) {
  const auto& data = Data();
  // Returns the block points of the row with the label, in the definition around the name, and an
  // empty list when there is none. EXPECT rather than ASSERT is used because ASSERT cannot appear
  // in a lambda returning a value. blocks.at throws if the block is missing.
  auto points_of = [&](const std::string& utf8_name, const std::string& label) {
    const std::string name = Utf8ToCp1252(utf8_name);
    int hit = FirstLineContaining(data.catalogue, name);
    EXPECT_GE(hit, 0) << name;
    for (const auto& def : data.definitions)
      if (def.first <= hit && hit <= def.last)
        for (const auto& row : def.Rows("typ"))
          if (GetField(row, ';', 3) == label) return data.blocks.at(UpperCase(GetField(row, ';', 6) + "f.dxf")).Points();
    return std::vector<Point>{};
  };
  struct Case {
    const char* valve_label;
    const char* lock_label;
  } cases[] = {{"100/100(DA125)", "100(DA125)"}, {"150/150(DA180)", "150(DA180)"}};
  for (const auto& c : cases) {
    auto valve = points_of("NURO® GERO® 200 Absperrschieber MU/SP", c.valve_label);
    auto lock = points_of("NURO®stop Zugsicherung PE-HD", c.lock_label);
    ASSERT_EQ(lock.size(), 2u) << c.lock_label;
    EXPECT_EQ(lock[0].kind, "STOPPEHD");
    EXPECT_EQ(lock[1].kind, "S");
    int fitting_sockets = 0;
    for (const auto& v : valve)
      if (Fits(v.kind, lock[0].kind) && UpperCase(v.dn) == UpperCase(lock[0].dn)) ++fitting_sockets;
    // Kind and DN must fit, with DN compared in upper case, and exactly one valve point may do so.
    // This gives the insertion a single target.
    EXPECT_EQ(fitting_sockets, 1) << c.valve_label;
    // a plain valve of the same DN has no socket the pull lock fits
    auto plain = points_of("NURO® GERO® 200 Absperrschieber MU/SP", GetField(c.valve_label, '/', 1));
    ASSERT_FALSE(plain.empty());
    for (const auto& v : plain) EXPECT_FALSE(Fits(v.kind, lock[0].kind) && UpperCase(v.dn) == UpperCase(lock[0].dn));
  }
}

}  // namespace
}  // namespace ravovev::shipped
