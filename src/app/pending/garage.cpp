/*
 * Draws the Garage title; the catalogue car dialog closes when drawn.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawGaragePage() { drawPageTitle("Garage", ""); }

void App::drawCatalogueCarDialog() { modal = Modal::None; }

}  // namespace zrvstock
