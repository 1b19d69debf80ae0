// The work that the Race Lab page does inside a frame: its reload, and comparing two laps.
#include "goals.h"
#include "racelab/lap_comparison.h"
#include "racelab/recordings.h"
#include "support/race_lab_files.h"
#include "support/test_files.h"
#include "util/format.h"

namespace zrvtest {
namespace {

// Two minutes at thirty samples a second.
std::string longLapRows() {
    std::string rows;
    for (int sample = 0; sample < 3600; ++sample) rows += lapRow(sample * 33, sample * 1.5, 45);
    return rows;
}

// Twelve races that are longer than the tail that is read, with ten laps each.
void raceLabReload(benchmark::State& state) {
    const TempFolder root;
    const std::string lapRows = longLapRows();
    std::string raceRows;
    for (int row = 0; row < 4000; ++row) raceRows += raceRow({}, {.car = row % 6, .carName = "A car's full name"});
    for (int day = 11; day <= 22; ++day) {
        const std::string stamp = format("202601%d-120000", day);
        putRace(root.path(), {.stamp = stamp, .hasDrivers = true}, raceRows);
        for (int lap = 1; lap <= 10; ++lap) putLap(root.path(), {.stamp = stamp, .lap = lap, .lapTimeMs = 1}, lapRows);
    }
    RaceLabRecordings recordings;
    while (state.KeepRunning()) loadRaceLabRecordings(recordings, root.path());
}

void raceLabCompare(benchmark::State& state) {
    const std::string rows = longLapRows();
    while (state.KeepRunning()) benchmark::DoNotOptimize(compareLaps(parseLapTrace(rows), parseLapTrace(rows)));
}

BENCHMARK(raceLabReload);
BENCHMARK(raceLabCompare);

const Goal reloadGoal = atMostMilliseconds("raceLabReload", 16);
const Goal compareGoal = atMostMilliseconds("raceLabCompare", 16);

}  // namespace
}  // namespace zrvtest
