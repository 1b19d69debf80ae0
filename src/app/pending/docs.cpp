/*
 * Draws the About and Roadmap pages, each as a title alone.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawAboutPage() { drawPageTitle("About", ""); }

void App::drawRoadmapPage() { drawPageTitle("Roadmap", ""); }

}  // namespace zrvstock
