#include "racelab/program.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "racelab/folders.h"
#include "util/unicode.h"

namespace zrvstock {

void watchRaceLab(RaceLabProgram& program, const Path& gameProgram) {
    program.path = gameProgram.parent_path() / "zrvRaceLab.exe";
    program.present = isPresent(program.look.look({program.path}).front());
    int exitCode = 0;
    if (program.raceLabChild.pollExit(exitCode)) program.raceLabMessage = "The Race Lab page closed.";
}

void startRaceLab(RaceLabProgram& program, const Path& root) {
    const LaunchSpec launch{
        .program = program.path,
        .arguments = {"--root", pathToUtf8(root), "--recordings", pathToUtf8(raceLabLapsFolder(root)), "--parent",
                      std::to_string(currentProcessId())},
        .workingFolder = root,
        .logFile = root / "logs" / "racelab.log",
    };
    std::string error;
    const bool started = launch.start(program.raceLabChild, error);
    program.raceLabMessage = started ? "Opening the Race Lab page in your browser..." : error;
}

}  // namespace zrvstock
