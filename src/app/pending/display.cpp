/*
 * Draws three pages as titles alone; drawing the full-screen preview clears the flag that marks it
 * open.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawDisplayPage() { drawPageTitle("Display", ""); }

void App::drawThreeScreensPage() { drawPageTitle("Multi-screen", ""); }

void App::drawLanBattlePage() { drawPageTitle("Network", ""); }

void App::drawFullScreenPreview() { displayPage.previewOpen = false; }

}  // namespace zrvstock
