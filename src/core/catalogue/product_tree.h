#pragma once
// The product tree: one node per line of the tree resource ("TREE" German, "TREEEN"
// English). The number of leading tab or blank characters of a line is its depth; a
// line hangs under the nearest earlier line that is less deep.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ravovev {

class Catalogue;

struct ProductTreeNode {
  std::string text;       // the line without its leading tabs and blanks
  int level = 0;          // 0 for top-level nodes, parent's level + 1 otherwise
  int parent = -1;        // index of the parent node, -1 for a top-level node
  int icon_index = 34;    // IconNumber(text) - 1
};

class ProductTree {
 public:
  ProductTree() = default;

  // Builds the tree from resource lines. A line that is deeper than the line before
  // by more than one step hangs under the nearest earlier less deep line. Lines that
  // hold nothing but tabs and blanks make no node.
  static ProductTree FromLines(const std::vector<std::string>& lines);

  // Reads resources/catalogue/TREE.txt (language 0) or TREEEN.txt (any other
  // language) of the program directory. Raises CatalogueLoadError when it cannot be read.
  static ProductTree LoadFromProgramDir(const std::string& program_dir, int language);

  // Gives every node the icon index IconNumber(node text) - 1 of the catalogue.
  void AssignIcons(const Catalogue& catalogue);

  const std::vector<ProductTreeNode>& Nodes() const { return nodes_; }
  std::size_t Size() const { return nodes_.size(); }

  // The selected node, none after building until a node is selected.
  std::optional<std::size_t> Selected() const { return selected_; }
  // Selects node `index`; an index out of range clears the selection.
  void Select(std::size_t index);
  void ClearSelection() { selected_.reset(); }
  // Text of the selected node; empty when none is selected.
  std::string SelectedText() const;

 private:
  std::vector<ProductTreeNode> nodes_;
  std::optional<std::size_t> selected_;
};

}  // namespace ravovev
