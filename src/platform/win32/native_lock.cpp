#include "platform/native_lock.h"

#include <windows.h>

namespace zrvstock::native {
namespace {

// Access to a file is refused while another process holds it in a way that shuts this open out, and, for a moment,
// while the system removes the file of a lock that was let go. Neither is a folder in the way.
bool isHeldOrGoing(const Path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_ACCESS_DENIED;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::error_code lockFile(const Path& path, FileHandle& file, bool& busy) {
    // Shared with nobody, so another open of it fails until this handle closes, and then the system removes it.
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
               (error == ERROR_ACCESS_DENIED && isHeldOrGoing(path));
        return {static_cast<int>(error), std::system_category()};
    }
    busy = false;
    file = reinterpret_cast<FileHandle>(opened);
    return {};
}

void unlockFile(const Path& /*path*/, FileHandle file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

}  // namespace zrvstock::native
