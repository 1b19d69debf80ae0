/*
 * Shows the Race Lab page as no more than its title.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawRaceLabPage() { drawPageTitle("Race Lab", ""); }

}  // namespace zrvstock
