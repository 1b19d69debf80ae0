#include "platform/native_lock.h"

#include <windows.h>

namespace zrvstock::native {

std::error_code lockFile(const Path& path, FileHandle& file, bool& busy) {
    // Shared with nobody, so another open of it fails until this handle closes, and then the system removes it.
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
        return {static_cast<int>(error), std::system_category()};
    }
    busy = false;
    file = reinterpret_cast<FileHandle>(opened);
    return {};
}

void unlockFile(const Path& /*path*/, FileHandle file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

}  // namespace zrvstock::native
