// Whether the loops that a pack names can be played, as far as their headers tell. No sound is read, so listing the
// packs costs the same whatever the size of their loops.
#pragma once

#include <string>
#include <string_view>

#include "util/types.h"

namespace zrvstock {

// Empty when the loop looks whole; else what is wrong with it, naming it as pack.json does. `file` is the value of its
// "file" key as it stands, JSON escapes and all.
std::string loopFileProblem(const Path& packFolder, std::string_view file);

}  // namespace zrvstock
