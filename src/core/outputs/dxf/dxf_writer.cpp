#include "outputs/dxf/dxf_writer.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cerrno>
#include <fstream>
#include <memory>

#include "outputs/output_file.h"

namespace ravovev {

namespace {

constexpr const char* kTextStyle = "Standard";

// The name of the geometry block of dimension `index` (0-based): anonymous "*D" blocks.
std::string DimensionBlock(std::size_t index) { return "*D" + std::to_string(index + 1); }

// dxflib writes a dimension entity without the name of its geometry block (group 2),
// which a reader needs to show it: this writer puts the name in, right after the
// dimension's subclass marker, where the entity's block name belongs.
class DimensionBlockWriter : public DL_WriterA {
 public:
  using DL_WriterA::DL_WriterA;
  void SetNextDimensionBlock(std::string name) { next_block_ = std::move(name); }
  void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value)); }
  void dxfString(int gc, const std::string& value) const override {
    DL_WriterA::dxfString(gc, value);
    if (gc == 100 && value == "AcDbDimension" && !next_block_.empty()) {
      DL_WriterA::dxfString(2, next_block_);
      next_block_.clear();
    }
  }

 private:
  mutable std::string next_block_;
};

// Group code 420, the true colour of a layer next to its colour index; none for black,
// whose index 7 shows white on a dark background.
int TrueColour(std::uint32_t rgb) { return rgb == 0 ? -1 : static_cast<int>(rgb & 0xFFFFFF); }

constexpr int kDefaultLineWeight = -3;

DL_Attributes Attributes(const std::string& layer, int colour) {
  return DL_Attributes(layer, colour, /*width=*/-1, "BYLAYER", 1.0);
}

void WriteHeader(DL_Dxf& dxf, DL_WriterA& dw, const DxfDrawing& d) {
  dxf.writeHeader(dw);
  // Millimetres, metric; the extents let a viewer open the drawing fitted.
  dw.dxfString(9, "$INSUNITS");
  dw.dxfInt(70, 4);
  dw.dxfString(9, "$MEASUREMENT");
  dw.dxfInt(70, 1);
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, "ANSI_1252");
  if (d.extent.set) {
    dw.dxfString(9, "$EXTMIN");
    dw.coord(10, d.extent.minX, d.extent.minY, 0);
    dw.dxfString(9, "$EXTMAX");
    dw.coord(10, d.extent.maxX, d.extent.maxY, 0);
  }
  dw.sectionEnd();
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, const DxfDrawing& d) {
  dw.sectionTables();
  dxf.writeVPort(dw);

  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();

  dw.tableLayers(static_cast<int>(d.layers.size()) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, kDefaultLineWeight, "CONTINUOUS"));
  for (const DxfLayer& layer : d.layers)
    dxf.writeLayer(dw, DL_LayerData(layer.name, 0),
                   DL_Attributes("", layer.colour, TrueColour(layer.rgb), kDefaultLineWeight, "CONTINUOUS"));
  dw.tableEnd();

  dw.tableStyle(1);
  DL_StyleData style(kTextStyle, 0, 0.0, 1.0, 0.0, 0, d.number_height, "txt", "");
  dxf.writeStyle(dw, style);
  dw.tableEnd();

  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  // Arrow size, extension beyond the dimension line, offset from the origin, gap
  // around the text, text height — millimetres.
  dxf.writeDimStyle(dw, d.dimension_height * 0.6, d.dimension_height * 0.4, 0.0, d.dimension_height * 0.2,
                    d.dimension_height);
  dxf.writeBlockRecord(dw);
  for (std::size_t i = 0; i < d.dimensions.size(); ++i) dxf.writeBlockRecord(dw, DimensionBlock(i));
  dw.tableEnd();
  dw.sectionEnd();
}

// What a dimension shows, as its geometry block: the lines as the screen draws them
// and the text, turned upwards for a vertical measure. Layer "0" and colour BYBLOCK,
// so it takes the dimension's layer and colour.
void WriteDimensionBlock(DL_Dxf& dxf, DL_WriterA& dw, const DxfDimension& m, const std::string& name,
                         double text_height) {
  dxf.writeBlock(dw, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
  const DL_Attributes by_block("0", 0, -1, "BYBLOCK", 1.0);
  for (const auto& line : m.drawn)
    dxf.writeLine(dw, DL_LineData(line[0].x, line[0].y, 0, line[1].x, line[1].y, 0), by_block);
  // Bottom-centre on the text point: the text stands on (or left of) the line.
  const WorldPoint& at = m.text_at;
  const DL_TextData text(at.x, at.y, 0, at.x, at.y, 0, text_height, 1.0, 0, 1, 1, m.text, kTextStyle, m.angle);
  dxf.writeText(dw, text, by_block);
  dxf.writeEndBlock(dw, name);
}

void WriteBlocks(DL_Dxf& dxf, DL_WriterA& dw, const DxfDrawing& d) {
  dw.sectionBlocks();
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, name);
  }
  for (std::size_t i = 0; i < d.dimensions.size(); ++i)
    WriteDimensionBlock(dxf, dw, d.dimensions[i], DimensionBlock(i), d.dimension_height);
  dw.sectionEnd();
}

void WriteEntities(DL_Dxf& dxf, DimensionBlockWriter& dw, const DxfDrawing& d) {
  dw.sectionEntities();
  for (const DxfLine& l : d.lines)
    dxf.writeLine(dw, DL_LineData(l.a.x, l.a.y, 0, l.b.x, l.b.y, 0), Attributes(l.layer, l.colour));
  for (const DxfArc& a : d.arcs)
    dxf.writeArc(dw, DL_ArcData(a.centre.x, a.centre.y, 0, a.radius, a.start, a.end), Attributes(a.layer, a.colour));
  for (const DxfCircle& c : d.circles)
    dxf.writeCircle(dw, DL_CircleData(c.centre.x, c.centre.y, 0, c.radius), Attributes(c.layer, c.colour));
  for (const DxfText& t : d.texts) {
    // Centred horizontally (1) and vertically (2) on the alignment point.
    const DL_TextData text(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, 1.0, 0, 1, 2, t.text, kTextStyle, 0.0);
    dxf.writeText(dw, text, Attributes(t.layer, t.colour));
  }
  for (std::size_t i = 0; i < d.dimensions.size(); ++i) {
    const DxfDimension& m = d.dimensions[i];
    dw.SetNextDimensionBlock(DimensionBlock(i));
    // Type 0 (rotated linear) + 128: the text stands where the drawing puts it.
    const DL_DimensionData data(m.line.x, m.line.y, 0, m.text_at.x, m.text_at.y, 0, 0 | 128, 5, 1, 1.0, m.text,
                                kTextStyle, 0.0);
    const DL_DimLinearData linear(m.ext1.x, m.ext1.y, 0, m.ext2.x, m.ext2.y, 0, m.angle, 0.0);
    dxf.writeDimLinear(dw, data, linear, Attributes(m.layer, kDxfByLayer));
  }
  dw.sectionEnd();
}

// dxflib reports no failed write; a complete file ends with the end-of-file marker.
bool EndsComplete(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 4) return false;
  std::string tail(static_cast<std::size_t>(std::min<std::streamoff>(size, 16)), '\0');
  in.seekg(size - static_cast<std::streamoff>(tail.size()));
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  return in && tail.find("EOF") != std::string::npos;
}

}  // namespace

void WriteDxfFile(const DxfDrawing& drawing, const std::string& path) {
  AtomicOutputFile file(path);
  {
    DL_Dxf dxf;
    DimensionBlockWriter dw(file.TemporaryPath().c_str(), DL_VERSION_2000);
    if (dw.openFailed()) throw OutputFileError(CannotCreateFile(path, errno));
    WriteHeader(dxf, dw, drawing);
    WriteTables(dxf, dw, drawing);
    WriteBlocks(dxf, dw, drawing);
    WriteEntities(dxf, dw, drawing);
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
    dw.close();
  }
  if (!EndsComplete(file.TemporaryPath())) throw OutputFileError(CannotCreateFile(path, ENOSPC));
  file.CommitWrittenByName();
}

}  // namespace ravovev
