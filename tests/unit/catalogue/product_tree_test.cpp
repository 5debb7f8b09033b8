/*
 * Builds product trees from indented text lines, and loads them through CatalogueStores, which
 * holds the tree, catalogue and symbol library for one language. Each node's icon index comes from
 * the catalogue's icon number for that text, minus one. ReloadForLanguage swaps the contents in
 * place, so references into the stores stay valid and the selection is cleared. A reload that
 * fails on a missing file throws and leaves the earlier language loaded.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue_files.h"
#include "catalogue/catalogue_stores.h"
#include "catalogue/product_tree.h"
#include "catalogue_fixture.h"
#include "test_support.h"

namespace ravovev {
namespace {

TEST(ProductTree, DepthOfLeadingTabsAndBlanksGivesTheParent) {
  // Nine input lines give seven nodes, because "" and the whitespace-only "\t " are dropped.
  // Leading tabs and blanks count alike (" B" is level 1), and trailing blanks stay in the text
  // ("C  ").
  ProductTree tree = ProductTree::FromLines({"Root", "\tA", "\t\tA1", " B", "\t\t\tDeep", "", "\t ", "Second root",
                                             "\tC  "});
  struct Expected {
    const char* text;
    int level;
    int parent;
  } expected[] = {
      {"Root", 0, -1}, {"A", 1, 0}, {"A1", 2, 1}, {"B", 1, 0},
      {"Deep", 2, 3},  // two levels deeper than "B": hangs under the nearest less deep line
      {"Second root", 0, -1}, {"C  ", 1, 5},
  };
  ASSERT_EQ(tree.Size(), std::size(expected));
  for (std::size_t i = 0; i < tree.Size(); ++i) {
    EXPECT_EQ(tree.Nodes()[i].text, expected[i].text) << i;
    EXPECT_EQ(tree.Nodes()[i].level, expected[i].level) << i;
    EXPECT_EQ(tree.Nodes()[i].parent, expected[i].parent) << i;
  }
}

TEST(ProductTree, LoadsTheTreeOfTheLanguageWithIcons) {
  struct Case {
    int language;
    std::vector<std::string> texts;
  } cases[] = {
      {0, {test::kRootGerman, test::kQzGerman, test::kValveGerman, test::kPlugGerman, test::kCapGerman}},
      {1, {"NURO\xAE plus system", test::kQzEnglish, test::kValveEnglish, "Socket plug", "End cap"}},
  };
  for (const auto& c : cases) {
    CatalogueStores stores(test::CatalogueProgramDir(), c.language);
    const auto& nodes = stores.Tree().Nodes();
    std::vector<std::string> texts;
    std::vector<int> icons, parents;
    for (const auto& node : nodes) {
      texts.push_back(node.text);
      icons.push_back(node.icon_index);
      parents.push_back(node.parent);
    }
    EXPECT_EQ(texts, c.texts) << c.language;
    // Root: no definition (35 - 1); QZ 20; valve without "iconnum"; plug 5; cap 7.
    EXPECT_EQ(icons, (std::vector<int>{34, 19, 34, 4, 6})) << c.language;
    EXPECT_EQ(parents, (std::vector<int>{-1, 0, 0, 0, 0})) << c.language;
    // A freshly loaded tree has no selection.
    EXPECT_FALSE(stores.Tree().Selected().has_value());
  }
}

TEST(ProductTree, SelectionAndLanguageReload) {
  CatalogueStores stores(test::CatalogueProgramDir(), 0);
  ProductTree& tree = stores.Tree();
  const Catalogue* catalogue = &stores.Elements();
  tree.Select(2);
  EXPECT_EQ(tree.SelectedText(), test::kValveGerman);
  // An out-of-range index clears the selection instead of keeping the old one, and SelectedText
  // then gives "".
  tree.Select(99);
  EXPECT_FALSE(tree.Selected().has_value());
  EXPECT_EQ(tree.SelectedText(), "");

  tree.Select(1);
  stores.ReloadForLanguage(1);
  EXPECT_EQ(&stores.Tree(), &tree);  // references held elsewhere stay valid
  EXPECT_EQ(&stores.Elements(), catalogue);
  EXPECT_FALSE(tree.Selected().has_value());
  EXPECT_EQ(tree.Nodes()[1].text, test::kQzEnglish);
  EXPECT_EQ(tree.Nodes()[1].icon_index, 19);
  // The symbol library is read again as part of the reload.
  EXPECT_EQ(stores.Library().BlockIndex().size(), 9u);
}

TEST(ProductTree, AMissingResourceLeavesTheStoresAsTheyWere) {
  auto dir = test::MakeScratchDir("tree-missing");
  std::filesystem::copy(test::CatalogueProgramDir() + "resources", dir / "resources",
                        std::filesystem::copy_options::recursive);
  CatalogueStores stores(dir.string(), 0);
  // The English tree file is removed only after the German stores have loaded, so only the reload
  // can fail.
  std::filesystem::remove(dir / "resources/catalogue/TREEEN.txt");
  EXPECT_THROW(stores.ReloadForLanguage(1), CatalogueLoadError);
  EXPECT_EQ(stores.Tree().Nodes()[1].text, test::kQzGerman);
  // The catalogue keeps its 67 lines too, not just the tree, so nothing is replaced when one file
  // of the new language is missing.
  EXPECT_EQ(stores.Elements().lbNuro().size(), 67u);
}

}  // namespace
}  // namespace ravovev
