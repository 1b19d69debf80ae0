// What the App keeps about the programs that run beside the game, and what it learns along with the game program.
#pragma once

#include <string>
#include <vector>

#include "launch/secondary_games.h"
#include "platform/network.h"
#include "platform/process.h"

namespace zrvstock {

struct LaunchState {
    SecondaryGames secondaryGames;

    ChildProcess shaderProcess;
    std::string shaderStatus;  // the run's last progress or result text

    bool pretendBuildKit = false;  // for test shots: the kit counts as present

    // Play was pressed, and the game starts once the settings' save has landed, or has failed or been put off since.
    bool playWaitsForSave = false;
    int saveTroublesBeforePlay = 0;

    std::vector<LanAddress> lanAddresses;
    bool lanListed = false;
};

}  // namespace zrvstock
