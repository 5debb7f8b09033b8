// Every junction of the demo projects exported as DXF and read back with ezdxf: one
// number text per element at its position, one marker per connection point on the
// layer of its kind, the outlines covering exactly the junction's extent, the
// dimensions with the renderer's measures, and nothing outside the file's extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../planner/fake_ui.h"
#include "app/application.h"
#include "dxf_readback.h"
#include "outputs/dxf/dxf_drawing.h"
#include "outputs/dxf/dxf_export.h"
#include "test_support.h"
#include "view/dimension_layout.h"
#include "view/junction_renderer.h"

namespace ravovev {
namespace {

// The outline extent as the renderer widens its bounds: line ends, and arcs and
// circles as their whole circles.
WorldBox OutlineExtent(const test::DxfReadBack& r) {
  WorldBox box;
  for (const test::ReadEntity& e : r.entities) {
    if (e.layer != kDxfOutlineLayer) continue;
    if (e.type == "line") {
      box.Extend(e.numbers[0], e.numbers[1], 0);
      box.Extend(e.numbers[2], e.numbers[3], 0);
    } else if (e.type == "arc" || e.type == "circle") {
      box.Extend(e.numbers[0], e.numbers[1], e.numbers[2]);
    }
  }
  return box;
}

void ExpectSameBox(const WorldBox& a, const WorldBox& b, const std::string& where) {
  ASSERT_EQ(a.set, b.set) << where;
  if (!a.set) return;
  EXPECT_NEAR(a.minX, b.minX, 1e-6) << where;
  EXPECT_NEAR(a.maxX, b.maxX, 1e-6) << where;
  EXPECT_NEAR(a.minY, b.minY, 1e-6) << where;
  EXPECT_NEAR(a.maxY, b.maxY, 1e-6) << where;
}

bool Within(double x, double y, const std::array<double, 4>& box) {
  constexpr double e = 1e-6;
  return x >= box[0] - e && y >= box[1] - e && x <= box[2] + e && y <= box[3] + e;
}

class DemoProjects : public ::testing::TestWithParam<const char*> {};

TEST_P(DemoProjects, EveryJunctionReadsBackAsTheJunction) {
  const std::filesystem::path scratch = test::MakeScratchDir("dxf_demo");
  const std::string project = (scratch / "demo.nuro").string();
  test::WriteBytes(project, test::ReadBytes(std::string(RAVOVEV_SOURCE_DIR) + "examples/" + GetParam()));
  test::FakeUi ui;
  Application app(ui, RAVOVEV_PROGRAM_DIR, (scratch / "temp").string() + "/");
  std::filesystem::create_directories(scratch / "temp");
  app.Start();
  ui.open_files.push_back(project);
  app.Main().Open();
  Planner& main = app.Main();
  ASSERT_GT(main.Junctions().Count(), 0);

  for (int i = 0; i < main.Junctions().Count(); ++i) {
    const std::string where = std::string(GetParam()) + " junction " + std::to_string(i);
    main.LoadJunction(i);
    const std::string path = (scratch / ("k" + std::to_string(i) + ".dxf")).string();
    ASSERT_EQ(DxfExport(main, app.Junction(), 24).Run(path), path);
    const test::DxfReadBack r = test::ReadDxf(path);
    ASSERT_TRUE(r.read) << where;
    EXPECT_EQ(r.audit_errors, 0) << where;
    JunctionRefresher& junction = app.Junction();
    const std::vector<ElementPlacement>& elements = junction.Refreshed().elements;
    const ConnectionTable& conn = junction.Conn();
    ASSERT_FALSE(elements.empty()) << where;

    // One number per element, "1" to "n" in table order, centred on its position.
    const auto numbers = r.Of("text", kDxfNumberLayer);
    ASSERT_EQ(numbers.size(), elements.size()) << where;
    for (std::size_t k = 0; k < elements.size(); ++k) {
      EXPECT_EQ(numbers[k].text, std::to_string(k + 1)) << where;
      EXPECT_EQ(numbers[k].numbers[0], static_cast<double>(elements[k].x)) << where;
      EXPECT_EQ(numbers[k].numbers[1], static_cast<double>(elements[k].y)) << where;
    }

    // One marker circle per connection point, on its kind's layer, at its position.
    std::map<std::string, std::vector<std::pair<double, double>>> expected, read;
    for (const ConnectionPoint& p : conn)
      expected[DxfConnectionLayer(p.Kind)].push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    for (const test::ReadEntity& e : r.entities)
      if (e.type == "circle" && e.layer.rfind("NURO-", 0) == 0) read[e.layer].push_back({e.numbers[0], e.numbers[1]});
    for (auto* m : {&expected, &read})
      for (auto& [layer, points] : *m) std::sort(points.begin(), points.end());
    EXPECT_EQ(read, expected) << where;
    ASSERT_FALSE(conn.empty()) << where;

    // The outlines span exactly what the renderer fits for the symbols alone ...
    JunctionDisplay symbols_only;
    symbols_only.show_points = symbols_only.show_numbers = symbols_only.show_dimensions = false;
    ExpectSameBox(OutlineExtent(r), JunctionExtent(junction, symbols_only), where);
    // ... and the file's extent holds the whole drawing as the window fits it, and every
    // point read back.
    ASSERT_TRUE(r.has_header_extent) << where;
    const WorldBox all = JunctionExtent(junction, JunctionDisplay{});
    EXPECT_TRUE(Within(all.minX, all.minY, r.header_extent) && Within(all.maxX, all.maxY, r.header_extent)) << where;
    for (const test::ReadEntity& e : r.entities)
      for (std::size_t k = 0; k + 1 < e.numbers.size() && e.type != "arc" && e.type != "circle"; k += 2)
        EXPECT_TRUE(Within(e.numbers[k], e.numbers[k + 1], r.header_extent)) << where << " " << e.type;

    // The dimensions carry the renderer's measures, horizontal ones first.
    const std::vector<DimensionMeasure> layout = LayOutDimensions(conn);
    const auto dims = r.Of("dimension", kDxfDimensionLayer);
    ASSERT_EQ(dims.size(), layout.size()) << where;
    for (std::size_t k = 0; k < layout.size(); ++k) {
      EXPECT_EQ(dims[k].text, std::to_string(layout[k].text.value)) << where;
      EXPECT_EQ(dims[k].numbers[6], layout[k].text.at.x) << where;
      EXPECT_EQ(dims[k].numbers[7], layout[k].text.at.y) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, DemoProjects,
                         ::testing::Values("demo_de.nuro", "demo_en.nuro", "demo_schacht_de.nuro"));

}  // namespace
}  // namespace ravovev
