// Where the Race Lab keeps its files. The launcher shares them, unlocked, with the game and the Race Lab program.
#pragma once

#include <cstdint>

#include "util/types.h"

namespace zrvstock {

inline Path raceLabDataFolder(const Path& root) { return root / "racelab-data"; }
inline Path raceLabLapsFolder(const Path& root) { return root / "racelab-laps"; }

inline Path raceLabDriversPath(const Path& root) { return raceLabDataFolder(root) / "settings" / "drivers.json"; }
inline Path raceLabAiLinesPath(const Path& root) { return raceLabDataFolder(root) / "ai-lines" / "zrv-drivers.txt"; }
// Far more than five drivers' names and styles and the file's comments take up; a larger file is not read.
inline constexpr std::uint64_t kLargestAiLinesFile = 64 << 10;
inline Path raceLabCarSetsFolder(const Path& root) { return raceLabDataFolder(root) / "ai"; }

}  // namespace zrvstock
