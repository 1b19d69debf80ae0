// The desktop's services: opening things, and the dialogs that pick a file or a folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

// The launcher's window as raylib's GetWindowHandle gives it; may be null.
using WindowHandle = void*;

struct FileFilter {
    std::string description;  // "Disc images (*.iso;*.bin)"
    std::string patterns;     // "*.iso;*.bin"
};

// Opens a file, a folder or a web address with the program that the desktop has for it.
bool shellOpen(const Path& path);
// Makes the folder where it is not there yet and opens it, as a background task: a disk that answers slowly delays the
// window that shows it, never a frame. Nothing is told back.
void makeAndOpenFolder(Path folder);

// Each dialog waits for the user and gives an empty path when it was cancelled or could not be shown.
Path openFileDialog(WindowHandle owner, std::string_view title, std::vector<FileFilter> filters, const Path& start,
                    bool mustExist = true);
// `defaultExtension` has no dot; it is added to a name typed without one.
Path saveFileDialog(WindowHandle owner, std::string_view title, std::vector<FileFilter> filters, const Path& suggested,
                    std::string_view defaultExtension);
Path pickFolder(WindowHandle owner, std::string_view title, const Path& start);

}  // namespace zrvstock
