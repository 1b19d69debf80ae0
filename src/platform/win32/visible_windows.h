// The top-level windows that a process has on screen.
#pragma once

#include <windows.h>

#include <vector>

namespace zrvstock::win32 {

// Walks the top-level windows and keeps the visible ones whose process id matches. The callback
// captures nothing, as EnumWindows needs a plain function pointer, so it reaches `search` through
// the LPARAM.
inline std::vector<HWND> visibleWindowsOf(DWORD processId) {
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};

    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            Search& state = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == state.processId && IsWindowVisible(window)) state.found.push_back(window);
            // FALSE would stop the walk at this window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace zrvstock::win32
