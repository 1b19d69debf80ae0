// Finding the outside programs that the launcher works with. An empty path means "not installed".
#pragma once

#include <span>
#include <string_view>

#include "util/types.h"

namespace zrvstock {

// The first Python interpreter on the PATH.
Path findOnPath();

// The browser that shows the telemetry window.
Path findEdgeProgram();

// Looks for the first name in every folder of a PATH value before it tries the second. Relative folders and the
// shell's "WindowsApps" stubs are passed over.
Path searchFolders(std::string_view folders, char separator, std::span<const std::string_view> names);

}  // namespace zrvstock
