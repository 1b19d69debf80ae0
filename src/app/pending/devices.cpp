/*
 * Draws a title for Controllers; either dialog closes as soon as it is drawn.
 */
#include "app/app.h"

namespace zrvstock {

void App::drawDevicesPage() { drawPageTitle("Controllers", ""); }

void App::drawPedalCalibrationDialog() { modal = Modal::None; }

void App::drawWheelButtonsDialog() { modal = Modal::None; }

}  // namespace zrvstock
