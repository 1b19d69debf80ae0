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

// Keeps the system's controller libraries that the window library has loaded until the process ends. That library
// frees them as it closes its window, and under Wine such a library's own thread could still run then: the program
// crashed as it closed.
void keepControllerLibrariesLoaded();

}  // namespace zrvstock
