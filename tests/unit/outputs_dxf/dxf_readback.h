#pragma once
// A DXF file as ezdxf reads it back (tests/support/dxf_summary.py): the independent
// reader the DXF tests check the written files with. Debian's python3 runs it, the one
// python3-ezdxf installs for (make deps).
#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ravovev::test {

struct ReadEntity {
  std::string type;  // line, arc, circle, text, dimension, other
  std::string layer;
  int colour = 0;
  std::vector<double> numbers;  // the coordinates in the summary's order
  std::string text;             // text and dimension: the text
};

struct DxfReadBack {
  bool read = false;
  int audit_errors = -1;
  bool has_header_extent = false;
  std::array<double, 4> header_extent{};  // xmin ymin xmax ymax
  int units = 0;
  std::map<std::string, int> layers;  // name -> colour
  std::vector<ReadEntity> entities;

  std::vector<ReadEntity> Of(const std::string& type, const std::string& layer) const {
    std::vector<ReadEntity> out;
    for (const ReadEntity& e : entities)
      if (e.type == type && e.layer == layer) out.push_back(e);
    return out;
  }
  std::size_t Count(const std::string& type, const std::string& layer) const { return Of(type, layer).size(); }
};

inline DxfReadBack ReadDxf(const std::string& path) {
  DxfReadBack r;
  const std::string command = "/usr/bin/python3 " RAVOVEV_SOURCE_DIR "tests/support/dxf_summary.py '" + path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::string out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  r.read = pclose(pipe) == 0;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "audit") {
      in >> r.audit_errors;
    } else if (kind == "header") {
      r.has_header_extent = true;
      in >> r.header_extent[0] >> r.header_extent[1] >> r.header_extent[2] >> r.header_extent[3];
    } else if (kind == "units") {
      in >> r.units;
    } else if (kind == "layer") {
      std::string name;
      int colour = 0;
      in >> name >> colour;
      r.layers[name] = colour;
    } else if (kind == "dimension") {
      ReadEntity e{kind, "", 0, {}, ""};
      in >> e.layer >> e.text;
      for (double v; in >> v;) e.numbers.push_back(v);
      r.entities.push_back(e);
    } else if (kind == "line" || kind == "arc" || kind == "circle" || kind == "text") {
      ReadEntity e{kind, "", 0, {}, ""};
      in >> e.layer >> e.colour;
      const int count = kind == "line" ? 4 : kind == "arc" ? 5 : kind == "circle" ? 3 : 5;
      for (int i = 0; i < count; ++i) {
        double v = 0;
        in >> v;
        e.numbers.push_back(v);
      }
      if (kind == "text") in >> e.text;
      r.entities.push_back(e);
    } else if (kind == "other") {
      ReadEntity e{kind, "", 0, {}, ""};
      in >> e.text >> e.layer;
      r.entities.push_back(e);
    }
  }
  return r;
}

}  // namespace ravovev::test
