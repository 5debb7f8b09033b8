// The junction editor inside the assembled application: it works on the Planner's own
// state and keeps the selection panel's open-DN list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_ui.h"
#include "app/application.h"
#include "test_support.h"
#include "util/separated_text.h"

namespace ravovev::test {
namespace {

// What an undo snapshot keeps of each element: name, DN, position and placement.
std::vector<std::string> Placements(const ElementTable& table) {
  // Each row becomes one string of its name, DN, position and placement joined by ';', so two
  // tables compare equal only when all four fields match row for row and in the same order.
  std::vector<std::string> out;
  for (const ElementRow& row : table.Rows()) out.push_back(row.name + ";" + row.dn + ";" + row.position + ";" + row.placement);
  return out;
}

struct OpenedProject {
  // ui is declared before app, so it is built before app takes it here; the project is a copy in a
  // scratch directory, so the fixture itself is never written.
  OpenedProject() : app(ui, RAVOVEV_PROGRAM_DIR, MakeScratchDir("application_editing_temp").string() + "/") {
    const std::string project = (MakeScratchDir("application_editing") / "leitung.nuro").string();
    WriteBytes(project, ReadBytes(Fixture("cli/two_junctions.nuro")));
    app.Start();
    // The open dialog takes its answer from this queue; it must be filled before Open(), or FakeUi
    // records an unexpected open dialog.
    ui.open_files.push_back(project);
    app.Main().Open();
  }
  // Selects the first tree node whose DN selector offers a DN of several parts.
  bool SelectNodeWithCompositeDn() {
    ProductTree& tree = app.Stores().Tree();
    // Node 0 is skipped; each later node is selected and then made the selection panel's element
    // before its DN choices are read.
    for (std::size_t i = 1; i < tree.Size(); ++i) {
      tree.Select(i);
      app.Selection().SelectElement();
      const ComboList& dn = app.Selection().cbxDN();
      for (int k = 0; k < static_cast<int>(dn.items.size()); ++k) {
        // DNs of a single part are passed over, so only a DN with at least two '/'-separated parts
        // is tried.
        if (FieldCount(dn.items[static_cast<std::size_t>(k)], '/') < 2) continue;
        app.Selection().ChooseDn(k);
        // The search stops at the first DN whose choice enables Insert; otherwise it tries the
        // next DN, then the next node, and returns false when none qualifies.
        if (app.Selection().InsertEnabled()) return true;
      }
    }
    return false;
  }
  FakeUi ui;
  Application app;
};

TEST(ApplicationEditing, BeginInsertAddsEachPartOfTheNewDnToTheOpenDnList) {
  OpenedProject p;
  ASSERT_TRUE(p.SelectNodeWithCompositeDn());
  const std::vector<std::string> before = p.app.Selection().cbxDNList();
  const std::string dn = p.app.Selection().cbxDN().Text();
  p.app.Edit([](JunctionEditor& e) { e.BeginInsert(); });

  ASSERT_TRUE(p.app.Main().InsertPending());
  const std::vector<std::string>& after = p.app.Selection().cbxDNList();
  // The expected list is the old one plus each part of the DN not already in it, in order. For
  // example, before {"A"} and DN "A/B/B" give {"A", "B"}.
  std::vector<std::string> expected = before;
  for (int i = 1; i <= FieldCount(dn, '/'); ++i) {
    const std::string part = GetField(dn, '/', i);
    if (std::find(expected.begin(), expected.end(), part) == expected.end()) expected.push_back(part);
  }
  EXPECT_EQ(after, expected) << dn;
  // The pending row is the Planner's selected element.
  EXPECT_EQ(p.app.Main().SelectedElement(), static_cast<int>(p.app.Main().Elements().Size()) - 1);
}

TEST(ApplicationEditing, EditorChangesAndUndoesThroughThePlannersState) {
  OpenedProject p;
  const std::vector<std::string> loaded = Placements(p.app.Main().Elements());
  ASSERT_GE(loaded.size(), 2u);
  ASSERT_TRUE(p.app.Main().Interactive());
  ASSERT_FALSE(p.app.Main().UndoSnapshots().CanUndo());
  // Row 1 is selected so the mirror acts on the second element; after the undo the selection is
  // back at row 0.
  p.app.Main().SetSelectedElement(1);
  p.app.Edit([](JunctionEditor& e) { e.MirrorHorizontal(); });
  EXPECT_TRUE(p.app.Main().UndoSnapshots().CanUndo());
  EXPECT_NE(Placements(p.app.Main().Elements()), loaded);
  EXPECT_TRUE(p.app.Main().Interactive());

  p.app.Edit([](JunctionEditor& e) { e.Undo(); });
  EXPECT_EQ(Placements(p.app.Main().Elements()), loaded);
  EXPECT_FALSE(p.app.Main().UndoSnapshots().CanUndo());
  EXPECT_EQ(p.app.Main().SelectedElement(), 0);
  EXPECT_TRUE(p.app.Main().Interactive());
}

}  // namespace
}  // namespace ravovev::test
