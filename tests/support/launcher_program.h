// Running the built launcher as a user's command line does.
#pragma once

#include "platform/process.h"
#include "support/test_paths.h"

namespace zrvtest {

struct LauncherRun {
    int exitCode = 0;
    std::string output;  // standard output and standard error, with "\n" line ends on either system

    std::vector<std::string> lines() const;
};

// Starts it with "--root" and the arguments, in that root, and waits for its end. Throws when it does not start or end.
LauncherRun runLauncher(const Path& root, const std::vector<std::string>& arguments);

// Starts it so, with its output going to the file, and does not wait. Throws when it does not start.
ChildProcess startLauncher(const Path& root, const std::vector<std::string>& arguments, const Path& output);

}  // namespace zrvtest
