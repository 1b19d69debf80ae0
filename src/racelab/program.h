// The separate program that serves the whole Race Lab to the browser. The launcher starts it and never stops it.
#pragma once

#include "platform/process.h"

namespace zrvstock {

struct RaceLabProgram {
    Path path;
    bool present = false;
    ChildProcess raceLabChild;
    std::string raceLabMessage;

    bool running() const { return raceLabChild.handle != nullptr; }
    bool canStart() const { return present && !running(); }
};

// Looks for the program beside the game's, and notices when it has ended.
void watchRaceLab(RaceLabProgram& program, const Path& gameProgram);

void startRaceLab(RaceLabProgram& program, const Path& root);

}  // namespace zrvstock
