/*
 * Draws a title and nothing else for the Race HUD page.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawRaceHudPage() { drawPageTitle("Race HUD", ""); }

}  // namespace zrvstock
