#include "platform/native_lock.h"

#include <windows.h>

#include <array>

#include "platform/win32/handles.h"

namespace zrvstock::native {
namespace {

constexpr std::size_t kMostHolderText = 256;
// The lock is one byte far past the holder's text, so that others may read the text while it is held.
constexpr DWORD kLockedByteHigh = 0x40000000;

std::error_code systemError(DWORD error) { return {static_cast<int>(error), std::system_category()}; }

// Access to a file is refused, for a moment, while the system removes the file of a lock that was let go. A folder in
// its place is not a lock.
bool isGoing(const Path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_ACCESS_DENIED;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

OVERLAPPED lockedByte() {
    OVERLAPPED at{};
    at.OffsetHigh = kLockedByteHigh;
    return at;
}

std::string readHolder(HANDLE file) {
    std::array<char, kMostHolderText> text{};
    OVERLAPPED at{};
    DWORD count = 0;
    if (!ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &count, &at)) return {};
    return std::string(text.data(), count);
}

void writeHolder(HANDLE file, std::string_view text) {
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) return;
    DWORD count = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &count, nullptr);
}

bool isBeingRemoved(HANDLE file) {
    FILE_STANDARD_INFO info{};
    return GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info) && info.DeletePending;
}

}  // namespace

LockTry lockFile(const Path& path, FileHandle& file, std::string_view ownText) {
    LockTry tried;
    // Every launcher opens the file sharing everything, so that others can read who holds it; what shuts that open
    // out is another program's.
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        tried.error = systemError(error);
        tried.shutOut = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
        tried.busy = tried.shutOut || (error == ERROR_ACCESS_DENIED && isGoing(path));
        return tried;
    }
    OVERLAPPED at = lockedByte();
    if (!LockFileEx(opened, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD error = GetLastError();
        tried.error = systemError(error);
        tried.busy = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
        if (tried.busy) tried.holderText = readHolder(opened);
        CloseHandle(opened);
        return tried;
    }
    // The holder before removes the file as it lets go: a lock on the file that goes keeps nobody out.
    if (isBeingRemoved(opened)) {
        CloseHandle(opened);
        tried.busy = true;
        tried.error = systemError(ERROR_ACCESS_DENIED);
        return tried;
    }
    writeHolder(opened, ownText);
    file = reinterpret_cast<FileHandle>(opened);
    return tried;
}

void unlockFile(const Path& /*path*/, FileHandle file) {
    const HANDLE held = reinterpret_cast<HANDLE>(file);
    FILE_DISPOSITION_INFO remove{.DeleteFile = TRUE};
    SetFileInformationByHandle(held, FileDispositionInfo, &remove, sizeof remove);
    CloseHandle(held);
}

bool processRuns(std::uint32_t processId) {
    if (processId == 0) return false;
    const win32::OwnedHandle process = win32::own(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    return !GetExitCodeProcess(process.get(), &exitCode) || exitCode == STILL_ACTIVE;
}

}  // namespace zrvstock::native
