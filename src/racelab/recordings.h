// The laps and races in racelab-laps, whose files are named zrv-<course>-<YYYYMMDD>-<HHMMSS>-<lapN or race>.csv.
#pragma once

#include "racelab/drivers.h"
#include "racelab/laps.h"
#include "racelab/races.h"

namespace zrvstock {

inline constexpr std::size_t kMostListedRaces = 12;

struct RaceLabRecordings {
    std::vector<RaceLabLap> laps;    // newest first
    std::vector<RaceLabRace> races;  // likewise
    AiCarNames lastRaceCars;         // what each AI car was in the newest race that has drivers
    int selectedLap = 0;
    int selectedRace = 0;
};

// Builds the lists anew and keeps the selections inside them. What cannot be read is left out.
void loadRaceLabRecordings(RaceLabRecordings& recordings, const Path& root);

}  // namespace zrvstock
