// The About page's words for the files of an install.
#pragma once

#include <optional>
#include <string>

#include "launch/install.h"
#include "platform/files.h"

namespace zrvstock {

std::string layoutFact(const InstallPaths& install);
// `look` is the last look at the program; its size is given once one has come back.
std::string programFact(const InstallPaths& install, const PathInfo& look);
// `buildCrc` is that of the CORE.elf which the game program was built from, where it is known.
std::string coreElfFact(const InstallPaths& install, std::optional<std::uint32_t> buildCrc);
std::string discFact(const DiscCheck& disc);

}  // namespace zrvstock
