// The product tree: built from the catalogue's tree with its icons, fully expanded;
// choosing a node fills the selection panel; the search field filters the nodes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "catalogue/selection_panel.h"
#include "panels_support.h"
#include "product_tree_widget.h"
#include "qt_text.h"
#include "selection_panel_widget.h"
#include "text_filter.h"

namespace ravovev::gui {
namespace {

// The cases show the rules: a substring anywhere matches, case is ignored, "ue" and "ss" stand for
// the umlaut and sharp s in either direction, surrounding spaces are ignored and an empty query
// matches all. A spelled umlaut that is not in the text ("mueffen" against "Muffen") or a lone
// letter not present does not match.
TEST(TreeSearch, MatchesAnyPartWithoutCaseAndWithSpelledUmlauts) {
  struct Case {
    const char* text;
    const char* query;
    bool match;
  } cases[] = {
      {"NURO® MMA-Stück", "mma", true},
      {"NURO® MMA-Stück", "stück", true},
      {"NURO® MMA-Stück", "STUECK", true},
      {"NURO® Überflurhydrant", "ueberflur", true},
      {"NURO® Überflurhydrant", "überFLUR", true},
      {"Straße", "strasse", true},
      {"Rohrende PE-HD", "  pe-hd ", true},
      {"Rohrende PE-HD", "", true},
      {"Rohrende PE-HD", "Guss", false},
      {"NURO® Muffenkreuz", "mueffen", false},
      {"NURO® Flanschkreuz", "ä", false},
  };
  // Streams text and query so a failing row can be identified.
  for (const Case& c : cases)
    EXPECT_EQ(MatchesSearch(QString::fromUtf8(c.text), QString::fromUtf8(c.query)), c.match)
        << c.text << " / " << c.query;
}

class TreeTest : public PanelsTest {};

// Checks for a flat tree: node 0 is the single top-level item and node i+1 is its child i, so
// childCount + 1 must equal the node count.
TEST_F(TreeTest, ShowsEveryNodeExpandedWithItsIcon) {
  NewProject();
  QTreeWidget* view = tree->Tree();
  const auto& nodes = app->Stores().Tree().Nodes();
  ASSERT_EQ(view->topLevelItemCount(), 1);
  QTreeWidgetItem* root = view->topLevelItem(0);
  EXPECT_TRUE(root->isExpanded());
  ASSERT_EQ(static_cast<std::size_t>(root->childCount()) + 1, nodes.size());
  EXPECT_EQ(root->text(0), ToQString(nodes[0].text));
  for (int i = 0; i < root->childCount(); ++i) {
    EXPECT_EQ(root->child(i)->text(0), ToQString(nodes[static_cast<std::size_t>(i) + 1].text));
    EXPECT_FALSE(root->child(i)->icon(0).isNull()) << i;
  }
  // 32 x 32 icons and no root decoration: since the root stays expanded, no expander is drawn.
  EXPECT_EQ(view->iconSize(), QSize(32, 32));
  EXPECT_FALSE(view->rootIsDecorated());
  EXPECT_TRUE(view->isEnabled());
}

TEST_F(TreeTest, ChoosingANodeFillsTheDnListAndThePreview) {
  NewProject();
  // Looks up the node by its stored byte text; ASSERT_GT 0 proves it was found and is not the
  // root.
  const int node = NodeIndex("NURO\xAE GERO\xAE 200 Absperrschieber MU/SP");
  ASSERT_GT(node, 0);
  tree->SelectNode(node);
  const SelectionPanel& s = app->Selection();
  ASSERT_FALSE(s.cbxDN().items.empty());
  QComboBox* dn = selection->DnBox();
  ASSERT_EQ(dn->count(), static_cast<int>(s.cbxDN().items.size()));
  for (int i = 0; i < dn->count(); ++i) EXPECT_EQ(dn->itemText(i), ToQString(s.cbxDN().items[i]));
  // The first DN is preselected, which is why the preview and the Insert button are available at
  // once.
  EXPECT_EQ(dn->currentIndex(), 0);
  EXPECT_FALSE(selection->Preview()->pixmap().isNull());
  EXPECT_EQ(selection->Preview()->pixmap().size(), QSize(150, 150));
  EXPECT_TRUE(selection->InsertButton()->isEnabled());
  // This element has several variants for its first DN: the type list is offered.
  EXPECT_EQ(selection->TypeBox()->isVisibleTo(selection.get()), s.ActuatorVisible());

  // The root is no element: nothing to insert, no picture.
  tree->SelectNode(0);
  // Choosing the root clears the panel that the element filled before.
  EXPECT_FALSE(selection->InsertButton()->isEnabled());
  EXPECT_TRUE(selection->Preview()->pixmap().isNull());
  EXPECT_EQ(selection->DnBox()->count(), 0);
}

// Before NewProject no project exists, but rotation and mirror are still enabled so they can be
// set in advance.
TEST_F(TreeTest, TheTreeAndThePanelStayDisabledUntilAProjectExists) {
  EXPECT_FALSE(tree->Tree()->isEnabled());
  EXPECT_FALSE(selection->InsertButton()->isEnabled());
  EXPECT_FALSE(selection->DnBox()->isEnabled());
  EXPECT_TRUE(selection->RotationBox()->isEnabled());
  EXPECT_TRUE(selection->MirrorBox()->isEnabled());
}

// The expected list is built from the model: index 0 (the root) plus every node containing "stück"
// in any case, which the spelled query "stueck" must reach. The size check keeps the comparison
// from passing on a near-empty list.
TEST_F(TreeTest, SearchKeepsMatchesAndTheirParentsAndEscapeClearsIt) {
  NewProject();
  const auto& nodes = app->Stores().Tree().Nodes();
  tree->SetFilter(QStringLiteral("stueck"));
  std::vector<int> expected{0};
  for (std::size_t i = 1; i < nodes.size(); ++i)
    if (ToQString(nodes[i].text).contains(QString::fromUtf8("stück"), Qt::CaseInsensitive)) expected.push_back(static_cast<int>(i));
  ASSERT_GT(expected.size(), 5u);
  EXPECT_EQ(tree->VisibleNodes(), expected);

  // With no match, even the root is hidden and the list is empty.
  tree->SetFilter(QStringLiteral("no such part"));
  EXPECT_TRUE(tree->VisibleNodes().empty());

  // Expects 3 visible nodes: the two matches plus the root kept as their parent.
  tree->SetFilter(QStringLiteral("pe-hd"));
  EXPECT_EQ(tree->VisibleNodes().size(), 3u);  // the root, the pull lock and the pipe end
  // Escape in the search field clears it and restores every node.
  QTest::keyClick(tree->SearchField(), Qt::Key_Escape);
  EXPECT_TRUE(tree->SearchField()->text().isEmpty());
  EXPECT_EQ(tree->VisibleNodes().size(), nodes.size());
}

TEST_F(TreeTest, ALanguageSwitchRebuildsTheTreeWithoutSelection) {
  NewProject();
  tree->SelectNode(3);
  ASSERT_TRUE(tree->Tree()->currentItem());
  // SwitchLanguage is called on the core directly, so no widget emits coreChanged and the sync
  // must be explicit.
  Main().SwitchLanguage(1);
  SyncAll();
  // The rebuilt tree still maps child 0 to node 1 of the reloaded node list, and the earlier
  // choice of node 3 is gone.
  EXPECT_EQ(tree->Tree()->topLevelItem(0)->child(0)->text(0),
            ToQString(app->Stores().Tree().Nodes()[1].text));
  EXPECT_EQ(tree->Tree()->currentItem(), nullptr);
  EXPECT_EQ(selection->MirrorBox()->itemText(0), QStringLiteral("No"));
  EXPECT_EQ(tree->Tree()->accessibleName(), QStringLiteral("Product tree"));
}

}  // namespace
}  // namespace ravovev::gui
