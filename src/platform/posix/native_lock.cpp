#include "platform/native_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zrvstock::native {
namespace {

constexpr std::size_t kMostHolderText = 256;

std::error_code lastError() { return {errno, std::system_category()}; }

bool isSameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::string readHolder(int file) {
    std::array<char, kMostHolderText> text{};
    const ssize_t count = ::pread(file, text.data(), text.size(), 0);
    return count > 0 ? std::string(text.data(), static_cast<std::size_t>(count)) : std::string{};
}

// Written whole at the start of the file, which the lock keeps to this process from here on.
bool writeHolder(int file, std::string_view text) {
    if (::ftruncate(file, 0) != 0) return false;
    return ::pwrite(file, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

}  // namespace

LockTry lockFile(const Path& path, FileHandle& file, std::string_view ownText) {
    LockTry tried;
    const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (opened < 0) {
        tried.error = lastError();
        return tried;
    }
    int locked = 0;
    while ((locked = ::flock(opened, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        tried.error = lastError();
        tried.busy = errno == EWOULDBLOCK;
        if (tried.busy) tried.holderText = readHolder(opened);
        ::close(opened);
        return tried;
    }
    // The holder before removes the file as it lets go: a lock on the file that it removed keeps nobody out.
    struct stat held {};
    struct stat named {};
    if (::fstat(opened, &held) != 0 || ::stat(path.c_str(), &named) != 0 || !isSameFile(held, named)) {
        ::close(opened);
        tried.busy = true;
        tried.error = std::make_error_code(std::errc::operation_would_block);
        return tried;
    }
    // A holder that cannot say who it is still holds the lock; others then take it for a launcher just starting.
    writeHolder(opened, ownText);
    file = opened;
    return tried;
}

void unlockFile(const Path& path, FileHandle file) {
    ::unlink(path.c_str());
    ::close(static_cast<int>(file));
}

bool processRuns(std::uint32_t processId) {
    if (processId == 0 || processId > static_cast<std::uint32_t>(INT32_MAX)) return false;
    return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno != ESRCH;
}

}  // namespace zrvstock::native
