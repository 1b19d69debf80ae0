// The About page's words for the files of an install.
#pragma once

#include <optional>
#include <string>

#include "launch/install.h"

namespace zrvstock {

std::string layoutFact(const InstallPaths& install);
std::string programFact(const InstallPaths& install);
// `buildCrc` is that of the CORE.elf which the game program was built from, where it is known.
std::string coreElfFact(const InstallPaths& install, std::optional<std::uint32_t> buildCrc);
std::string discFact(const DiscCheck& disc);

}  // namespace zrvstock
