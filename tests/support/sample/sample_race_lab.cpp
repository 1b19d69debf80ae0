// Three races and the player's laps in them.
#include <cmath>
#include <numbers>

#include "racelab/drivers.h"
#include "support/race_lab_files.h"
#include "support/sample/sample_install.h"
#include "util/format.h"

namespace zrvtest {
namespace {

// One race as the player drove it. The lap times are in driving order, and the race's lap count,
// total time and best lap are all worked out from them.
struct Outing {
    std::uint32_t course;
    std::string stamp;
    double lengthM;
    std::vector<std::uint32_t> lapTimesMs;
    int position;
    bool hasDrivers;
};

// Entry 0 is the player's car and car number n takes entry n, so the list must reach kAiCarCount.
constexpr const char* kCars[] = {"Hoshimi Kaze Roadster", "Hoshimi Pipit RS",         "Okuda Lumen 2.0",
                                 "Daeryun Haneul Coupe",  "Ashby Vale Linnet Sprint", "Tessaro Heron 2000"};

// A lap of straights and corners, driven a little differently each time and scaled to take exactly its time.
std::string lapRows(const RaceLabLap& lap, double lengthM) {
    // The first pass gives the lap its shape and adds up how long that shape would take; the
    // second scales the speeds to the wanted time. There are 241 points for 240 steps, as both
    // ends of the lap get a row.
    constexpr int kSteps = 240;
    const double stepM = lengthM / kSteps;
    std::vector<double> speeds;
    double seconds = 0;
    for (int step = 0; step <= kSteps; ++step) {
        const double turn = 2 * std::numbers::pi * step / kSteps;
        // From the grid the speed starts at a fifth of the full value and has reached about 70% by
        // step 5.
        const double pull = lap.start == "grid" ? 1 - 0.8 * std::exp(-step / 5.0) : 1;
        // The waves can take at most 22.5 off the 44, so the speed stays above zero even on the
        // grid and can be divided by.
        speeds.push_back(pull * (44 + 13 * std::cos(5 * turn) + 8 * std::sin(2 * turn + lap.course) +
                                 1.5 * std::sin(3 * turn + 2 * lap.lap)));
        if (step < kSteps) seconds += stepM / speeds.back();
    }
    std::string rows;
    double timeMs = 0;
    for (int step = 0; step <= kSteps; ++step) {
        // The steps' times add up to lapTimeMs: a shape that takes 96 s, wanted in 98,640 ms, has
        // its speeds multiplied by about 0.973.
        const double speed = speeds[step] * seconds * 1000 / lap.lapTimeMs;
        rows += lapRow(std::round(timeMs), step * stepM, speed);
        timeMs += 1000 * stepM / speed;
    }
    return rows;
}

// The last car is still on its final lap.
std::vector<RaceLabRaceCar> fieldAround(const RaceLabRaceCar& player) {
    const RaceLabDrivers drivers = builtInRaceLabDrivers();
    std::vector<RaceLabRaceCar> cars{player};
    for (int number = 1; number <= kAiCarCount; ++number) {
        // Leaves a gap at the player's place: with the player second, car 1 is first and car 2 is
        // third.
        const int position = number < player.position ? number : number + 1;
        // Negative for cars ahead of the player. With the player second, car 1 gets -1, so its
        // best lap is 387 ms quicker and its race time 1,814 ms shorter.
        const int behind = position - player.position;
        const bool finished = number < kAiCarCount;
        cars.push_back({.car = number,
                        .position = position,
                        .lapsDone = player.lapsDone - (finished ? 0 : 1),
                        .finished = finished,
                        .role = format("ai%d", number),
                        .driverName = drivers[number - 1].name,
                        .carName = kCars[number],
                        .bestLapMs = player.bestLapMs + 387 * behind,
                        .raceTimeMs = player.raceTimeMs + 1873 * behind + 59 * number});
    }
    return cars;
}

// The player's totals grow lap by lap, so the race is written last. Laps of 104,812, 98,640 and
// 99,115 ms give a race time of 302,567 and a best lap of 98,640.
void addOuting(const Path& root, const Outing& outing) {
    RaceLabRaceCar player{
        .position = outing.position, .isPlayer = true, .finished = true, .role = "you", .carName = kCars[0]};
    for (const std::uint32_t timeMs : outing.lapTimesMs) {
        ++player.lapsDone;
        player.raceTimeMs += timeMs;
        if (player.bestLapMs == 0 || timeMs < player.bestLapMs) player.bestLapMs = timeMs;
        const RaceLabLap lap{.stamp = outing.stamp,
                             .course = outing.course,
                             .car = player.carName,
                             .start = player.lapsDone == 1 ? "grid" : "flying",
                             .lap = player.lapsDone,
                             .lapTimeMs = timeMs};
        putLap(root, lap, lapRows(lap, outing.lengthM));
    }
    putRace(root, {.stamp = outing.stamp,
                   .course = outing.course,
                   .laps = player.lapsDone,
                   .hasDrivers = outing.hasDrivers,
                   .cars = fieldAround(player)});
}

}  // namespace

void addSampleRaceLab(const Path& root) {
    addOuting(root, {7, "20260314-193005", 4120, {104'812, 98'640, 99'115}, 2, true});
    addOuting(root, {81, "20260312-210941", 1980, {56'230, 51'904, 51'377, 52'018}, 1, true});
    addOuting(root, {7, "20260228-154410", 4120, {107'466, 101'253}, 4, false});
}

}  // namespace zrvtest
