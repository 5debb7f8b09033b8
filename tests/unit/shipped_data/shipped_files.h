#pragma once
// Reading the shipped catalogue files for the consistency tests: the element
// definitions, the symbol blocks with their connection points, the product trees and
// the paragraphs of a tender text. Deliberately independent of the program's own
// catalogue code, so the data is checked against its format, not against a reader.
#include <map>
#include <string>
#include <vector>

namespace ravovev::shipped {

// Path below the source tree, e.g. Source("resources/catalogue/SUMGE.txt").
std::string Source(const std::string& relative);

// Lines of a shipped text file; fails the calling test when it cannot be read.
std::vector<std::string> Lines(const std::string& relative);

// One element definition: the lines from its opening line to its ".txtend" line.
struct Definition {
  int first = 0;  // index of the opening line in the catalogue
  int last = 0;   // index of the closing line
  std::vector<std::string> names;   // the "name" lines' texts in order
  std::vector<std::string> body;    // every line from first to last
  std::vector<std::string> Rows(const std::string& keyword) const;  // lines whose field 1 is keyword
  std::string Value(const std::string& keyword) const;              // field 2 of the last such line
};
std::vector<Definition> Definitions(const std::vector<std::string>& catalogue);

// A connection point of a symbol block.
struct Point {
  std::string kind;  // M, S, F, ... as the layer name gives it
  std::string dn;    // point DN from the layer, e.g. "100(DA125)"
  double x = 0, y = 0;
};
struct Block {
  std::string header;
  std::vector<std::string> rows;
  std::vector<Point> Points() const;  // active POINT rows on "NURO-..." layers, in order
};
// Blocks of the library by upper-case header line.
std::map<std::string, Block> Blocks(const std::vector<std::string>& library);

// Connection kind named by a layer: the words of the element table, later ones winning.
std::string KindOfLayer(const std::string& layer);

// Connection point entries of a type row's field 9: number, DN, x, y.
struct CataloguePoint {
  int number = 0;
  std::string dn;
  double x = 0, y = 0;
};
std::vector<CataloguePoint> CataloguePoints(const std::string& list);

// Index of the first line containing text, or -1; a match only on the last line counts as none.
int FirstLineContaining(const std::vector<std::string>& lines, const std::string& text);

// Plain-text paragraphs of an RTF file (control words dropped, \'hh decoded, the font
// table skipped).
std::vector<std::string> RtfParagraphs(const std::string& rtf);

}  // namespace ravovev::shipped
