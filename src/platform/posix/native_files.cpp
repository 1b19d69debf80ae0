/*
 * Carries out the file operations with the system's own calls and turns their errno into error
 * codes. The handles are plain descriptors, which the caller closes. Codes are made in the system
 * category, and the test for a held file relies on that. A new name given by a rename or a link is
 * followed by a flush of its folder, and the inspection of a path also serves the identity and the
 * rename that must not replace.
 */
#include "platform/native_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "util/dates.h"

namespace zrvstock::native {
namespace {

// Reads errno itself, so nothing that may change errno can come between the failed call and this
// one.
std::error_code errorIf(bool failed) {
    return failed ? std::error_code{errno, std::system_category()} : std::error_code{};
}

int descriptor(FileHandle file) { return static_cast<int>(file); }

// Repeats the call when a signal broke it off before anything moved. A result of -1 with any other
// error gives a count of 0 and that error.
template <class Call>
std::error_code transfer(std::size_t& count, Call call) {
    ssize_t moved = 0;
    while ((moved = call()) < 0 && errno == EINTR) {
    }
    count = moved < 0 ? 0 : static_cast<std::size_t>(moved);
    return errorIf(moved < 0);
}

// A new name lasts only once its folder is on the disk. Not every file system can flush a folder.
void flushFolderOf(const Path& path) {
    const int folder = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

// A plain rename would silently replace an existing file. Where the kernel or the file system does
// not know the flag, a plain one is made only when nothing is found under the new name.
int renameWithoutReplacing(const Path& from, const Path& to) {
    const int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    const bool unsupported = result != 0 && (errno == EINVAL || errno == ENOSYS);
    return unsupported && inspect(to).kind == PathKind::Missing ? ::rename(from.c_str(), to.c_str()) : result;
}

}  // namespace

PathInfo inspect(const Path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        // ENOTDIR means that a part of the path above is not a folder, so nothing can be there.
        // Other errors, such as a refused access, leave the question open.
        return {.kind = errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Unknown};
    }
    PathInfo info{.isLink = S_ISLNK(status.st_mode)};
    // A link whose target cannot be reached is still reported as a link, with its kind left at the
    // default. After this, `status` describes the target and no longer the link.
    if (info.isLink && ::stat(path.c_str(), &status) != 0) return info;
    info.kind = S_ISREG(status.st_mode) ? PathKind::File : S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::Other;
    info.size = info.kind == PathKind::File ? static_cast<std::uint64_t>(status.st_size) : 0;
    info.writeTime = timeToFileTime(status.st_mtim.tv_sec) + std::chrono::nanoseconds{status.st_mtim.tv_nsec};
    info.identity = {.volume = static_cast<std::uint64_t>(status.st_dev),
                     .index = static_cast<std::uint64_t>(status.st_ino)};
    return info;
}

FileIdentity identify(const Path& path) { return inspect(path).identity; }

std::error_code listNames(const Path& folder, const std::function<void(const Path::value_type* name)>& entry) {
    DIR* const listing = ::opendir(folder.c_str());
    if (!listing) return errorIf(true);
    // readdir gives null both at the end and on an error, and only errno tells them apart. It is
    // cleared before each call, also because `entry` may have set it.
    errno = 0;
    while (const dirent* found = ::readdir(listing)) {
        const std::string_view name = found->d_name;
        if (name != "." && name != "..") entry(found->d_name);
        errno = 0;
    }
    // Kept before closedir, which can change errno.
    const std::error_code error = errorIf(errno != 0);
    ::closedir(listing);
    return error;
}

std::error_code openForReading(const Path& path, FileHandle& file, std::uint64_t& size) {
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not block the open
    if (opened < 0) return errorIf(true);
    struct stat status {};
    // Asked of the open descriptor, so the type and the size belong to the very file that will be
    // read. A folder can be opened for reading too and is turned away here.
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(opened);
        return notAFile();
    }
    file = opened;
    size = static_cast<std::uint64_t>(status.st_size);
    return {};
}

std::error_code create(const Path& path, IfPresent ifPresent, FileHandle& file) {
    // O_EXCL fails with EEXIST when the name is taken, while O_TRUNC empties an existing file as
    // it is opened.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (ifPresent == IfPresent::Replace ? O_TRUNC : O_EXCL);
    const int opened = ::open(path.c_str(), flags, 0666);
    if (opened >= 0) file = opened;
    return errorIf(opened < 0);
}

void close(FileHandle file) { ::close(descriptor(file)); }

// pread leaves the descriptor's position alone, so reads can come in any order. At the end of the
// file the count is 0 without an error.
std::error_code read(FileHandle file, std::uint64_t offset, std::span<std::uint8_t> buffer, std::size_t& count) {
    return transfer(
        count, [&] { return ::pread(descriptor(file), buffer.data(), buffer.size(), static_cast<off_t>(offset)); });
}

std::error_code write(FileHandle file, ByteSpan bytes, std::size_t& count) {
    return transfer(count, [&] { return ::write(descriptor(file), bytes.data(), bytes.size()); });
}

std::error_code flush(FileHandle file) { return errorIf(::fsync(descriptor(file)) != 0); }

std::error_code rename(const Path& from, const Path& to, IfPresent ifPresent) {
    const int result =
        ifPresent == IfPresent::Replace ? ::rename(from.c_str(), to.c_str()) : renameWithoutReplacing(from, to);
    // Only after a success, so that the errno of a failed rename reaches errorIf unchanged.
    if (result == 0) flushFolderOf(to);
    return errorIf(result != 0);
}

std::error_code link(const Path& from, const Path& to) {
    const int result = ::link(from.c_str(), to.c_str());
    if (result == 0) flushFolderOf(to);
    return errorIf(result != 0);
}

std::error_code remove(const Path& path) { return errorIf(std::remove(path.c_str()) != 0); }

std::error_code createFolder(const Path& path) { return errorIf(::mkdir(path.c_str(), 0777) != 0); }

std::error_code setWriteTime(const Path& path, FileTime time) {
    // The whole seconds and the rest go apart: 12.25 seconds after the epoch gives 12 and
    // 250000000. UTIME_OMIT leaves the access time as it is.
    const std::int64_t seconds = fileTimeToTime(time);
    const std::chrono::nanoseconds fraction = time - timeToFileTime(seconds);
    const timespec accessAndWrite[] = {{0, UTIME_OMIT}, {seconds, fraction.count()}};
    return errorIf(::utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) != 0);
}

Path finalPath(const Path& path) {
    // Given a null buffer, realpath allocates the result itself, hence the free below.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return {};
    Path result{resolved};
    std::free(resolved);
    return result;
}

// Nothing here shares a file by modes, but a network file system gives these for a file that a program on another
// machine has open.
bool mayBeHeld(std::error_code error) { return isHeld(error); }

// The category is compared as well, because the same number means something else in another one.
bool isHeld(std::error_code error) {
    return error.category() == std::system_category() && (error.value() == EBUSY || error.value() == ETXTBSY);
}

bool isOpenElsewhere(const Path&) { return false; }

}  // namespace zrvstock::native
