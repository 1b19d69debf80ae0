// The names of the AI drivers that the Race Lab has sent to the game, for the timing tower's samples.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/background_task.h"
#include "platform/files.h"
#include "racelab/sent_drivers.h"
#include "util/types.h"

namespace zrvstock {

// By the game's car number. Car 0 is the player's, and has no name here.
using DriverNames = SentDriverNames;

struct TowerDrivers {
    DriverNames towerDriverNames;
    bool towerDriversOn = true;  // the game uses them
    bool towerNamesSampleMode = false;
    Path towerNamesRoot;
    double towerNamesLoadTime = -100;
    SentDriversFile towerNamesFile;
    BackgroundTask<SentDriversFile> towerNamesLook;  // the look and the reading, beside the frames

    std::vector<std::string> namesInUse() const;
};

// No names unless the file begins with its header.
DriverNames parseTowerDriverNames(std::string_view text);

// Call it every frame: every three seconds, and in a test mode only once, it looks at the file beside the frames, and
// reads it only when it has changed since. A test mode waits for what it finds.
void loadTowerDriverNames(TowerDrivers& drivers, const Path& root, bool driversOn, bool testMode);

// Built-in names in place of the file's, for the test shots.
void setTowerNamesSampleMode(TowerDrivers& drivers, bool on);

}  // namespace zrvstock
