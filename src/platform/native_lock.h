// The system's side of a file lock, one back end each in win32/ and posix/. Only file_lock.cpp uses it.
#pragma once

#include <system_error>

#include "platform/native_files.h"

namespace zrvstock::native {

// Opens the file, creating it, and locks it for this process. `busy` is set when another process holds it, or held it
// a moment ago and let go. On failure the handle is left alone.
std::error_code lockFile(const Path& path, FileHandle& file, bool& busy);
// Removes the file and lets go of it.
void unlockFile(const Path& path, FileHandle file);

}  // namespace zrvstock::native
