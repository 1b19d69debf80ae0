// The roster of AI drivers: loading it, editing it and saving it to drivers.json.
#pragma once

#include "racelab/drivers.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr std::size_t kMostAddedDrivers = 30;  // a longer file is still shown whole
inline constexpr std::size_t kDriverNameFullAt = 40;  // bytes

struct RaceLabRoster {
    RaceLabDrivers drivers;
    RaceLabDrivers stored;         // what the file held at the last load or save
    bool driversFromFile = false;  // otherwise they are the built-in ones, or unsaved
    bool unsaved = false;          // the last save failed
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

// Leaves the roster alone during a rename, so that the row being edited cannot move. An unsaved one stays until
// another program changes the file.
void loadRaceLabDrivers(RaceLabRoster& roster, const Path& root);

// A drivers.json that makes no sense, or whose drivers the user has not seen, is first kept under a ".bad" name.
bool saveRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now, std::string& error);

}  // namespace zrvstock
