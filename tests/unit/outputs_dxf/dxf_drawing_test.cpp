// The DXF drawing of a small junction: which entity goes on which layer, where, in
// which colour — and the file dxflib writes from it, read back with ezdxf.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../render/fake_symbol_blocks.h"
#include "dxf_readback.h"
#include "outputs/dxf/dxf_drawing.h"
#include "outputs/dxf/dxf_writer.h"
#include "outputs/output_file.h"
#include "test_support.h"
#include "util/numbers.h"

namespace ravovev {
namespace {

using test::FakeSymbolBlocks;

// A valve with a body line, an upper half circle and a small circle, a socket at its
// left and a spigot at its right; a coupling of two sockets without a body.
const FakeSymbolBlocks kBlocks({
    "VALVE.DXF",
    "LINE;NUROEGY;-100;0;0;100;0;0",
    "ARC;NUROEGY;0;0;0;40;0;180",
    "CIRCLE;NUROEGY;0;0;0;15",
    "POINT;NURO-MUFFE-DN100;-100;0;0",
    "POINT;NURO-SPITZE-DN100;100;0;0",
    "",
    "COUPLING.DXF",
    "POINT;NURO-MUFFE-DN100;-100;0;0",
    "POINT;NURO-MUFFE-DN100;100;0;0",
    "",
    "ODD.DXF",
    "POINT;NURO-FLANSCH-DN80;0;0;0",
    "POINT;NURO-UNBEKANNT-DN80;0;300;0",
});

ElementRow Row(std::string symbol, std::string position, std::string placement = "1|0|1") {
  ElementRow row;
  row.name = "Teil";
  row.dxf_name = std::move(symbol);
  row.dn = "100";
  row.position = std::move(position);
  row.placement = std::move(placement);
  row.catalogue_points = "1/100/-150/0|2/100/150/0";
  return row;
}

struct Junction {
  ElementTable table;
  ConnectionTable conn;
  JunctionRefresher refresher{table, kBlocks, conn};
  void Add(ElementRow row) { table.Append(std::move(row)); }
  DxfDrawing Drawing(int number_size = 24) {
    refresher.Refresh();
    return JunctionDxfDrawing(refresher, number_size);
  }
};

// Valve at the origin (reference), the coupling joined to its spigot; the coupling's
// first point carries the gasket TYT.
void AddValveAndCoupling(Junction& j) {
  j.Add(Row("valve.dxf", "0,0"));
  j.Add(Row("coupling.dxf", "200,0"));
  j.table[1].points = "1,M,0,0,100,,,TYT|";
}

template <typename Entities>
std::size_t OnLayer(const Entities& entities, const std::string& layer) {
  std::size_t n = 0;
  for (const auto& e : entities) n += e.layer == layer ? 1 : 0;
  return n;
}

TEST(DxfDrawing, EntitiesGoOnTheLayerOfWhatTheyShow) {
  Junction j;
  AddValveAndCoupling(j);
  const DxfDrawing d = j.Drawing();

  struct Expected {
    const char* layer;
    std::size_t lines, arcs, circles, texts, dimensions;
  } const table[] = {
      {"RAVOVEV-KONTUR", 1, 1, 1, 0, 0},
      {"NURO-MUFFE", 2, 0, 3, 0, 0},  // three socket points; the TYT cross
      {"NURO-SPITZE", 0, 0, 1, 0, 0},
      {"RAVOVEV-NUMMER", 0, 0, 2, 2, 0},
      {"RAVOVEV-BEMASSUNG", 0, 0, 0, 0, 3},  // left, right and their total
  };
  for (const Expected& e : table) {
    EXPECT_EQ(OnLayer(d.lines, e.layer), e.lines) << e.layer;
    EXPECT_EQ(OnLayer(d.arcs, e.layer), e.arcs) << e.layer;
    EXPECT_EQ(OnLayer(d.circles, e.layer), e.circles) << e.layer;
    EXPECT_EQ(OnLayer(d.texts, e.layer), e.texts) << e.layer;
    EXPECT_EQ(OnLayer(d.dimensions, e.layer), e.dimensions) << e.layer;
  }
  std::vector<std::string> names;
  for (const DxfLayer& l : d.layers) names.push_back(l.name);
  EXPECT_EQ(names, (std::vector<std::string>{"RAVOVEV-KONTUR", "NURO-MUFFE", "NURO-SPITZE", "RAVOVEV-NUMMER",
                                              "RAVOVEV-BEMASSUNG"}));
}

TEST(DxfDrawing, MarkersNumbersAndDimensionsStandWhereTheScreenShowsThem) {
  Junction j;
  AddValveAndCoupling(j);
  const DxfDrawing d = j.Drawing(18);

  // Markers: 20 mm circles; joined points green, open ones in their layer's colour.
  struct Marker {
    double x;
    const char* layer;
    int colour;
  } const markers[] = {{-100, "NURO-MUFFE", kDxfByLayer},
                       {100, "NURO-SPITZE", 94},
                       {100, "NURO-MUFFE", 94},
                       {300, "NURO-MUFFE", kDxfByLayer}};
  std::size_t k = 0;
  for (const DxfCircle& c : d.circles) {
    if (c.layer.rfind("NURO-", 0) != 0) continue;
    ASSERT_LT(k, std::size(markers));
    EXPECT_EQ(c.centre.x, markers[k].x) << k;
    EXPECT_EQ(c.centre.y, 0) << k;
    EXPECT_EQ(c.radius, 20) << k;
    EXPECT_EQ(c.layer, markers[k].layer) << k;
    EXPECT_EQ(c.colour, markers[k].colour) << k;
    ++k;
  }
  EXPECT_EQ(k, std::size(markers));
  // The TYT cross: two 100 mm lines through the joined point.
  ASSERT_EQ(d.lines.size(), 3u);
  EXPECT_EQ(d.lines[1].a.x, 50);
  EXPECT_EQ(d.lines[1].b.x, 150);
  EXPECT_EQ(d.lines[2].a.y, -50);
  EXPECT_EQ(d.lines[2].b.y, 50);

  // Element numbers count from 1 in table order: text height = the number size, disc
  // radius trunc(size / 1.5).
  ASSERT_EQ(d.texts.size(), 2u);
  EXPECT_EQ(d.texts[0].text, "1");
  EXPECT_EQ(d.texts[1].text, "2");
  EXPECT_EQ(d.texts[1].at.x, 200);
  EXPECT_EQ(d.texts[1].height, 18);
  EXPECT_EQ(OnLayer(d.circles, "RAVOVEV-NUMMER"), 2u);
  EXPECT_EQ(d.circles.back().radius, 12);

  // Real positions: valve points at -150 and 150, the coupling's far point at 450.
  ASSERT_EQ(d.dimensions.size(), 3u);
  struct Dim {
    const char* text;
    double x1, y1, x2, y2, lx, ly;
  } const dims[] = {
      {"150", -100, 0, 0, 0, 0, -180},       // left: leftmost drawn point to the reference
      {"450", 300, 0, 0, 0, 0, -180},        // right
      {"600", -100, -200, 300, -200, 300, -280},  // total
  };
  for (std::size_t i = 0; i < std::size(dims); ++i) {
    const DxfDimension& m = d.dimensions[i];
    EXPECT_EQ(m.text, dims[i].text) << i;
    EXPECT_EQ(m.ext1.x, dims[i].x1) << i;
    EXPECT_EQ(m.ext1.y, dims[i].y1) << i;
    EXPECT_EQ(m.ext2.x, dims[i].x2) << i;
    EXPECT_EQ(m.ext2.y, dims[i].y2) << i;
    EXPECT_EQ(m.line.x, dims[i].lx) << i;
    EXPECT_EQ(m.line.y, dims[i].ly) << i;
    EXPECT_EQ(m.angle, 0) << i;
  }
  // The extent covers every entity: the left measure's text (1.5 heights of 50 mm
  // about (-50, -180)), the far marker, the total's text below its line.
  EXPECT_EQ(d.extent.minX, -125);
  EXPECT_EQ(d.extent.maxX, 320);
  EXPECT_EQ(d.extent.minY, -355);
  EXPECT_EQ(d.extent.maxY, 50);  // the TYT cross
}

TEST(DxfDrawing, SymbolsArePlacedTurnedAndMirroredAsOnScreen) {
  struct Case {
    const char* placement;
    double x1, y1, x2, y2;  // the body line
    double start, end;      // the half circle, counter-clockwise
  } const cases[] = {
      {"1|0|1", 900, 500, 1100, 500, 0, 180},
      {"1|90|1", 1000, 600, 1000, 400, 270, 90},  // a positive angle turns clockwise
      {"-1|0|1", 900, 500, 1100, 500, 180, 0},    // upside down: the lower half
      {"1|0|-1", 1100, 500, 900, 500, 0, 180},    // left-right: the upper half again
  };
  for (const Case& c : cases) {
    Junction j;
    j.Add(Row("valve.dxf", "1000,500", c.placement));
    const DxfDrawing d = j.Drawing();
    ASSERT_EQ(d.lines.size(), 1u) << c.placement;
    EXPECT_NEAR(d.lines[0].a.x, c.x1, 1e-9) << c.placement;
    EXPECT_NEAR(d.lines[0].a.y, c.y1, 1e-9) << c.placement;
    EXPECT_NEAR(d.lines[0].b.x, c.x2, 1e-9) << c.placement;
    EXPECT_NEAR(d.lines[0].b.y, c.y2, 1e-9) << c.placement;
    ASSERT_EQ(d.arcs.size(), 1u);
    EXPECT_NEAR(d.arcs[0].start, c.start, 1e-9) << c.placement;
    EXPECT_NEAR(d.arcs[0].end, c.end, 1e-9) << c.placement;
    EXPECT_EQ(d.arcs[0].radius, 40);
  }
}

TEST(DxfDrawing, EveryConnectionKindHasALayerOfItsOwn) {
  const std::pair<const char*, const char*> kinds[] = {
      {"M", "NURO-MUFFE"}, {"S", "NURO-SPITZE"},  {"F", "NURO-FLANSCH"},   {"C", "NURO-TAV"},
      {"G", "NURO-GUSS"},  {"P", "NURO-PVC"},     {"H", "NURO-PEHD"},      {"STOPPEHD", "NURO-STOPPEHD"},
      {"B", "NURO-BEIDE"}, {"STOPPVC", "NURO-STOPPVC"}, {"STOPGUSS", "NURO-STOPGUSS"}, {"E", "NURO-SONSTIGE"},
  };
  for (const auto& [kind, layer] : kinds) EXPECT_EQ(DxfConnectionLayer(kind), layer);

  // A point of a kind without a word of its own goes on the layer of other kinds.
  Junction j;
  j.Add(Row("odd.dxf", "0,0"));
  const DxfDrawing d = j.Drawing();
  EXPECT_EQ(OnLayer(d.circles, "NURO-FLANSCH"), 1u);
  EXPECT_EQ(OnLayer(d.circles, "NURO-SONSTIGE"), 1u);
}

TEST(DxfDrawing, UnknownSymbolKeepsItsNumberAndBadPositionFailsAsTheDrawingDoes) {
  Junction j;
  j.Add(Row("nothing.dxf", "10,20"));
  const DxfDrawing d = j.Drawing();
  EXPECT_TRUE(d.lines.empty() && d.arcs.empty() && d.dimensions.empty());
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].at.x, 10);

  Junction bad;
  bad.Add(Row("valve.dxf", "1.5,0"));
  try {
    bad.refresher.Refresh();
  } catch (const ConversionError&) {
  }
  EXPECT_THROW(JunctionDxfDrawing(bad.refresher, 24), ConversionError);
}

// ------------------------------------------------------------- the written file

TEST(DxfFile, ReadsBackWithTheEntitiesLayersAndExtentOfTheDrawing) {
  Junction j;
  AddValveAndCoupling(j);
  const DxfDrawing d = j.Drawing();
  const std::string path = (test::MakeScratchDir("dxf_file") / "knoten.dxf").string();
  WriteDxfFile(d, path);

  const test::DxfReadBack r = test::ReadDxf(path);
  ASSERT_TRUE(r.read);
  EXPECT_EQ(r.audit_errors, 0);
  EXPECT_EQ(r.units, 4);  // millimetres
  for (const DxfLayer& l : d.layers) {
    ASSERT_TRUE(r.layers.count(l.name)) << l.name;
    EXPECT_EQ(r.layers.at(l.name), l.colour) << l.name;
    EXPECT_EQ(r.Count("line", l.name), OnLayer(d.lines, l.name)) << l.name;
    EXPECT_EQ(r.Count("arc", l.name), OnLayer(d.arcs, l.name)) << l.name;
    EXPECT_EQ(r.Count("circle", l.name), OnLayer(d.circles, l.name)) << l.name;
    EXPECT_EQ(r.Count("text", l.name), OnLayer(d.texts, l.name)) << l.name;
    EXPECT_EQ(r.Count("dimension", l.name), OnLayer(d.dimensions, l.name)) << l.name;
  }
  EXPECT_EQ(r.entities.size(),
            d.lines.size() + d.arcs.size() + d.circles.size() + d.texts.size() + d.dimensions.size());
  ASSERT_TRUE(r.has_header_extent);
  EXPECT_DOUBLE_EQ(r.header_extent[0], -125);
  EXPECT_DOUBLE_EQ(r.header_extent[1], -355);
  EXPECT_DOUBLE_EQ(r.header_extent[2], 320);
  EXPECT_DOUBLE_EQ(r.header_extent[3], 50);

  const auto arcs = r.Of("arc", "RAVOVEV-KONTUR");
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].numbers, (std::vector<double>{0, 0, 40, 0, 180}));
  const auto texts = r.Of("text", "RAVOVEV-NUMMER");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "2");
  EXPECT_EQ(texts[1].numbers, (std::vector<double>{200, 0, 24, 1, 2}));  // centred on the position
  const auto dims = r.Of("dimension", "RAVOVEV-BEMASSUNG");
  ASSERT_EQ(dims.size(), 3u);
  EXPECT_EQ(dims[2].text, "600");
  EXPECT_EQ(dims[2].numbers, (std::vector<double>{-100, -200, 300, -200, 300, -280, 100, -280, 0}));
}

TEST(DxfFile, UnwritableTargetFailsWithTheSystemsReasonAndLeavesNothing) {
  const std::filesystem::path dir = test::MakeScratchDir("dxf_unwritable");
  const std::string path = (dir / "missing" / "k.dxf").string();
  Junction j;
  AddValveAndCoupling(j);
  try {
    WriteDxfFile(j.Drawing(), path);
    FAIL() << "no error";
  } catch (const OutputFileError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + path + "\". No such file or directory");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(DxfFile, ReplacesAnOlderFileWhole) {
  const std::filesystem::path dir = test::MakeScratchDir("dxf_replace");
  const std::string path = (dir / "k.dxf").string();
  test::WriteBytes(path, std::string(100000, 'x'));
  Junction j;
  AddValveAndCoupling(j);
  WriteDxfFile(j.Drawing(), path);
  const std::string bytes = test::ReadBytes(path);
  EXPECT_EQ(bytes.find('x' + std::string(50, 'x')), std::string::npos);
  EXPECT_TRUE(test::ReadDxf(path).read);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1u);  // no temporary left behind
}

}  // namespace
}  // namespace ravovev
