// The laps and races in racelab-laps, whose files are named zrv-<course>-<YYYYMMDD>-<HHMMSS>-<lapN or race>.csv.
#pragma once

#include <map>

#include "platform/background_refresh.h"
#include "platform/files.h"
#include "platform/kept_listing.h"
#include "racelab/drivers.h"
#include "racelab/lap_comparison.h"
#include "racelab/laps.h"
#include "racelab/races.h"

namespace zrvstock {

inline constexpr std::size_t kMostListedRaces = 12;

// Lap files that are there but could not be read.
struct UnreadableFiles {
    int count = 0;
    std::string first;  // the name of the first of them in the folder

    void add(const Path& path);
};

// What a load read of one recording, kept for the next load, which reads it again only when it looks different.
struct LapRead {
    FileLook look;  // before it was read
    ReadResult read = ReadResult::Ok;
    RaceLabLap lap;
};
struct RaceRead {
    FileLook look;
    FileLook driversLook;  // of its companion file
    RaceLabRace race;
};

struct UnsettledLap {
    std::string name;
    Path path;
};

// By file name, of the files that were there at the last load. A file that could not be read is not kept.
struct RecordingsRead {
    KeptListing folder;
    std::map<std::string, LapRead, std::less<>> laps;
    std::map<std::string, RaceRead, std::less<>> races;
    std::vector<UnsettledLap> unsettledLaps;  // of `laps`, those that the game may still have been writing
    bool everyFileKept = false;               // nothing that the load listed was left to be read again
};

struct RaceLabRecordings {
    RaceLabLapList laps;             // newest first
    FastestLaps fastestLaps;         // of `laps`, made with them
    std::vector<RaceLabRace> races;  // likewise
    AiCarNames lastRaceCars;         // what each AI car was in the newest race that has drivers
    int selectedLap = 0;
    int selectedRace = 0;
    UnreadableFiles unreadableLaps;  // left out of `laps`
    RecordingsRead read;             // for the next load
    bool loaded = false;             // until the first load has come in, the page says that it is looking
};

// Builds the lists anew and keeps the selections inside them. A recording whose file looks as it did at the last load,
// with the same size and a settled write time that is the same, is taken as that load read it; a folder of many
// recordings that still holds the last load's listing is not listed again, and of its laps only those that the game
// may still have been writing then are looked at again. A lap file that cannot
// be read, or a folder in its place, is left out and counted; a race file that cannot be read is listed as such. Files
// that have gone meanwhile are left out.
void loadRaceLabRecordings(RaceLabRecordings& recordings, const Path& root);

// The same, on a thread: given what the last load kept, it finds the lists and what the next load is to be given. When
// the lists that the last load made still hold, it makes none: a folder of many recordings that still holds the last
// listing, all of whose files the last load could read, where each file that a load looks at again looks the same.
using RecordingsNews = std::optional<RaceLabRecordings>;  // nothing when the lists shown still hold
Refreshed<RecordingsNews, RecordingsRead> findRaceLabRecordings(RecordingsRead last, const Path& root);
// Shows what such a load found: the selections that the user made meanwhile stay, kept inside the new lists. Gives
// back what was shown before.
RaceLabRecordings showRaceLabRecordings(RaceLabRecordings& shown, RaceLabRecordings found);

}  // namespace zrvstock
