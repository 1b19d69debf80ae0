// The roster of AI drivers: loading it, editing it and saving it to drivers.json.
#pragma once

#include "platform/files.h"
#include "racelab/ai_cars.h"
#include "racelab/drivers.h"
#include "util/types.h"

namespace zrvstock {

// Far more drivers than anyone adds by hand; a longer file is not read, and counts as one that cannot be.
inline constexpr std::uint64_t kLargestDriversJson = 64 << 20;
inline constexpr std::size_t kMostAddedDrivers = 30;  // a longer file is still shown whole
inline constexpr std::size_t kDriverNameFullAt = 40;  // bytes

struct RaceLabRoster {
    RaceLabDrivers drivers;
    bool driversFromFile = false;  // otherwise they are the built-in ones, or unsaved
    bool unsaved = false;          // the last save failed
    std::string saveProblem;       // why, for closing's dialog
    int renameIndex = -1;
    std::string renameText;

    std::string storedText;      // what drivers.json held at the last load or save, if it made sense
    FileLook stamp;              // of the file as last seen
    bool fileAgrees = true;      // that file held `storedText`, or nothing that a save would lose
    std::uint64_t revision = 0;  // counts the changes of `drivers`, for what is made from them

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

// What became of a save of the roster.
struct RosterSave {
    bool saved = false;
    std::string error;          // when it was not saved
    Path setAside;              // where another program's drivers.json was moved, if it was
    bool afterFailure = false;  // the save before it had failed
    bool afterLoad = false;     // made by a load that found the file changed under an unsaved roster
    bool diskFull = false;      // it was not saved for want of room
    Path file;                  // drivers.json
};

// Reads drivers.json only when it changed since it was last seen. Leaves the roster alone during a rename, so that
// the row being edited cannot move. An unsaved roster is never dropped: when another program has changed the file
// meanwhile, that version is set aside and the roster is saved at once (unless `maySave` is false), and the result
// is returned.
std::optional<RosterSave> loadRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now,
                                             bool maySave = true);

// A drivers.json that makes no sense, or whose drivers the user has not seen, is set aside under a ".bad" name once
// the new one is written, so that a save that fails leaves it where it was. Of those the newest
// `kMostSetAsideCopies` are kept.
RosterSave saveRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now);

// The page's message for a save. Nothing for a plain one that worked.
std::optional<RaceLabOutcome> rosterSaveMessage(const RosterSave& save);

}  // namespace zrvstock
