// Where the sources and the built programs are.
#pragma once

#include "util/types.h"

namespace zrvtest {

using namespace zrvstock;

// For the few expectations that differ between the two systems.
inline constexpr bool kOnWindows = Path::preferred_separator == '\\';

Path sourceFolder();
Path launcherProgram();

// The program built from tests/support/programs/<name>.cpp.
Path testProgram(std::string_view name);

}  // namespace zrvtest
