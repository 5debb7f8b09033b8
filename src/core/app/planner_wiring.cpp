/*
 * Connects the planner's catalogue services to the catalogue stores; the lambdas keep a reference
 * to the stores, so the stores must outlive the services.
 */
#include "app/planner_wiring.h"

namespace ravovev {

void ConnectCatalogue(PlannerServices& services, CatalogueStores& stores) {
  services.stored_element_points = [&stores](const std::string& typ, const std::string& dxf_name) {
    return stores.Elements().StoredElementPoints(typ, dxf_name);
  };
  services.load_catalogue = [&stores](int tree_language) { stores.ReloadForLanguage(tree_language); };
}

}  // namespace ravovev
