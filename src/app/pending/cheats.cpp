/*
 * Draws a title for Cheats; both dialogs close themselves when drawn.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawCheatsPage() { drawPageTitle("Cheats", ""); }

void App::drawCheatPractice() { modal = Modal::None; }

void App::drawCheatCardsDialog() { modal = Modal::None; }

}  // namespace zrvstock
