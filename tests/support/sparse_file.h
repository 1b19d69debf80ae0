// A file that takes no room on the disk until it is written to, however large it is.
#pragma once

#include <cstdint>

#include "support/test_paths.h"

namespace zrvtest {

// Replaces any file of that name with one of `size` bytes that are all holes. Throws when the system refuses.
void makeSparseFile(const Path& path, std::uint64_t size);

}  // namespace zrvtest
