// Writing lap and race files as the game records them.
#pragma once

#include "racelab/laps.h"
#include "racelab/races.h"
#include "support/test_paths.h"

namespace zrvtest {

std::string lapHeaderText(const RaceLabLap& lap);
std::string lapRow(double timeMs, double distanceM, double metresPerSecond);

std::string raceRow(const RaceLabRace& race, const RaceLabRaceCar& car);
std::string companionLine(const RaceLabRaceCar& car);

// Both write into the install's racelab-laps and return the path. A race gets one row for each car after
// `earlierRows`, and a companion file if it has drivers.
Path putLap(const Path& root, const RaceLabLap& lap, std::string_view rows = {});
Path putRace(const Path& root, const RaceLabRace& race, std::string_view earlierRows = {});

}  // namespace zrvtest
