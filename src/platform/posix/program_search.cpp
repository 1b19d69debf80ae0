/*
 * Finds programs by name in the folders of PATH, which is split at colons here; each function
 * differs only in the names it passes.
 */
#include "platform/program_search.h"

#include <array>

#include "platform/environment.h"
#include "platform/posix/spawn.h"

namespace zrvstock {

Path posix::findTool(std::string_view name) { return searchFolders(environmentVariable("PATH"), ':', {&name, 1}); }

Path findOnPath() {
    constexpr std::array<std::string_view, 2> kNames{"python3", "python"};
    return searchFolders(environmentVariable("PATH"), ':', kNames);
}

Path findEdgeProgram() { return posix::findTool("microsoft-edge"); }

}  // namespace zrvstock
