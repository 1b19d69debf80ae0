#include "support/stand_ins.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/system_machine.h"
#include "support/patience.h"
#include "support/test_files.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

constexpr const char* kScriptName = "stand-in.txt";
constexpr const char* kStopName = "stand-in.stop";
// A helper has its own script and stop file in here, so stopping the outer folder does not stop
// it.
constexpr const char* kHelperFolder = "helper";
constexpr const char* kHelperIdName = "helper-id.txt";

// A record is a list of texts that end in a NUL, each behind a letter that tells its kind.
constexpr char kFolderTag = 'F';
constexpr char kArgumentTag = 'A';
constexpr char kVariableTag = 'V';

}  // namespace

Path standInRecordPath(const Path& folder, std::string_view screenName) {
    return folder / utf8ToPath(format("stand-in-%s.record", screenName.empty() ? "CENTER" : screenName));
}

// One line of seven numbers, "0 0 0 0 0 0 0" for the defaults. The order must match
// readStandInScript, which has no names to go by.
void writeStandInScript(const Path& folder, const StandInScript& script) {
    putFile(folder / kScriptName,
            format("%d %d %d %d %d %d %d", script.exitCode, script.endsAtOnce, script.ignoresClose, script.omitsProgram,
                   script.startsHelper, script.waitsForStop, script.crashes));
}

std::optional<StandInScript> readStandInScript(const Path& folder) {
    std::string text;
    if (!readTextFile(folder / kScriptName, text)) return std::nullopt;
    StandInScript script;
    // Fields that a shorter script lacks keep their defaults.
    std::istringstream(text) >> script.exitCode >> script.endsAtOnce >> script.ignoresClose >> script.omitsProgram >>
        script.startsHelper >> script.waitsForStop >> script.crashes;
    return script;
}

bool standInStopped(const Path& folder) { return isFile(folder / kStopName); }

void stopStandIn(const Path& folder) { putFile(folder / kStopName, ""); }

ChildProcess startStandInHelper(const Path& folder, const StandInScript& script, bool childrenEndWithIt) {
    const Path helper = std::filesystem::absolute(folder / kHelperFolder);
    // Comes before the start, because it also creates the folder that the helper is to work in.
    writeStandInScript(helper, script);
    // Its output goes to a file: one that kept the test's own open would hold up whoever reads it to the end.
    const LaunchSpec spec{.program = testProgram("stand_in_game"),
                          .workingFolder = helper,
                          .logFile = helper / "log",
                          .childrenEndWithIt = childrenEndWithIt};
    ChildProcess child;
    std::string error;
    if (!spec.start(child, error)) throw std::runtime_error{error};
    std::filesystem::rename(putFile(folder / "helper-id.part", std::to_string(child.processId)),
                            folder / kHelperIdName);
    return child;
}

bool processRuns(std::uint32_t id) {
    return std::ranges::count(SystemMachine{}.processes().entries, id, &ProcessList::Entry::id) > 0;
}

// Does not wait. After takeStandInRecord the id is there, since the game starts its helper before
// it writes its record.
std::uint32_t standInHelperId(const Path& folder) {
    std::string text;
    if (!readTextFile(folder / kHelperIdName, text)) throw std::runtime_error{"no helper in " + pathToUtf8(folder)};
    return static_cast<std::uint32_t>(std::stoul(text));
}

std::optional<std::string> StandInRecord::variable(std::string_view name) const {
    // The '=' belongs to the prefix, so that PATH does not match PATHEXT=.EXE. A variable set to
    // nothing gives an empty text, not nullopt.
    const std::string prefix = std::string(name) + '=';
    for (const std::string& entry : environment) {
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    }
    return std::nullopt;
}

void writeStandInRecord() {
    const Path folder = std::filesystem::current_path();
    // NUL can occur in neither a path, an argument nor a variable, so it separates them without
    // escapes: "F/tmp/a", "A--headless", "VLANG=C", each with a NUL behind it.
    std::string text = kFolderTag + pathToUtf8(folder) + '\0';
    const std::vector<std::string> arguments = commandLineArgs();
    // Entry 0 is the program itself.
    for (std::size_t i = 1; i < arguments.size(); ++i) text += kArgumentTag + arguments[i] + '\0';
    for (const std::string& entry : environmentEntries()) text += kVariableTag + entry + '\0';

    const Path path = standInRecordPath(folder, environmentVariable("ZRV_MM_NAME"));
    std::filesystem::rename(putFile(Path(path) += ".part", text), path);
}

StandInRecord takeStandInRecord(const Path& folder, std::string_view screenName) {
    const Path path = standInRecordPath(folder, screenName);
    // On Windows the file cannot be opened or removed until the rename that brought it has let go of it.
    std::string text;
    // Reading and removing must both succeed in the same try. With the record gone, the next call
    // waits for the next run's instead of finding this one again.
    if (!eventually([&] { return readTextFile(path, text) && !removeFile(path); }))
        throw std::runtime_error{"no " + pathToUtf8(path)};
    StandInRecord record;
    // An empty piece, as after the last NUL, matches no tag and is passed over.
    for (const std::string& item : split(text, '\0')) {
        if (item.starts_with(kFolderTag)) record.folder = utf8ToPath(item.substr(1));
        if (item.starts_with(kArgumentTag)) record.arguments.push_back(item.substr(1));
        if (item.starts_with(kVariableTag)) record.environment.push_back(item.substr(1));
    }
    return record;
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tried before the clock is looked at, so it gets at least one try, and one
    // more after a sleep that overran the deadline.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The exit code counts only once pollExit has returned true. A child that outlasts the wait is not
// ended here.
int awaitExit(ChildProcess& child) {
    int exitCode = 0;
    if (!eventually([&] { return child.pollExit(exitCode); })) throw std::runtime_error{"the child did not end"};
    return exitCode;
}

}  // namespace zrvtest
