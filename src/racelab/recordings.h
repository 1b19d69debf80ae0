// The laps and races in racelab-laps, whose files are named zrv-<course>-<YYYYMMDD>-<HHMMSS>-<lapN or race>.csv.
#pragma once

#include <map>

#include "platform/files.h"
#include "racelab/drivers.h"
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

struct RaceLabRecordings {
    std::vector<RaceLabLap> laps;    // newest first
    std::vector<RaceLabRace> races;  // likewise
    AiCarNames lastRaceCars;         // what each AI car was in the newest race that has drivers
    int selectedLap = 0;
    int selectedRace = 0;
    UnreadableFiles unreadableLaps;  // left out of `laps`

    // By file name, of the files that were there at the last load. A file that could not be read is not kept.
    std::map<std::string, LapRead, std::less<>> lapsRead;
    std::map<std::string, RaceRead, std::less<>> racesRead;
};

// Builds the lists anew and keeps the selections inside them. A recording whose file looks as it did at the last load,
// with the same size and a settled write time that is the same, is taken as that load read it. A lap file that cannot
// be read, or a folder in its place, is left out and counted; a race file that cannot be read is listed as such. Files
// that have gone meanwhile are left out.
void loadRaceLabRecordings(RaceLabRecordings& recordings, const Path& root);

}  // namespace zrvstock
