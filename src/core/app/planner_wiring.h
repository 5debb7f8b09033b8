#pragma once
// Connects the Planner's services to the subsystems that provide them.
#include "catalogue/catalogue_stores.h"
#include "shell/planner.h"

namespace ravovev {

// The catalogue point list of loaded elements comes from the element catalogue, and
// loading the catalogue for a language reloads the product tree and the catalogue of
// the stores in place.
void ConnectCatalogue(PlannerServices& services, CatalogueStores& stores);

}  // namespace ravovev
