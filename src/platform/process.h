// Starting other programs and watching them, without ever waiting for one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/types.h"

namespace zrvstock {

class SystemProcess;

// (name, value) pairs in the order in which they are set.
using Variables = std::vector<std::pair<std::string, std::string>>;

// A started program. Dropping the record leaves the program running, with whatever it started.
struct ChildProcess {
    std::shared_ptr<SystemProcess> handle;  // null before a start and after the exit was collected
    std::uint32_t processId = 0;
    std::uint64_t startTick = 0;
    bool closeRequested = false;
    std::uint64_t closeRequestTick = 0;

    // True once, when the program has ended. An exit code that cannot be read is -1.
    bool pollExit(int& exitCode);
    // Asks the program to quit, as closing its windows would.
    void closeWindows();
    // Ends the program at once with exit code 1, and every program it started when its spec says so; a later
    // pollExit reports it. The ended program is reaped even when pollExit is never called again.
    void kill();

    // Whole minutes since the start.
    int minutesRunning() const;
};

struct LaunchSpec {
    Path program;
    std::vector<std::string> arguments;
    Path workingFolder;  // empty: the launcher's own
    Variables variables;
    // Inherited variables of these families never reach the child; only `variables` can set them.
    std::vector<std::string> dropPrefixes{"HVR_", "KIRX_", "ZRV_", "VNT_"};
    Path logFile;  // receives standard output and standard error; empty: none
    // Whatever the child starts ends with it: at `kill`, and when its exit is collected. A Windows job object holds
    // them, elsewhere a process group. For workers that the launcher stops; the game is left to its own children.
    bool childrenEndWithIt = false;

    // Gives every variable of exactly this name the value, or appends one.
    void setVariable(std::string_view name, std::string_view value);

    std::string commandLine() const;

    // The child's sorted NAME=VALUE entries, on top of the launcher's own environment or of the given one.
    std::vector<std::string> environmentBlock() const;
    std::vector<std::string> environmentBlock(std::vector<std::string> inherited) const;

    // On failure `child` is left as it was.
    bool start(ChildProcess& child, std::string& error) const;
};

// Quotes one element so that CommandLineToArgvW and the C runtime read it back unchanged.
std::string quoteCommandLineArgument(std::string_view argument);

// How Windows matches and orders the NAME=VALUE entries of an environment block.
bool envEntryHasName(std::string_view entry, std::string_view name);
bool envEntryLess(std::string_view first, std::string_view second);

}  // namespace zrvstock
