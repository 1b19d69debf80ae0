/*
 * Puts together a race's result from the last rows of its file and a companion file that names the
 * drivers. readRaceResult reads both and hands the texts to parseRaceResult, which gathers the
 * cars by index, rows first and companion entries second. The cars are then listed by finishing
 * position. Trouble with the companion file is noted in flags and does not fail the read.
 */
#include "racelab/races.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/files.h"
#include "racelab/text_fields.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// The comma-separated fields of a row. The car's name follows them in double quotes.
namespace row {
constexpr std::size_t kCourse = 4;
constexpr std::size_t kRaceLaps = 5;
constexpr std::size_t kCar = 7;
constexpr std::size_t kIsPlayer = 8;
constexpr std::size_t kPosition = 9;
constexpr std::size_t kLapsDone = 11;
constexpr std::size_t kBestLapMs = 14;
constexpr std::size_t kRaceTimeMs = 15;
constexpr std::size_t kFinished = 16;
// One more than the highest place above, so a row with at least this many fields has all of them.
constexpr std::size_t kFields = 17;
}  // namespace row

// The tab-separated fields of a companion file's line, after its prefix.
namespace entry {
constexpr std::string_view kPrefix = "car ";
constexpr std::size_t kCar = 0;
constexpr std::size_t kRole = 1;
constexpr std::size_t kDriverName = 2;
constexpr std::size_t kCarName = 3;
constexpr std::size_t kFields = 4;
}  // namespace entry

// Position 0 means no place. Sorting by this number instead puts such cars behind those with
// places below it.
constexpr int kPlaceOfUnplaced = 99;

using CarsByIndex = std::map<int, RaceLabRaceCar>;

bool isCarIndex(int index) { return index >= 0 && index < kMostRaceCars; }

void applyRow(RaceLabRace& race, CarsByIndex& cars, std::string_view line) {
    if (line.empty() || !isDigit(line.front())) return;
    // Split at the quotes before the commas, so a comma inside the car's name cannot shift the
    // fields.
    const TextFields quoted = splitFields(line, '"');
    const TextFields fields = splitFields(quoted.front(), ',');
    if (fields.size() < row::kFields) return;
    const int index = leadingInt(fields[row::kCar]);
    if (!isCarIndex(index)) return;

    // Each accepted row sets these again, so the last one decides the course and the number of
    // laps.
    race.course = leadingUnsigned(fields[row::kCourse]);
    race.laps = leadingInt(fields[row::kRaceLaps]);
    // A later row of the same car overwrites the figures of an earlier one.
    RaceLabRaceCar& car = cars[index];
    car.car = index;
    car.isPlayer = fields[row::kIsPlayer] == "1";
    car.position = leadingInt(fields[row::kPosition]);
    car.lapsDone = leadingInt(fields[row::kLapsDone]);
    car.bestLapMs = leadingUnsigned(fields[row::kBestLapMs]);
    car.raceTimeMs = leadingUnsigned(fields[row::kRaceTimeMs]);
    car.finished = fields[row::kFinished] == "1";
    if (quoted.size() > 1) car.carName = quoted[1];
}

// What the rows said of a car wins over its entry.
void applyEntry(CarsByIndex& cars, std::string_view line) {
    if (!line.starts_with(entry::kPrefix)) return;
    const TextFields fields = splitFields(line.substr(entry::kPrefix.size()), '\t');
    const int index = leadingInt(fields[entry::kCar]);
    if (fields.size() < entry::kFields || !isCarIndex(index)) return;

    // Used just for a car that no row mentioned. For the others try_emplace finds the car and
    // leaves its figures and its player mark alone.
    const RaceLabRaceCar withoutRows{.car = index, .isPlayer = fields[entry::kRole] == "you"};
    RaceLabRaceCar& car = cars.try_emplace(index, withoutRows).first->second;
    car.role = fields[entry::kRole];
    car.driverName = fields[entry::kDriverName];
    // The name from the rows stays; the entry's name fills in when they gave none.
    if (car.carName.empty()) car.carName = fields[entry::kCarName];
}

ReadResult readLastRows(const Path& path, std::string& rows) {
    const InputFile file{path};
    if (!file.isOpen()) return isMissing(path) ? ReadResult::Missing : ReadResult::Unreadable;
    // 0 for a file no longer than kRaceTailBytes, which is then read whole.
    const std::uint64_t skipped = file.size() - std::min(file.size(), kRaceTailBytes);
    Bytes tail;
    if (!file.read(skipped, file.size() - skipped, tail)) return ReadResult::Unreadable;
    rows = asText(tail);
    if (skipped > 0) rows.erase(0, rows.find('\n'));  // the tail may begin inside a line
    return ReadResult::Ok;
}

}  // namespace

// A best lap of 0 means no time, so such cars are passed over; the result is 0 when no car has
// one.
std::uint32_t RaceLabRace::fastestLapMs() const {
    std::uint32_t fastest = 0;
    for (const RaceLabRaceCar& car : cars) {
        if (car.bestLapMs != 0 && (fastest == 0 || car.bestLapMs < fastest)) fastest = car.bestLapMs;
    }
    return fastest;
}

std::uint32_t RaceLabRace::winnerTimeMs() const {
    std::uint32_t time = 0;
    for (const RaceLabRaceCar& car : cars) {
        // A car in first position that has not finished gives no winning time, and the result
        // stays 0.
        if (car.position == 1 && car.finished) time = car.raceTimeMs;
    }
    return time;
}

void parseRaceResult(RaceLabRace& race, std::string_view rows, std::optional<std::string_view> companion) {
    CarsByIndex cars;
    // Rows must go before entries, because applyEntry fills in what the rows left open.
    for (const std::string_view line : splitLines(rows)) applyRow(race, cars, line);
    for (const std::string_view line : splitLines(companion.value_or(""))) applyEntry(cars, line);
    // An empty companion text still counts as having drivers; only its absence does not.
    race.hasDrivers = companion.has_value();

    race.cars.clear();
    // The map yields cars by rising index, and the stable sort keeps that order among equal
    // places. Cars 0, 1 and 2 with positions 0, 2 and 1 end up as 2, 1, 0.
    for (auto& [index, car] : cars) race.cars.push_back(std::move(car));
    std::ranges::stable_sort(
        race.cars, {}, [](const RaceLabRaceCar& car) { return car.position == 0 ? kPlaceOfUnplaced : car.position; });
}

// Works on a copy: "race.csv" gives "race-cars.txt" in the same folder.
Path raceDriversPath(const Path& race) { return Path{race}.replace_extension() += "-cars.txt"; }

ReadResult readRaceResult(RaceLabRace& race) {
    std::string rows;
    const ReadResult read = readLastRows(race.path, rows);
    race.unreadable = read == ReadResult::Unreadable;
    // A race file that could not be read leaves the cars and the driver flags from before
    // untouched.
    if (read != ReadResult::Ok) return read;
    std::string companion;
    const ReadResult drivers = readWholeFile(raceDriversPath(race.path), companion, kLargestRaceDriversFile);
    // A missing companion file is normal and raises no flag. One that is too large sets both this
    // flag and the next.
    race.driversUnreadable = drivers != ReadResult::Ok && drivers != ReadResult::Missing;
    race.driversTooLarge = drivers == ReadResult::TooLarge;
    parseRaceResult(race, rows, drivers == ReadResult::Ok ? std::optional<std::string_view>{companion} : std::nullopt);
    // The result speaks of the race file alone, so it is Ok here even when the companion could not
    // be read.
    return read;
}

}  // namespace zrvstock
