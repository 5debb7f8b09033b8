#pragma once
// The symbol library: the store `lbDXFDatas` of symbol block lines and the block index
// built over it. A block is a header line (its upper-case form contains ".DXF"; the
// whole line is the block's name) followed by entity rows and separator lines.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ravovev {

// One entry of the block index.
struct BlockIndexEntry {
  std::string name;           // the header line in upper case
  std::size_t first = 0;      // index of the header line in lbDXFDatas
  std::size_t last = 0;       // index of the line before the next block's header line
  bool has_last = false;      // false for the library's last block
};

// The lines of one block that a reader processes: indices first .. last - 1. The line
// `last` itself (the separator before the next header, or the library's final line)
// is never part of it.
struct BlockRange {
  std::size_t first = 0;
  std::size_t last = 0;
  friend bool operator==(const BlockRange&, const BlockRange&) = default;
};

class SymbolLibrary {
 public:
  SymbolLibrary() = default;
  // Takes the library lines and builds the block index in one walk over them.
  explicit SymbolLibrary(std::vector<std::string> lines);

  // Reads resources/catalogue/DXFS.txt of the program directory.
  // Raises CatalogueLoadError when it cannot be read.
  static SymbolLibrary LoadFromProgramDir(const std::string& program_dir);

  const std::vector<std::string>& lbDXFDatas() const { return lbDXFDatas_; }
  // The k-th header line found is entry k - 1. The index has room for every block of
  // the library: the program was planned for up to 1000 blocks, and a larger
  // library simply gets a larger index instead of losing blocks.
  const std::vector<BlockIndexEntry>& BlockIndex() const { return index_; }

  // The block whose name equals the upper-cased symbol name; when several blocks share
  // a name the later one wins. The last block of the library reaches to the library's
  // last line (which it does not include). None for an empty or unknown name.
  std::optional<BlockRange> FindBlock(std::string_view symbol_name) const;

  // True when the upper-cased symbol file name is the name of a block.
  bool HasBlock(std::string_view symbol_file_name) const;

  // The lines a reader processes for a block: the header line, its entity rows and
  // separator lines, never the line `last`.
  std::span<const std::string> BlockLines(const BlockRange& range) const;

 private:
  std::vector<std::string> lbDXFDatas_;
  std::vector<BlockIndexEntry> index_;
  std::unordered_map<std::string, std::size_t> last_entry_of_name_;
};

}  // namespace ravovev
