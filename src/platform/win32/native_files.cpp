#include "platform/native_files.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "util/dates.h"

namespace zrvstock::native {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Windows counts file times in steps of 100 nanoseconds since 1601.
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t kSecondsUntil1970 = 11'644'473'600;

std::error_code errorIf(bool failed) {
    return failed ? std::error_code{static_cast<int>(GetLastError()), std::system_category()} : std::error_code{};
}

HANDLE handleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file); }
std::uint64_t joinWords(DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; }
DWORD transferSize(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1U << 30)); }

// Opens a file or a folder for its attributes alone.
HANDLE openAttributes(const Path& path, DWORD access) {
    return CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

template <class Attributes>
PathInfo describe(const Attributes& attributes, bool isLink) {
    const bool folder = (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const FILETIME written = attributes.ftLastWriteTime;
    const Steps steps{static_cast<std::int64_t>(joinWords(written.dwHighDateTime, written.dwLowDateTime))};
    const auto seconds = std::chrono::floor<std::chrono::seconds>(steps);
    return {.kind = folder ? PathKind::Folder : PathKind::File,
            .size = folder ? 0 : joinWords(attributes.nFileSizeHigh, attributes.nFileSizeLow),
            .writeTime = timeToFileTime(seconds.count() - kSecondsUntil1970) + (steps - seconds),
            .isLink = isLink};
}

// Files kept in a cloud folder are reparse points too; only those that stand for another name are links.
bool standsForAnotherName(const Path& path) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return true;
    FindClose(search);
    return found.dwReserved0 == 0 || IsReparseTagNameSurrogate(found.dwReserved0);
}

FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& attributes) {
    return {.volume = attributes.dwVolumeSerialNumber,
            .index = joinWords(attributes.nFileIndexHigh, attributes.nFileIndexLow)};
}

// Opened for its attributes alone, a file that another program holds without sharing is still described.
std::optional<BY_HANDLE_FILE_INFORMATION> describedByHandle(const Path& path) {
    const HANDLE target = openAttributes(path, 0);
    if (target == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION attributes{};
    const bool known = GetFileInformationByHandle(target, &attributes);
    CloseHandle(target);
    return known ? std::optional{attributes} : std::nullopt;
}

PathInfo inspectLinkTarget(const Path& path) {
    const std::optional<BY_HANDLE_FILE_INFORMATION> attributes = describedByHandle(path);
    if (!attributes) return {.isLink = true};
    PathInfo info = describe(*attributes, true);
    info.identity = identityOf(*attributes);
    return info;
}

}  // namespace

PathInfo inspect(const Path& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return {.kind = missing ? PathKind::Missing : PathKind::Unknown};
    }
    const bool isLink = (attributes.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && standsForAnotherName(path);
    return isLink ? inspectLinkTarget(path) : describe(attributes, false);
}

std::error_code listNames(const Path& folder, const std::function<void(const Path::value_type* name)>& entry) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // A folder at the root of a drive has no "." and "..", so an empty one has no entry at all.
        const std::error_code error = errorIf(true);
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        const bool isFolder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        return error.value() == ERROR_FILE_NOT_FOUND && isFolder ? std::error_code{} : error;
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") entry(found.cFileName);
    } while (FindNextFileW(search, &found));
    const std::error_code error = errorIf(GetLastError() != ERROR_NO_MORE_FILES);
    FindClose(search);
    return error;
}

FileIdentity identify(const Path& path) {
    const std::optional<BY_HANDLE_FILE_INFORMATION> attributes = describedByHandle(path);
    return attributes ? identityOf(*attributes) : FileIdentity{};
}

std::error_code openForReading(const Path& path, FileHandle& file, std::uint64_t& size) {
    const HANDLE opened =
        CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return errorIf(true);
    LARGE_INTEGER length{};
    if (GetFileType(opened) != FILE_TYPE_DISK || !GetFileSizeEx(opened, &length)) {
        CloseHandle(opened);
        return notAFile();
    }
    file = reinterpret_cast<FileHandle>(opened);
    size = static_cast<std::uint64_t>(length.QuadPart);
    return {};
}

std::error_code create(const Path& path, IfPresent ifPresent, FileHandle& file) {
    const DWORD disposition = ifPresent == IfPresent::Replace ? CREATE_ALWAYS : CREATE_NEW;
    // No other program reads or writes it meanwhile, but a new file that is no longer wanted, as one that closing
    // drops, can be removed while it is being written.
    const HANDLE opened = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened != INVALID_HANDLE_VALUE) file = reinterpret_cast<FileHandle>(opened);
    return errorIf(opened == INVALID_HANDLE_VALUE);
}

void close(FileHandle file) { CloseHandle(handleOf(file)); }

std::error_code read(FileHandle file, std::uint64_t offset, std::span<std::uint8_t> buffer, std::size_t& count) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD moved = 0;
    const auto error = errorIf(!ReadFile(handleOf(file), buffer.data(), transferSize(buffer.size()), &moved, &place));
    count = moved;
    return error;
}

std::error_code write(FileHandle file, ByteSpan bytes, std::size_t& count) {
    DWORD moved = 0;
    const auto error = errorIf(!WriteFile(handleOf(file), bytes.data(), transferSize(bytes.size()), &moved, nullptr));
    count = moved;
    return error;
}

std::error_code flush(FileHandle file) { return errorIf(!FlushFileBuffers(handleOf(file))); }

std::error_code rename(const Path& from, const Path& to, IfPresent ifPresent) {
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (ifPresent == IfPresent::Replace ? MOVEFILE_REPLACE_EXISTING : 0);
    return errorIf(!MoveFileExW(from.c_str(), to.c_str(), flags));
}

std::error_code link(const Path& from, const Path& to) {
    return errorIf(!CreateHardLinkW(to.c_str(), from.c_str(), nullptr));
}

std::error_code remove(const Path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return errorIf(true);
    return errorIf(!(attributes & FILE_ATTRIBUTE_DIRECTORY ? RemoveDirectoryW : DeleteFileW)(path.c_str()));
}

std::error_code createFolder(const Path& path) { return errorIf(!CreateDirectoryW(path.c_str(), nullptr)); }

std::error_code setWriteTime(const Path& path, FileTime time) {
    const std::int64_t seconds = fileTimeToTime(time);
    const Steps steps =
        std::chrono::seconds{seconds + kSecondsUntil1970} + std::chrono::floor<Steps>(time - timeToFileTime(seconds));
    const FILETIME written{static_cast<DWORD>(steps.count()), static_cast<DWORD>(steps.count() >> 32)};
    const HANDLE file = openAttributes(path, FILE_WRITE_ATTRIBUTES);
    if (file == INVALID_HANDLE_VALUE) return errorIf(true);
    const auto error = errorIf(!SetFileTime(file, nullptr, nullptr, &written));
    CloseHandle(file);
    return error;
}

Path finalPath(const Path& path) {
    const HANDLE file = openAttributes(path, 0);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::wstring name(MAX_PATH, L'\0');
    constexpr DWORD kHow = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), kHow);
    if (length >= name.size()) {
        name.resize(length + 1);
        length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), kHow);
    }
    CloseHandle(file);
    if (length == 0 || length >= name.size()) return {};
    name.resize(length);
    // The system's own spelling starts with \\?\, or \\?\UNC\ for a share.
    constexpr std::wstring_view kLong = L"\\\\?\\";
    constexpr std::wstring_view kShare = L"\\\\?\\UNC\\";
    if (name.starts_with(kShare)) return Path{L"\\\\" + name.substr(kShare.size())};
    if (name.starts_with(kLong)) return Path{name.substr(kLong.size())};
    return Path{name};
}

bool mayBeHeld(std::error_code error) {
    return isHeld(error) || (error.category() == std::system_category() && error.value() == ERROR_ACCESS_DENIED);
}

bool isHeld(std::error_code error) {
    const int code = error.value();
    return error.category() == std::system_category() &&
           (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION);
}

// Any handle with access to the data, whatever it shares, refuses an open that shares nothing; so does a folder's
// handle, as that of a program's current folder. The open asks for no
// more than reading, so that a file this program may not change still tells.
bool isOpenElsewhere(const Path& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

}  // namespace zrvstock::native
