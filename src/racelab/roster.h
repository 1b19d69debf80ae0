// The roster of AI drivers: loading it, editing it and keeping it in drivers.json, which the Race Lab program, another
// launcher on the same install or the user may write too.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/kept_file.h"
#include "racelab/ai_cars.h"
#include "racelab/drivers.h"
#include "util/types.h"

namespace zrvstock {

// Far more drivers than anyone adds by hand; a longer file is not read, and counts as one that cannot be.
inline constexpr std::uint64_t kLargestDriversJson = 64 << 20;
inline constexpr std::size_t kMostAddedDrivers = 30;  // a longer file is still shown whole
inline constexpr std::size_t kDriverNameFullAt = 40;  // bytes

// How drivers.json is kept: each driver is a unit of its own, known by its id. A file that makes no sense, or whose
// drivers the window did not show, is kept beside the first save.
std::shared_ptr<const KeptFileFormat> rosterFileFormat();

// What the page, and at times the status line, tells of the roster's file.
struct RosterTold {
    RaceLabOutcome outcome;
    bool inStatus = false;  // a file kept beside the new one, or a save that landed only after a failed try
    bool kept = false;      // the file as it was is kept beside the new one
};

struct RaceLabRoster {
    RaceLabDrivers drivers;
    bool driversFromFile = false;  // otherwise they are the built-in ones, or not saved yet
    int renameIndex = -1;
    std::string renameText;
    std::uint64_t revision = 0;  // counts the changes of `drivers`, for what is made from them

    std::shared_ptr<KeptFile> file;  // drivers.json's store, once the roster is loaded
    std::string saveProblem;         // why the change made here is not in the file yet; empty once it is

    bool loaded() const { return file != nullptr; }
    bool renaming() const { return renameIndex >= 0; }
    void beginRename(int index);
    void endRename();

    // Both end the rename in progress. The picks follow a driver's new name; a blank one changes nothing (false).
    bool commitRename(AiCarNames& picks);
    void removeRenamedDriver();

    // Opens the new driver for renaming.
    void addDriver(std::int64_t now);
    void restoreDefaults();

    // Reads drivers.json on this thread, as at start-up, and shows its drivers, or the built-in ones.
    void load(const Path& root);
    // What to tell when drivers.json was missing at the load but copies of it lay beside it; empty otherwise.
    std::string besideNotice() const;
    // Hands the roster to the file's store, which saves it off the frame.
    void handChange(double now);
    bool unsaved() const { return file && file->unsaved(); }
    // Takes what the store found: the file read again, or what became of a save. While a rename is open, drivers that
    // the file brings are shown once it ends, so that the row being edited cannot move.
    std::optional<RosterTold> take(const KeptFileNews& news);

private:
    void show(std::string_view text);
    void arrive(std::string text);
    // Shows what arrived during a rename before the roster is changed, so that the change goes over it.
    void takeArrived();

    std::optional<std::string> arrived_;
    bool failed_ = false;  // the last save failed, rather than waited
    std::string renamedId_;
};

}  // namespace zrvstock
