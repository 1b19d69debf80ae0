// The separate program that serves the whole Race Lab to the browser. The launcher starts it and never stops it.
#pragma once

#include "platform/path_looks.h"
#include "platform/process.h"

namespace zrvstock {

struct RaceLabProgram {
    Path path;
    bool present = false;
    PathLooks look;  // at the program's file, beside the frames
    ChildProcess raceLabChild;
    std::string raceLabMessage;

    bool running() const { return raceLabChild.handle != nullptr; }
    bool canStart() const { return present && !running(); }
    bool missing() const { return !present && look.found(); }
};

// Looks for the program beside the game's, and notices when it has ended. The look runs beside the frames: until the
// first has come back, the program is not taken as present, nor said to be missing.
void watchRaceLab(RaceLabProgram& program, const Path& gameProgram);

void startRaceLab(RaceLabProgram& program, const Path& root);

}  // namespace zrvstock
