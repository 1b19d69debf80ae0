// The roster of AI drivers: loading it, editing it and saving it to drivers.json.
#pragma once

#include "racelab/drivers.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr std::size_t kMostAddedDrivers = 30;  // a longer file is still shown whole
inline constexpr std::size_t kDriverNameFullAt = 40;  // bytes

struct RaceLabRoster {
    RaceLabDrivers drivers;
    bool driversFromFile = false;  // otherwise they began as the built-in ones
    int renameIndex = -1;
    std::string renameText;

    bool renaming() const { return renameIndex >= 0; }
    void beginRename(int index);
    void endRename() { renameIndex = -1; }

    // Both end the rename in progress. The picks follow a driver's new name; a blank one changes nothing (false).
    bool commitRename(AiCarNames& picks);
    void removeRenamedDriver();

    // Opens the new driver for renaming.
    void addDriver(std::int64_t now);
    void restoreDefaults();
};

// Leaves the roster alone during a rename, so that the row being edited cannot move.
void loadRaceLabDrivers(RaceLabRoster& roster, const Path& root);

// A drivers.json that the roster did not come from, or that makes no sense, is first kept under a ".bad" name.
bool saveRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now, std::string& error);

}  // namespace zrvstock
