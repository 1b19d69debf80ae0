/*
 * Starts the Race Lab program and follows it until it ends. startRaceLab hands the launch to a
 * background task, and watchRaceLab or awaitRaceLabStart takes the result. watchRaceLab has to run
 * first, as it sets the path that is launched.
 */
#include "racelab/program.h"

#include <utility>

#include "platform/environment.h"
#include "platform/files.h"
#include "racelab/folders.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// A failed start changes the message and leaves the child as it was.
void takeStart(RaceLabProgram& program, RaceLabStart start) {
    if (!start.started) {
        program.raceLabMessage = std::move(start.error);
        return;
    }
    program.raceLabChild = std::move(start.child);
    program.raceLabMessage = "Opening the Race Lab page in your browser...";
}

}  // namespace

void watchRaceLab(RaceLabProgram& program, const Path& gameProgram) {
    program.path = gameProgram.parent_path() / "zrvRaceLab.exe";
    program.present = isPresent(program.look.look({program.path}).front());
    // Taken before the poll below, so that a program which ends at once can be noticed in the same
    // call.
    if (std::optional<RaceLabStart> start = program.starting.take()) takeStart(program, std::move(*start));
    int exitCode = 0;
    if (program.raceLabChild.pollExit(exitCode)) program.raceLabMessage = "The Race Lab page closed.";
}

void startRaceLab(RaceLabProgram& program, const Path& root) {
    LaunchSpec launch{
        .program = program.path,
        .arguments = {"--root", pathToUtf8(root), "--recordings", pathToUtf8(raceLabLapsFolder(root)), "--parent",
                      std::to_string(currentProcessId())},
        .workingFolder = root,
        .logFile = root / "logs" / "racelab.log",
    };
    // The task owns its launch details and returns the child in its result, so it never touches
    // `program` while frames read it.
    program.starting.start([launch = std::move(launch)](const std::stop_token&) {
        RaceLabStart start;
        start.started = launch.start(start.child, start.error);
        return start;
    });
}

void awaitRaceLabStart(RaceLabProgram& program, std::chrono::milliseconds within) {
    if (std::optional<RaceLabStart> start = program.starting.takeWithin(within)) takeStart(program, std::move(*start));
}

}  // namespace zrvstock
