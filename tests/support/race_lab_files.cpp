/*
 * Builds the text of recorded laps and races and writes it below the install's "racelab-laps"
 * folder. putLap and putRace name each file from the course, the stamp and an ending, so files of
 * one recording share all but the ending. The rows of a lap come from the caller, who can make
 * them with lapRow, while putRace makes one row for each of the race's cars.
 */
#include "support/race_lab_files.h"

#include "support/test_files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

Path recordingPath(const Path& root, std::uint32_t course, std::string_view stamp, std::string_view ending) {
    return root / "racelab-laps" / utf8ToPath(format("zrv-%u-%s-%s", course, stamp, ending));
}

}  // namespace

std::string lapHeaderText(const RaceLabLap& lap) {
    return format("# car %s\n# lap %d\n# start %s\n# lap_time_ms %u\n# reader_course %u\ntime,distance,,,,speed\n",
                  lap.car, lap.lap, lap.start, lap.lapTimeMs, lap.course);
}

std::string lapRow(double timeMs, double distanceM, double metresPerSecond) {
    return format("%.9g,%.9g,0,0,0,%.9g,0,0,0,0,0,0\n", timeMs, distanceM, metresPerSecond);
}

std::string raceRow(const RaceLabRace& race, const RaceLabRaceCar& car) {
    // Quoted, so that a comma in the car's name does not begin another column.
    return format("0,0,0,0,%u,%d,0,%d,%d,%d,0,%d,0,0,%u,%u,%d,\"%s\"\n", race.course, race.laps, car.car, car.isPlayer,
                  car.position, car.lapsDone, car.bestLapMs, car.raceTimeMs, car.finished, car.carName);
}

std::string companionLine(const RaceLabRaceCar& car) {
    return format("car %d\t%s\t%s\t%s\n", car.car, car.role, car.driverName, car.carName);
}

Path putLap(const Path& root, const RaceLabLap& lap, std::string_view rows) {
    return putFile(recordingPath(root, lap.course, lap.stamp, format("lap%d.csv", lap.lap)),
                   lapHeaderText(lap).append(rows));
}

Path putRace(const Path& root, const RaceLabRace& race, std::string_view earlierRows) {
    // Copied as it stands, so the earlier rows must end with a line break, or the first car's row
    // would join the last of them.
    std::string rows{earlierRows};
    std::string companion;
    for (const RaceLabRaceCar& car : race.cars) {
        rows += raceRow(race, car);
        companion += companionLine(car);
    }
    if (race.hasDrivers) putFile(recordingPath(root, race.course, race.stamp, "race-cars.txt"), companion);
    return putFile(recordingPath(root, race.course, race.stamp, "race.csv"), rows);
}

}  // namespace zrvtest
