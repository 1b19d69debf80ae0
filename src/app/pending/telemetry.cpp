/*
 * Draws the telemetry page as a title, without touching any layouts.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawTelemetryPage() { drawPageTitle("Telemetry screen", ""); }

}  // namespace zrvstock
