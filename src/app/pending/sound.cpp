/*
 * Puts a title on the Sound page and nothing below it.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawSoundPage() { drawPageTitle("Sound", ""); }

}  // namespace zrvstock
