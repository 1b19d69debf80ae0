// The system's side of a file lock, one back end each in win32/ and posix/. Only file_lock.cpp uses it.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/native_files.h"

namespace zrvstock::native {

// What a try to lock a file found.
struct LockTry {
    std::error_code error;  // none once the lock is held
    // Another process holds it, or held it a moment ago and let go.
    bool busy = false;
    // Another program has the file open in a way that no lock of a launcher ever does: it shuts every other open out.
    bool shutOut = false;
    // What the holder wrote into the file, when it could be read; empty when it could not, or when nothing is there.
    std::string holderText;
};

// Opens the file, creating it, and locks it for this process; once it is held, `ownText` is what the file holds, for
// others to read. On failure the handle is left alone.
LockTry lockFile(const Path& path, FileHandle& file, std::string_view ownText);
// Removes the file and lets go of it.
void unlockFile(const Path& path, FileHandle file);
// Whether a process of that number runs now; true when the system would not say.
bool processRuns(std::uint32_t processId);

}  // namespace zrvstock::native
