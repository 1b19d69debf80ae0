/*
 * Starts the launcher as a child process with its output going to a file, waits for it with a time
 * limit, and returns its exit code and text. The file is read only after the launcher has ended,
 * and before the scratch folder that holds it goes away.
 */
#include "support/launcher_program.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/process.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

// The picture modes draw for minutes on a software renderer under a sanitizer.
constexpr std::chrono::minutes kLongestRun{12};

int awaitLauncher(ChildProcess& launcher) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    int exitCode = 0;
    while (!launcher.pollExit(exitCode)) {
        // The limit is checked only after a poll found the launcher still running, and the
        // launcher is killed before the throw so that it does not outlive the failed run.
        if (std::chrono::steady_clock::now() > deadline) {
            launcher.kill();
            throw std::runtime_error{"the launcher did not end"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitCode;
}

}  // namespace

std::vector<std::string> LauncherRun::lines() const {
    std::vector<std::string> all = split(output, '\n');
    // "a\nb\n" splits into "a", "b" and an empty piece after the last line end, which is no line.
    // Blank lines further up stay.
    if (all.back().empty()) all.pop_back();
    return all;
}

ChildProcess startLauncher(const Path& root, const std::vector<std::string>& arguments, const Path& output) {
    LaunchSpec spec;
    spec.program = launcherProgram();
    spec.arguments = {"--root", pathToUtf8(root)};
    spec.arguments.insert(spec.arguments.end(), arguments.begin(), arguments.end());
    spec.workingFolder = root;
    spec.logFile = output;

    ChildProcess launcher;
    if (std::string error; !spec.start(launcher, error)) throw std::runtime_error{error};
    return launcher;
}

LauncherRun runLauncher(const Path& root, const std::vector<std::string>& arguments) {
    const TempFolder scratch;
    const Path output = scratch / "output.txt";
    ChildProcess launcher = startLauncher(root, arguments, output);
    const int exitCode = awaitLauncher(launcher);
    return {exitCode, replaceAll(textOf(output), "\r\n", "\n")};
}

}  // namespace zrvtest
