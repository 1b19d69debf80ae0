// The work that the Race Lab page does inside a frame: its reload, comparing two laps, and a long roster of drivers.
#include <ctime>

#include "frame_timing.h"
#include "goals.h"
#include "platform/file_changes.h"
#include "racelab/folders.h"
#include "racelab/lap_comparison.h"
#include "racelab/recordings.h"
#include "racelab/roster.h"
#include "support/race_lab_files.h"
#include "support/sample/sample_install.h"
#include "support/test_files.h"
#include "support/ui/ui_driver.h"
#include "util/dates.h"
#include "util/format.h"

namespace zrvtest {
namespace {

constexpr int kTimedFrames = 630;  // over ten seconds, so that the page reloads its data three times
constexpr int kLongRoster = 200'000;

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

// A drivers.json of 38 MB, written an hour ago.
Path putLongRoster(const Path& root) {
    RaceLabDrivers drivers;
    for (int number = 1; number <= kLongRoster; ++number) {
        drivers.push_back({format("d%d", number), format("Driver number %d", number),
                           "Steady in traffic, brave on the brakes, quick when it is clear", 0.97, 3, 5, 1, 2, 1});
    }
    const Path file = putFile(raceLabDriversPath(root), raceLabDriversJson(drivers, 0));
    setWriteTime(file, timeToFileTime(std::time(nullptr) - 3600));
    return file;
}

void timeLongRosterFrames(benchmark::State& state, bool listOpen) {
    UiDriver launcher{sampleInstall(), {}, [](UiDriver& launcher) { putLongRoster(launcher.install.path()); }};
    launcher->ui.record.keepTexts = false;
    launcher.open(Page::RaceLab).frame().wait(1);
    if (launcher->raceLabPage.roster.drivers.size() != kLongRoster) throw std::runtime_error{"the roster was not read"};
    if (listOpen && launcher.click("rl-car-1")->ui.openPopupId != "rl-car-1")
        throw std::runtime_error{"the list did not open"};
    timeFrames(state, [&] { launcher.frame(); });
}

void raceLabLongRosterFrame(benchmark::State& state) { timeLongRosterFrames(state, false); }

// The drop-down of an AI car open on all of the drivers.
void raceLabLongRosterListFrame(benchmark::State& state) { timeLongRosterFrames(state, true); }

// What a change of the file costs the frame that sees it.
void raceLabLongRosterChanged(benchmark::State& state) {
    const TempFolder root;
    const Path file = putLongRoster(root.path());
    state.counters["fileMegabytes"] = static_cast<double>(textOf(file).size()) / 1e6;
    for (auto _ : state) {
        RaceLabRoster roster;
        loadRaceLabDrivers(roster, root.path(), std::time(nullptr));
        benchmark::DoNotOptimize(roster.drivers.size());
    }
}

BENCHMARK(raceLabReload);
BENCHMARK(raceLabCompare);
BENCHMARK(raceLabLongRosterFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(raceLabLongRosterListFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(raceLabLongRosterChanged)->Unit(benchmark::kMillisecond);

const Goal reloadGoal = atMostMilliseconds("raceLabReload", 16);
const Goal compareGoal = atMostMilliseconds("raceLabCompare", 16);
const Goal longRosterGoal = atMostMilliseconds("raceLabLongRosterFrame", 4);
const Goal longRosterListGoal = atMostMilliseconds("raceLabLongRosterListFrame", 4);

}  // namespace
}  // namespace zrvtest
