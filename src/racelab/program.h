// The separate program that serves the whole Race Lab to the browser. The launcher starts it and never stops it.
#pragma once

#include <chrono>

#include "platform/background_task.h"
#include "platform/path_looks.h"
#include "platform/process.h"

namespace zrvstock {

// What a start of the program came to.
struct RaceLabStart {
    bool started = false;
    ChildProcess child;
    std::string error;  // why it did not start
};

struct RaceLabProgram {
    Path path;
    bool present = false;
    PathLooks look;  // at the program's file, beside the frames
    ChildProcess raceLabChild;
    std::string raceLabMessage;
    BackgroundTask<RaceLabStart> starting;  // a press of Open in browser, beside the frames

    bool running() const { return raceLabChild.handle != nullptr; }
    bool canStart() const { return present && !running() && !starting.pending(); }
    bool missing() const { return !present && look.found(); }
};

// Looks for the program beside the game's, takes what a start came to, and notices when the program has ended. The
// look runs beside the frames: until the first has come back, the program is not taken as present, nor said to be
// missing.
void watchRaceLab(RaceLabProgram& program, const Path& gameProgram);

// Makes its log and starts it beside the frames; watchRaceLab tells what came of it once that is known.
void startRaceLab(RaceLabProgram& program, const Path& root);

// Closing lets a start that is under way end, for at most `within`: a program half started would be left without its
// log, or without being told whose launcher it serves.
void awaitRaceLabStart(RaceLabProgram& program, std::chrono::milliseconds within);

}  // namespace zrvstock
