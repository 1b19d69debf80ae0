// How recorded laps and races are worded.
#pragma once

#include "racelab/laps.h"
#include "racelab/races.h"
#include "racelab/recordings.h"

namespace zrvstock {

std::string raceLabCourseName(std::uint32_t course);
std::string raceLabTimeText(std::uint32_t ms);     // "1:23.456", or "-" for 0
std::string raceDateText(std::string_view stamp);  // "14 Jan 15:30"

// Beside a lap whose file is cut short, in the list; the legends of the comparison add it themselves.
inline constexpr std::string_view kLapCutShortMark = "cut short";

std::string lapSummaryText(const LapRow& lap);
std::string selectedLapLegend(const LapRow& lap);
std::string otherLapLegend(const LapRow& other, const LapRow& selected);

std::string raceSummaryText(const RaceLabRace& race);
// Under a race's result: where its drivers come from.
std::string raceDriversNote(const RaceLabRace& race);
std::string raceDriverText(const RaceLabRace& race, const RaceLabRaceCar& car);
// The winner's time, a finisher's gap to it, or how far the car came.
std::string raceFinishText(const RaceLabRace& race, const RaceLabRaceCar& car);

// Why laps are missing from the list, to be followed by the name of the first file; nothing when none is.
std::string unreadableLapsText(const UnreadableFiles& files);

}  // namespace zrvstock
