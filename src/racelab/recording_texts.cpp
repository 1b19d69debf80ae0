/*
 * Words laps and races that are already loaded as short strings, without reading a file or
 * changing what it is given. The longer texts are put together from the same few helpers for
 * course, time, date and gap, so a change to one of those shows in each text built on it. Missing
 * values, such as a time of 0, get their wording here too.
 */
#include "racelab/recording_texts.h"

#include "racelab/text_fields.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// Always with a sign.
std::string gapText(std::int64_t ms, std::int64_t referenceMs) {
    // The 64-bit signed parameters let the difference go below zero: 83456 against 84000 gives
    // "-0.544".
    return format("%+.3f", static_cast<double>(ms - referenceMs) / 1000);
}

// Its curve then stops part of the way round.
std::string cutShortNote(const LapRow& lap) {
    return lap.cutShort ? format(" · its file is %s", kLapCutShortMark) : "";
}

}  // namespace

std::string raceLabCourseName(std::uint32_t course) {
    switch (course) {
        case 7: return "New York";
        case 81: return "Maple Park Short";
        default: return format("Course %u", course);
    }
}

std::string raceLabTimeText(std::uint32_t ms) {
    // Minutes are not carried into hours: 3725042 gives "62:05.042".
    return ms == 0 ? "-" : format("%u:%02u.%03u", ms / 60000, ms / 1000 % 60, ms % 1000);
}

std::string raceDateText(std::string_view stamp) {
    // The minutes end at the 13th character, so anything shorter is shown as it stands rather than
    // cut up past its end.
    if (stamp.size() <= 12) return std::string{stamp};
    return format("%d %s %s:%s", leadingInt(stamp.substr(6, 2)), monthAbbreviation(leadingInt(stamp.substr(4, 2))),
                  stamp.substr(9, 2), stamp.substr(11, 2));
}

std::string lapSummaryText(const LapRow& lap) {
    return format("%s · lap %d%s", raceLabCourseName(lap.course), lap.lap,
                  lap.start == "grid" ? " (from the grid)" : "");
}

std::string selectedLapLegend(const LapRow& lap) {
    return format("%s · %s, lap %d%s", raceLabTimeText(lap.lapTimeMs), raceLabCourseName(lap.course), lap.lap,
                  cutShortNote(lap));
}

std::string otherLapLegend(const LapRow& other, const LapRow& selected) {
    // The gap is the selected lap less the other, so a minus means that the selected lap was
    // faster.
    return format("%s · lap %d, %s  (you %s s)%s", raceLabTimeText(other.lapTimeMs), other.lap,
                  raceDateText(other.stamp), gapText(selected.lapTimeMs, other.lapTimeMs), cutShortNote(other));
}

std::string raceSummaryText(const RaceLabRace& race) {
    // Such a race has no cars, and would otherwise be worded as one with 0 cars.
    if (race.unreadable) return format("%s · could not be read", raceDateText(race.stamp));
    return format("%s · %zu cars%s", raceDateText(race.stamp), race.cars.size(),
                  race.laps > 0 ? format(" · %d laps", race.laps) : "");
}

std::string raceDriversNote(const RaceLabRace& race) {
    if (race.hasDrivers) {
        return "Drivers as the Race Lab named them for this race (AI car 1 is the first car that isn't yours, and so "
               "on).";
    }
    // Tested before driversUnreadable, which may be set as well; the other way round, the size
    // limit would go unmentioned.
    if (race.driversTooLarge) {
        return format("Its file of drivers, %s, is larger than %s, so it is not read: car names only.",
                      pathToUtf8(raceDriversPath(race.path).filename()), formatBytes(kLargestRaceDriversFile));
    }
    if (race.driversUnreadable) return "Its file of drivers could not be read: car names only.";
    return "Recorded before drivers were kept with each race: car names only.";
}

std::string raceDriverText(const RaceLabRace& race, const RaceLabRaceCar& car) {
    if (car.isPlayer) return "You";
    if (!car.driverName.empty()) return car.driverName;
    return race.hasDrivers ? "(no driver)" : "-";
}

std::string raceFinishText(const RaceLabRace& race, const RaceLabRaceCar& car) {
    if (!car.finished) return format("%d lap%s", car.lapsDone, plural(car.lapsDone));
    const std::uint32_t winnerMs = race.winnerTimeMs();
    // Without a winner's time, a gap would be measured from 0. With one of 600000, a finisher at
    // 603250 gets "+3.250".
    return car.position == 1 || winnerMs == 0 ? raceLabTimeText(car.raceTimeMs) : gapText(car.raceTimeMs, winnerMs);
}

std::string unreadableLapsText(const UnreadableFiles& files) {
    if (files.count == 0) return "";
    if (files.count == 1) return "1 lap file is left out, as it could not be read:";
    // Only the first file's name is kept, however many were counted.
    return format("%d lap files are left out, as they could not be read. The first of them:", files.count);
}

}  // namespace zrvstock
