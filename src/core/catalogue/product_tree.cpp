/*
 * Turns the indented tree resource into a flat node list in file order, each node holding its
 * parent index and level, and keeps at most one selected node by its index. Icons come from the
 * catalogue's icon numbers.
 */
#include "catalogue/product_tree.h"

#include "catalogue/catalogue_files.h"
#include "catalogue/element_catalogue.h"

namespace ravovev {

ProductTree ProductTree::FromLines(const std::vector<std::string>& lines) {
  ProductTree tree;
  std::vector<std::size_t> depth_of;  // the resource depth of each node
  for (const std::string& line : lines) {
    std::size_t depth = 0;
    while (depth < line.size() && (line[depth] == '\t' || line[depth] == ' ')) ++depth;
    if (depth == line.size()) continue;
    ProductTreeNode node;
    node.text = line.substr(depth);
    // The nearest earlier node that is less deep is the parent.
    for (std::size_t k = tree.nodes_.size(); k-- > 0;) {
      if (depth_of[k] < depth) {
        node.parent = static_cast<int>(k);
        node.level = tree.nodes_[k].level + 1;
        break;
      }
    }
    tree.nodes_.push_back(std::move(node));
    depth_of.push_back(depth);
  }
  return tree;
}

ProductTree ProductTree::LoadFromProgramDir(const std::string& program_dir, int language) {
  const char* name = language == 0 ? "TREE" : "TREEEN";
  return FromLines(ReadCatalogueResource(CatalogueResourcePath(program_dir, name)));
}

void ProductTree::AssignIcons(const Catalogue& catalogue) {
  for (ProductTreeNode& node : nodes_) node.icon_index = catalogue.IconNumber(node.text) - 1;
}

void ProductTree::Select(std::size_t index) {
  if (index < nodes_.size())
    selected_ = index;
  else
    selected_.reset();
}

std::string ProductTree::SelectedText() const { return selected_ ? nodes_[*selected_].text : std::string(); }

}  // namespace ravovev
