#pragma once
// Builders for element tables and the gasket texts used by the analysis tests.
#include <string>
#include <utility>
#include <vector>

#include "grid/string_grid.h"
#include "junction/element_table.h"
#include "junction/joint_pairs.h"

namespace ravovev::test {

struct Point {
  Point() = default;
  Point(std::string kind_, long long x_, long long y_, std::string dn_, std::string gasket_ = "")
      : kind(std::move(kind_)), x(x_), y(y_), dn(std::move(dn_)), gasket(std::move(gasket_)) {}
  std::string kind;
  long long x = 0, y = 0;
  std::string dn;
  std::string gasket;  // entry field 8
};

// A row with its connection point list "n,kind,x,y,dn,,,gasket|..." (ordinals from 1).
ElementRow Element(const std::string& name, const std::string& dxf_name, const std::string& dn,
                   const std::string& variant, const std::vector<Point>& points);

// A table of the rows, numbered 1..n.
ElementTable Table(const std::vector<ElementRow>& rows);

GasketTexts GermanGaskets();

// The data rows of a grid, each as its cells joined by "|": compact to compare.
std::vector<std::string> DataRows(const StringGrid& grid);

}  // namespace ravovev::test
