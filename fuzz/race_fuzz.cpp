/*
 * Parses arbitrary text as a race's result, and checks that its cars have distinct numbers in
 * range and that the race and its cars can be put into words.
 */
#include <bitset>

#include "fuzz_target.h"
#include "racelab/recording_texts.h"
#include "support/race_lab_files.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    const RaceLabRace race{.course = 7, .laps = 2};
    const RaceLabRaceCar winner{0, 1, 2, true, true, "you", "", "Coupe", 54'100, 112'300};
    const RaceLabRaceCar second{7, 2, 2, false, true, "ai1", "Ada", "Saloon", 55'000, 114'800};
    return {toBytes(raceRow(race, winner) + raceRow(race, second) + companionLine(winner) + companionLine(second))};
}

// Each of a race's two files skips the other's lines, so one input serves as both.
void fuzzOne(ByteSpan input) {
    // A shorter input gives a shorter stamp, down to an empty one, and the wording has to cope
    // with it.
    RaceLabRace race{.stamp = std::string{asText(input).substr(0, 15)}};
    parseRaceResult(race, asText(input), asText(input));
    demand(!raceSummaryText(race).empty(), "every race can be worded");
    std::bitset<kMostRaceCars> seen;
    for (const RaceLabRaceCar& car : race.cars) {
        // The range is tested first, because the bitset's index operator does not check its index.
        demand(car.car >= 0 && car.car < kMostRaceCars && !seen[car.car], "each of eight cars is listed at most once");
        seen.set(car.car);
        demand(!raceDriverText(race, car).empty() && !raceFinishText(race, car).empty(), "every car can be worded");
    }
}

}  // namespace zrvtest
