#include "platform/environment.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace zrvstock {

Path exePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::vector<std::string> commandLineArgs() {
    std::vector<std::string> arguments;
    std::ifstream line("/proc/self/cmdline", std::ios::binary);
    for (std::string argument; std::getline(line, argument, '\0');) arguments.push_back(argument);
    return arguments;
}

std::uint32_t currentProcessId() { return static_cast<std::uint32_t>(getpid()); }

std::string environmentVariable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
}

std::vector<std::string> environmentEntries() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) entries.emplace_back(*entry);
    return entries;
}

void endProcess(int exitCode) { std::_Exit(exitCode); }

// A POSIX process has its parent's terminal from the start.
void attachParentConsole() {}

void keepControllerLibrariesLoaded() {}  // the window library's controllers need no library of the system here

}  // namespace zrvstock
