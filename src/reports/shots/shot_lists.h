// The shots, page by page. `listAll` puts these lists in the order of the run.
#pragma once

#include "reports/shots/test_shot.h"

namespace zrvstock::shots {

// The App must have the disc's data and its save on view: the dealers' shots pick cars that the save can afford.
TestShots listAll(const App& app);

// display_shots.cpp
TestShots pictureShots();
TestShots resolutionShots();
TestShots screenShapeShots();
TestShots cameraShots();
TestShots graphicsShots();
TestShots releaseDisplayShots();
TestShots realProgramDisplayShots();

// hud_shots.cpp
TestShots hudLayoutShots();
TestShots radarShots();
TestShots startLightsShots();
TestShots allBoxesShots();
TestShots timingShots();

// screen_shots.cpp
TestShots telemetryShots();
TestShots multiScreenShots();

// garage_shots.cpp
TestShots myGarageShots();
TestShots dealerShots();
TestShots prizeShots();
TestShots prizeCarShots();
TestShots releaseGarageShots();
TestShots serviceShots();
TestShots purchaseShots(const App& app);
TestShots changeOutcomeShots();

// save_shots.cpp
TestShots savesShots();
TestShots testCopyShots();

}  // namespace zrvstock::shots
