/*
 * Prepares a program's command line and environment, starts it and follows the child.
 * LaunchSpec::start() hands the spec to startSystemProcess() and fills a ChildProcess, which acts
 * through the handle it receives. Once pollExit() has reported the exit it drops that handle, and
 * closeWindows() and kill() then do nothing.
 */
#include "platform/process.h"

#include <algorithm>
#include <cwctype>

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/system_process.h"
#include "platform/test_mode.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The search starts at the second character: Windows keeps each drive's current folder as "=C:=C:\folder".
std::string_view entryName(std::string_view entry) { return entry.substr(0, entry.find('=', 1)); }

// For comparing only: "Path" and "PATH" fold to the same text.
std::wstring foldedName(std::string_view name) {
    std::wstring folded = utf8ToWide(name);
    for (wchar_t& unit : folded) unit = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(unit)));
    return folded;
}

}  // namespace

bool envEntryHasName(std::string_view entry, std::string_view name) {
    return foldedName(entryName(entry)) == foldedName(name);
}

// Entries that begin with '=' come first, the others by folded name. Values play no part, so two
// entries of one name count as equal.
bool envEntryLess(std::string_view first, std::string_view second) {
    if (first.starts_with('=') != second.starts_with('=')) return first.starts_with('=');
    return foldedName(entryName(first)) < foldedName(entryName(second));
}

std::string quoteCommandLineArgument(std::string_view argument) {
    // An empty argument needs its quotes, or it would vanish from the line.
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) return std::string(argument);

    // Backslashes are literal, except in front of a double quote: there each one must be doubled.
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        // The backslashes counted are already in the text once; as many again double them, and one
        // more escapes the quote. One backslash before a quote thus becomes three.
        if (c == '"') quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled too.
    quoted.append(backslashes, '\\');
    return quoted + '"';
}

void LaunchSpec::setVariable(std::string_view name, std::string_view value) {
    bool found = false;
    for (auto& variable : variables) {
        // Names are compared exactly here; those that differ only in case meet in
        // environmentBlock(), where the later one wins.
        if (variable.first != name) continue;
        variable.second = value;
        found = true;
    }
    if (!found) variables.emplace_back(name, value);
}

std::string LaunchSpec::commandLine() const {
    std::string line = quoteCommandLineArgument(pathToUtf8(program));
    for (const std::string& argument : arguments) line += ' ' + quoteCommandLineArgument(argument);
    return line;
}

std::vector<std::string> LaunchSpec::environmentBlock() const { return environmentBlock(environmentEntries()); }

std::vector<std::string> LaunchSpec::environmentBlock(std::vector<std::string> inherited) const {
    std::vector<std::string> entries = std::move(inherited);
    std::erase_if(entries, [&](const std::string& entry) {
        // Only the entry's name is converted, so a prefix has to be given in capitals to match.
        // The spec's own variables are added afterwards and are not dropped by a prefix.
        const std::string name = toUpper(entryName(entry));
        return std::ranges::any_of(dropPrefixes, [&](const std::string& prefix) { return name.starts_with(prefix); });
    });
    for (const auto& variable : variables) {
        // Removing before adding leaves one entry per name: with PATH=a inherited, a variable
        // Path=b leaves just Path=b.
        std::erase_if(entries, [&](const std::string& entry) { return envEntryHasName(entry, variable.first); });
        entries.push_back(variable.first + '=' + variable.second);
    }
    std::ranges::stable_sort(entries, envEntryLess);
    return entries;
}

bool LaunchSpec::start(ChildProcess& child, std::string& error) const {
    if (hiddenTestMode()) {
        error = "not in the hidden test mode";
        return false;
    }
    // A log that cannot be made only means that the output is not captured.
    if (logFile.has_parent_path()) createFolders(logFile.parent_path());

    const std::shared_ptr<SystemProcess> process = startSystemProcess(*this, error);
    if (!process) return false;
    child = {.handle = process, .processId = process->id(), .startTick = tickMilliseconds()};
    return true;
}

// False while the child runs and also without a handle, so each exit is reported once.
bool ChildProcess::pollExit(int& exitCode) {
    const std::optional<int> code = handle ? handle->exitCode() : std::nullopt;
    if (!code) return false;
    exitCode = *code;
    handle.reset();
    return true;
}

void ChildProcess::closeWindows() {
    if (!handle) return;
    handle->requestClose();
    closeRequested = true;
    closeRequestTick = tickMilliseconds();
}

void ChildProcess::kill() {
    // The handle is kept, so that pollExit() can still fetch the exit code.
    if (handle) handle->terminate();
}

// Rounded down: 119 seconds count as 1 minute.
int ChildProcess::minutesRunning() const { return static_cast<int>((tickMilliseconds() - startTick) / 60'000); }

}  // namespace zrvstock
