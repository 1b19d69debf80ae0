/*
 * Answers both questions from a process list freshly taken from the machine, comparing file names
 * without regard to case. The general search looks up a process's file only once its name has
 * matched, and then leaves out scratch copies; the game check accepts a copy in any folder.
 */
#include "platform/running_programs.h"

#include <algorithm>
#include <string>

#include "platform/machine.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

bool isNamed(const ProcessList::Entry& process, std::span<const std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return equalsNoCase(process.fileName, name); });
}

bool isScratchCopy(const Path& file) {
    // One slash style and one case let C:/Recomp/Out/ZRV.exe match the pattern below.
    const std::string text = toLower(replaceAll(pathToUtf8(file), "/", "\\"));
    return contains(text, "\\recomp\\out\\") || contains(text, "\\appdata\\local\\temp\\");
}

}  // namespace

bool findRunningProgram(std::span<const std::string_view> names) {
    return std::ranges::any_of(machine().processes().entries, [&](const ProcessList::Entry& process) {
        return isNamed(process, names) && !isScratchCopy(machine().processFile(process.id));
    });
}

int isZrvRunning() {
    const ProcessList list = machine().processes();
    const auto isGame = [](const ProcessList::Entry& process) { return isNamed(process, kGameProgramNames); };
    if (std::ranges::any_of(list.entries, isGame)) return 1;
    // A match counts even in an incomplete list, but absence is proved only by a complete one.
    return list.complete ? 0 : -1;
}

}  // namespace zrvstock
