// The desktop's services through its usual tools: xdg-open, zenity, and paplay or aplay.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/files.h"
#include "platform/posix/spawn.h"
#include "platform/system_machine.h"
#include "platform/system_process.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The player started last, or null; playSound() and stopSound() share it, so that a new sound ends
// the one before.
std::shared_ptr<SystemProcess> soundPlayer;

LaunchSpec toolSpec(std::string_view tool, std::vector<std::string> arguments) {
    LaunchSpec spec;
    spec.program = posix::findTool(tool);
    spec.arguments = std::move(arguments);
    return spec;
}

// Null when the tool is not on the PATH or does not start. A caller may drop the result: the tool
// runs on, and the process object's destructor sees to it that it is reaped.
std::shared_ptr<SystemProcess> startTool(std::string_view tool, const std::string& argument) {
    const LaunchSpec spec = toolSpec(tool, {argument});
    std::string ignored;
    return spec.program.empty() ? nullptr : startSystemProcess(spec, ignored);
}

// The end comes once every copy of the pipe's writing end is closed. An interrupted read is
// repeated; another error returns what has arrived so far.
std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            text.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

// What the program printed; empty unless it ran and succeeded.
std::string outputOf(const LaunchSpec& spec) {
    std::array<int, 2> ends{};
    if (spec.program.empty() || pipe2(ends.data(), O_CLOEXEC) != 0) return {};
    const posix::Descriptor reading(ends[0]);
    pid_t child = 0;
    // The writing end lives only as long as this statement. Were the launcher's copy still open
    // below, readToEnd() would wait for an end that never comes.
    if (const posix::Descriptor writing(ends[1]); posix::spawn(spec, {.output = writing.get()}, child) != 0) return {};
    // Reading comes before waiting: a child that has filled the pipe blocks until somebody reads,
    // and would never exit.
    const std::string output = readToEnd(reading.get());
    return posix::waitForExit(child) == 0 ? output : std::string();
}

std::vector<std::string> zenityArguments(const FileDialog& dialog) {
    std::vector<std::string> arguments{"--file-selection", "--title=" + dialog.title,
                                       "--filename=" + pathToUtf8(dialog.startFolder / dialog.fileName)};
    if (dialog.kind == FileDialog::Kind::Folder) arguments.emplace_back("--directory");
    if (dialog.kind == FileDialog::Kind::Save) arguments.insert(arguments.end(), {"--save", "--confirm-overwrite"});
    for (const FileFilter& filter : dialog.filters) {
        // Zenity separates patterns by blanks, so "*.png;*.jpg" becomes "*.png *.jpg". "*.*"
        // becomes "*", as it would otherwise leave out names without a dot.
        std::string patterns = filter.patterns == "*.*" ? "*" : filter.patterns;
        std::ranges::replace(patterns, ';', ' ');
        arguments.push_back("--file-filter=" + filter.description + " | " + patterns);
    }
    return arguments;
}

}  // namespace

// Empty when the user cancels or zenity cannot be run, since outputOf() gives no text in either
// case.
Path SystemMachine::showDialog(const FileDialog& dialog) {
    std::string answer = outputOf(toolSpec("zenity", zenityArguments(dialog)));
    if (answer.ends_with('\n')) answer.pop_back();
    Path chosen = utf8ToPath(answer);
    if (chosen.empty() || chosen.has_extension() || dialog.defaultExtension.empty()) return chosen;

    // The dialog asked about overwriting the name as it was typed, not the one with the extension.
    Path completed = utf8ToPath(answer + '.' + dialog.defaultExtension);
    // With the default extension "pdf", a typed "sheet" becomes "sheet.pdf". If that exists, the
    // dialog opens again with the full name filled in, and zenity itself asks about overwriting
    // it.
    if (isMissing(completed)) return completed;
    FileDialog again = dialog;
    again.startFolder = completed.parent_path();
    again.fileName = completed.filename();
    return showDialog(again);
}

bool SystemMachine::open(const Path& path) {
    const std::string text = pathToUtf8(path);
    if (text.starts_with("http://") || text.starts_with("https://")) return startTool("xdg-open", text) != nullptr;
    // The absolute path begins with a slash, so xdg-open cannot take a file name with a leading
    // dash for an option.
    return isPresent(path) && startTool("xdg-open", pathToUtf8(absolutePath(path)));
}

PrintResult SystemMachine::print(WindowHandle, std::string_view, std::span<const PrintPage>) {
    return {PrintResult::Outcome::Unsupported};
}

bool SystemMachine::playSound(const Path& path) {
    stopSound();
    if (!isFile(path)) return false;
    for (const std::string_view player : {"paplay", "aplay"}) {
        // The second player is tried only if the first is not installed or does not start. A
        // player that has started counts as success, whatever it makes of the file.
        if (!soundPlayer) soundPlayer = startTool(player, pathToUtf8(absolutePath(path)));
    }
    return soundPlayer != nullptr;
}

void SystemMachine::stopSound() {
    // This only asks the player to end and does not wait for it.
    if (soundPlayer) soundPlayer->requestClose();
    soundPlayer.reset();
}

}  // namespace zrvstock
