// Telling the stand-ins for the game and the build kit what to do, and reading what they were given. Both look for
// their script in their working folder and leave their record there.
#pragma once

#include <functional>
#include <optional>

#include "platform/process.h"
#include "support/test_paths.h"

namespace zrvtest {

struct StandInScript {
    int exitCode = 0;
    bool endsAtOnce = false;    // the game, which otherwise runs until it is closed (a --headless run never does)
    bool ignoresClose = false;  // the game
    bool omitsProgram = false;  // the kit reports success without having made ZRV.exe
    bool startsHelper = false;  // the game starts one of its own (startStandInHelper) before it writes its record
    bool waitsForStop = false;  // the kit stays at its second step until stopStandIn is called for its folder
    bool crashes = false;       // the kit dies in its second step with a traceback, and no error line
};

void writeStandInScript(const Path& folder, const StandInScript& script);
std::optional<StandInScript> readStandInScript(const Path& folder);
// Whether stopStandIn was called for the folder.
bool standInStopped(const Path& folder);
// Where a stand-in started in the folder leaves its record (under its Multi Monitor screen's name).
Path standInRecordPath(const Path& folder, std::string_view screenName = "CENTER");

struct StandInRecord {
    Path folder;
    std::vector<std::string> arguments;    // without the program
    std::vector<std::string> environment;  // NAME=VALUE, in the order given

    std::optional<std::string> variable(std::string_view name) const;
};

// The calling process's own, under the name of its Multi Monitor screen if it has one.
void writeStandInRecord();

// Waits for the record, which the game writes once it can be closed, and takes it away. Throws when none comes.
StandInRecord takeStandInRecord(const Path& folder, std::string_view screenName = "CENTER");

// Has the game in `folder` end as if it were closed, whatever its script says.
void stopStandIn(const Path& folder);

// Starts a game in `folder`/helper that runs until it is stopped, as a program's own child would, and notes its id
// there. Throws when it cannot be started.
ChildProcess startStandInHelper(const Path& folder, const StandInScript& script = {}, bool childrenEndWithIt = false);
// The id of the helper that a program started in `folder`. Throws when none was noted.
std::uint32_t standInHelperId(const Path& folder);

// Whether a process of that id runs, on the real machine whatever machine the program sees.
bool processRuns(std::uint32_t id);

// Polls in real time, for other processes' sake. False when it has not come true within the tests' patience.
bool eventually(const std::function<bool()>& condition);

// Throws when the child does not end.
int awaitExit(ChildProcess& child);

}  // namespace zrvtest
