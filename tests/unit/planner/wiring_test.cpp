// The Planner connected to real catalogue stores (the small test catalogue).
#include <gtest/gtest.h>

#include "planner_harness.h"
#include "app/planner_wiring.h"

namespace ravovev::test {
namespace {

TEST(PlannerWiring, CataloguePointsOnLoadAndTreeReloadOnLanguageSwitch) {
  CatalogueStores stores(std::string(RAVOVEV_FIXTURES_DIR) + "catalogue/", 0);
  PlannerHarness h;
  Planner& p = h.Make([&](PlannerServices& s) { ConnectCatalogue(s, stores); });
  std::string path = h.OpenFixture("two_junctions.nuro");
  ASSERT_EQ(p.Elements().Size(), 2u);
  EXPECT_EQ(p.Elements()[0].catalogue_points, "1/80/150/0|2/80/-150/0");
  EXPECT_EQ(p.Elements()[1].catalogue_points, "1/80/150/0|2/80/-150/0");
  ASSERT_GT(stores.Tree().Size(), 1u);
  EXPECT_EQ(stores.Tree().Nodes()[1].text, "NURO\xAEQZ-St\xFC" "ck");

  p.SwitchLanguage(1);
  EXPECT_EQ(stores.Tree().Nodes()[1].text, "NURO\xAEQZ-piece");
  EXPECT_FALSE(stores.Tree().Selected().has_value());
  // The project itself is untouched by the switch; saving keeps its lines but the language.
  p.Save();
  std::vector<std::string> saved = FileLines(path);
  std::vector<std::string> original = FileLines(Fixture("projects/two_junctions.nuro"));
  EXPECT_EQ(saved[0], "Wasserwerk Nord#Leitung 4#01.02.2024#Meier#0#0#1");
  EXPECT_EQ(saved[1], original[1]);
  EXPECT_EQ(saved[2], original[2]);
}

}  // namespace
}  // namespace ravovev::test
