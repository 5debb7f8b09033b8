#pragma once
// The three catalogue stores of a program directory: the symbol library with its
// block index, the element catalogue and the product tree of the active language.
#include <string>

#include "catalogue/element_catalogue.h"
#include "catalogue/product_tree.h"
#include "catalogue/symbol_library.h"

namespace ravovev {

class CatalogueStores {
 public:
  // Loads everything from program_dir + "resources/catalogue/": the symbol library
  // (indexed), the tree of the language (0 German "TREE", otherwise "TREEEN") and
  // the element catalogue, then gives every tree node its icon.
  // Raises CatalogueLoadError when a resource cannot be read.
  CatalogueStores(std::string program_dir, int language);

  // After a language switch: loads the tree of the language and the element catalogue
  // again and gives the nodes their icons; no node is selected afterwards. The objects
  // stay the same, so references to them remain valid. The symbol library is kept.
  void ReloadForLanguage(int language);

  const std::string& ProgramDir() const { return program_dir_; }
  const SymbolLibrary& Library() const { return library_; }
  const Catalogue& Elements() const { return catalogue_; }
  const ProductTree& Tree() const { return tree_; }
  ProductTree& Tree() { return tree_; }

 private:
  std::string program_dir_;
  SymbolLibrary library_;
  Catalogue catalogue_;
  ProductTree tree_;
};

}  // namespace ravovev
