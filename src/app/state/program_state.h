// What the launcher finds out of the game program beside the frames: the probe of what it reads, and its file's stamp.
#pragma once

#include <string>

#include "launch/features.h"
#include "launch/probe.h"
#include "platform/background_task.h"

namespace zrvstock {

struct GameProgramState {
    BackgroundTask<Stamped<ProgramProbe>> probe;
    Generation found;         // moves on with each program that the probe is asked to examine
    std::string stamp;        // by the probe, then by each look at the program's file
    GameFeatures probedGame;  // what the probe found, where the demonstration mode pretends to more
};

}  // namespace zrvstock
