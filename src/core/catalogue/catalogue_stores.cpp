#include "catalogue/catalogue_stores.h"

#include "util/directories.h"

namespace ravovev {

CatalogueStores::CatalogueStores(std::string program_dir, int language)
    : program_dir_(WithTrailingSlash(std::move(program_dir))),
      library_(SymbolLibrary::LoadFromProgramDir(program_dir_)) {
  ReloadForLanguage(language);
}

void CatalogueStores::ReloadForLanguage(int language) {
  // Read both files before replacing anything, so a failure leaves the stores as they were.
  ProductTree tree = ProductTree::LoadFromProgramDir(program_dir_, language);
  Catalogue catalogue = Catalogue::LoadFromProgramDir(program_dir_);
  tree.AssignIcons(catalogue);
  tree_ = std::move(tree);
  catalogue_ = std::move(catalogue);
}

}  // namespace ravovev
