/*
 * Finds a Python launcher or interpreter through PATH, and Edge by trying its usual place under
 * three base folders.
 */
#include "platform/program_search.h"

#include <windows.h>

#include <array>

#include "platform/environment.h"
#include "platform/files.h"
#include "util/unicode.h"

namespace zrvstock {

Path findOnPath() {
    constexpr std::array<std::string_view, 3> kNames{"py.exe", "python.exe", "python3.exe"};
    return searchFolders(environmentVariable("PATH"), ';', kNames);
}

// Returns the first match in the order listed, or an empty path.
Path findEdgeProgram() {
    for (const std::string_view variable : {"ProgramFiles(x86)", "ProgramFiles", "LOCALAPPDATA"}) {
        const std::wstring folder = utf8ToWide(environmentVariable(variable));
        // An empty folder would leave a path that starts at the current drive's root.
        if (folder.empty() || folder.size() >= MAX_PATH) continue;
        Path program = folder + L"\\Microsoft\\Edge\\Application\\msedge.exe";
        if (isFile(program)) return program;
    }
    return {};
}

}  // namespace zrvstock
