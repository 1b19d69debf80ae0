/*
 * Makes a file of a given size without writing its contents, by stretching an empty one.
 */
#include "support/sparse_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "util/unicode.h"

namespace zrvtest {

void makeSparseFile(const Path& path, std::uint64_t size) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool made = file >= 0 && ::ftruncate(file, static_cast<off_t>(size)) == 0;
    // Kept before close(), which may set errno itself and hide why the open or the stretching
    // failed.
    const int error = errno;
    if (file >= 0) ::close(file);
    if (!made)
        throw std::system_error(error, std::system_category(), "cannot make the sparse file " + pathToUtf8(path));
}

}  // namespace zrvtest
