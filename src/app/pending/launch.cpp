/*
 * Gives the Play page a title and no other content.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawPlayPage() { drawPageTitle("Play", ""); }

}  // namespace zrvstock
