// What the launcher's own process was given: its file, command line, environment and console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

// The full path of the launcher's own program file.
Path exePath();

// Element 0 is the program as it was started.
std::vector<std::string> commandLineArgs();

std::uint32_t currentProcessId();

// Empty when the variable is not set.
std::string environmentVariable(std::string_view name);

// Every variable as NAME=VALUE.
std::vector<std::string> environmentEntries();

// Sends standard output and standard error to the console that started us, unless they already go somewhere.
void attachParentConsole();

// Ends the process at once with this exit code, and every thread with it. The system's libraries are not told to shut
// down first: a thread that nothing joins, such as a load from a disc that stopped answering, may still be at work, and
// under Wine one that still ran while they shut down crashed the program at its end.
[[noreturn]] void endProcess(int exitCode);

// Keeps the system's controller libraries that the window library has loaded until the process ends. That library
// frees them as it closes its window, and under Wine such a library's own thread could still run then: the program
// crashed as it closed.
void keepControllerLibrariesLoaded();

}  // namespace zrvstock
