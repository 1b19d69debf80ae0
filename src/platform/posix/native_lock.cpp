#include "platform/native_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zrvstock::native {
namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

bool isSameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

std::error_code lockFile(const Path& path, FileHandle& file, bool& busy) {
    busy = false;
    const int opened = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (opened < 0) return lastError();
    int locked = 0;
    while ((locked = ::flock(opened, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        const std::error_code error = lastError();
        busy = errno == EWOULDBLOCK;
        ::close(opened);
        return error;
    }
    // The holder before removes the file as it lets go: a lock on the file that it removed keeps nobody out.
    struct stat held {};
    struct stat named {};
    if (::fstat(opened, &held) != 0 || ::stat(path.c_str(), &named) != 0 || !isSameFile(held, named)) {
        ::close(opened);
        busy = true;
        return std::make_error_code(std::errc::operation_would_block);
    }
    file = opened;
    return {};
}

void unlockFile(const Path& path, FileHandle file) {
    ::unlink(path.c_str());
    ::close(static_cast<int>(file));
}

}  // namespace zrvstock::native
