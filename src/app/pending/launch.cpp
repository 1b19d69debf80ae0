#include "app/app.h"

namespace zrvstock {

bool App::isGameBusy() const { return gameRunning || otherGameRunning || shaderRun; }

void App::drawPlayPage() { drawPageTitle("Play", ""); }

}  // namespace zrvstock
