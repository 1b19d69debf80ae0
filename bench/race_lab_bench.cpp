// The work that the Race Lab page does inside a frame: its reload, comparing two laps, and a long roster of drivers;
// and what a load of many laps beside the frames costs them.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <thread>
#include <tuple>

#include "frame_timing.h"
#include "goals.h"
#include "platform/file_changes.h"
#include "platform/kept_file.h"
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

// Every allocation of the program is counted, for the allocations that a load makes: under Windows all threads take
// turns at one heap, so a load that makes hundreds of thousands of them holds up the frames.
namespace {
std::atomic<long long> allocations{0};
std::atomic<long long> frees{0};

void countedFree(void* block) noexcept {
    if (block) frees.fetch_add(1, std::memory_order_relaxed);
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc{};
}
void operator delete(void* block) noexcept { countedFree(block); }
void operator delete(void* block, std::size_t) noexcept { countedFree(block); }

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
    Path file = putFile(raceLabDriversPath(root), raceLabDriversJson(drivers, 0));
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

// What a read of the file costs: the start's, or the one beside the frames once another program changed it.
void raceLabLongRosterChanged(benchmark::State& state) {
    const TempFolder root;
    const Path file = putLongRoster(root.path());
    state.counters["fileMegabytes"] = static_cast<double>(textOf(file).size()) / 1e6;
    for (auto _ : state) {
        RaceLabRoster roster;
        roster.load(root.path());
        benchmark::DoNotOptimize(roster.drivers.size());
    }
}

// A save's merge of the long roster, when another program changed one driver and the window another: beside the
// frames, but what the save, and closing's last one, waits for.
void raceLabLongRosterMerged(benchmark::State& state) {
    const TempFolder root;
    const std::shared_ptr<const KeptFileFormat> format = rosterFileFormat();
    const FileUnits base = format->units(textOf(putLongRoster(root.path()))).value();
    FileUnits theirs = base;
    theirs.front().value = raceLabDriverJson({.id = theirs.front().name, .name = "Theirs"});
    FileUnits ours = base;
    ours.back().value = raceLabDriverJson({.id = ours.back().name, .name = "Ours"});
    for (auto _ : state) {
        const MergedUnits merged = mergeUnits(base, theirs, ours);
        benchmark::DoNotOptimize(merged.units.size());
    }
}

// The page's frames on a tab, with files that the page looks at every three seconds made as `put` makes them.
void raceLabFilesFrames(benchmark::State& state, RaceLabTab tab, void (*put)(const Path& root)) {
    UiDriver launcher{sampleInstall(), {}, [&](UiDriver& launcher) { put(launcher.install.path()); }};
    launcher->ui.record.keepTexts = false;
    selectRaceLabTab(launcher->raceLabPage, tab);
    launcher.open(Page::RaceLab).frame().wait(1);
    launcher.settle();  // the first load of many laps may take longer than a second
    timeFrames(state, [&] { launcher.frame(); });
}

// Written an hour ago, and then made 400 MB long: sparse, so it takes no room on the disk.
void putBigFile(const Path& file, std::string_view text) {
    putFile(file, text);
    std::filesystem::resize_file(file, 400'000'000);
    setWriteTime(file, timeToFileTime(std::time(nullptr) - 3600));
}

void putBigAiLines(const Path& root) { putBigFile(raceLabAiLinesPath(root), "zrv-ai-drivers 1\ncar 1 Ana Lind\n"); }

void putBigRoster(const Path& root) {
    putBigFile(raceLabDriversPath(root), raceLabDriversJson({{.id = "d1", .name = "Ana Lind"}}, 0));
}

// The newest race's file of drivers.
void putBigCompanion(const Path& root) {
    const Path race = putRace(root, {.stamp = "20270101-120000",
                                     .course = 7,
                                     .hasDrivers = true,
                                     .cars = {{.isPlayer = true, .role = "you", .carName = "Mine"}}});
    putBigFile(Path{race}.replace_extension() += "-cars.txt", companionLine({.role = "you", .carName = "Mine"}));
}

// Laps of two courses, some thirty a day, each a short file written an hour ago or more.
template <int kLaps>
void putLaps(const Path& root) {
    const FileTime anHourAgo = timeToFileTime(std::time(nullptr) - 3600);
    for (int lap = 0; lap < kLaps; ++lap) {
        const int day = lap / 30;
        const Path file = putLap(
            root,
            {.stamp = format("%04d%02d%02d-12%02d00", 2000 + day / 336, 1 + day / 28 % 12, 1 + day % 28, lap % 30),
             .course = lap % 3 == 0 ? 81u : 7u,
             .lap = 1 + lap % 30,
             .lapTimeMs = 80'000u + static_cast<std::uint32_t>(lap % 5000)},
            lapRow(0, 0, 40) + lapRow(80'000, 3200, 40));
        setWriteTime(file, anHourAgo);
    }
}
void putManyLaps(const Path& root) { putLaps<10'000>(root); }

constexpr int kHundredThousand = 100'000;

// The first load of a hundred thousand laps, and a rebuild once the folder has changed: the allocations of each for
// one lap, and the frees that the lists that the rebuild replaced take.
void raceLabLoadAllocations(benchmark::State& state) {
    const TempFolder root;
    putLaps<kHundredThousand>(root.path());
    for (auto _ : state) {
        const auto count = [](const std::atomic<long long>& counter, long long since) {
            return static_cast<double>(counter - since) / kHundredThousand;
        };
        long long before = allocations;
        auto first = findRaceLabRecordings({}, root.path());
        state.counters["firstLoadPerLap"] = count(allocations, before);
        RaceLabRecordings shown;
        showRaceLabRecordings(shown, std::move(first.shown.value()));

        putLap(root.path(), {.stamp = "20990101-120000", .course = 7, .lap = 1, .lapTimeMs = 90'000});
        before = allocations;
        auto rebuilt = findRaceLabRecordings(std::move(first.kept), root.path());
        state.counters["rebuildPerLap"] = count(allocations, before);
        RaceLabRecordings replaced = showRaceLabRecordings(shown, std::move(rebuilt.shown.value()));
        before = frees;
        replaced = {};
        state.counters["replacedFreesPerLap"] = count(frees, before);
        std::filesystem::remove(root.path() / "racelab-laps" / "zrv-7-20990101-120000-lap1.csv");
    }
}
BENCHMARK(raceLabLoadAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Laps tab's frames, some sixty a second, while the first load of a hundred thousand laps runs beside them, and
// then a rebuild once the folder has changed, until a second after its lists were shown.
void raceLabLoadingFrames(benchmark::State& state) {
    UiDriver launcher{
        sampleInstall(), {}, [](UiDriver& launcher) { putLaps<kHundredThousand>(launcher.install.path()); }};
    launcher->ui.record.keepTexts = false;
    selectRaceLabTab(launcher->raceLabPage, RaceLabTab::Laps);
    launcher.clickAt(ui::centreOf(launcher.widget(format("page-%d", Page::RaceLab)).rect));
    const RaceLabRecordings& recordings = launcher->raceLabPage.recordings;
    std::size_t lapsBefore = 0;  // once the rebuild runs
    int framesAfter = 60;
    timeFramesWhile(
        state, [&] { launcher.frame(); },
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
            if (!recordings.loaded) return true;
            if (lapsBefore == 0) {
                lapsBefore = recordings.laps.size();
                putLap(launcher.install.path(),
                       {.stamp = "20990101-120000", .course = 7, .lap = 1, .lapTimeMs = 90'000});
                launcher.clock.advance(3);  // the page's next load is due
                return true;
            }
            return recordings.laps.size() == lapsBefore || framesAfter-- > 0;
        });
    if (recordings.laps.size() != lapsBefore + 1) throw std::runtime_error{"the rebuild was not shown"};
}

// A reload that finds every one of them as it was.
void raceLabReloadManyLaps(benchmark::State& state) {
    const TempFolder root;
    putManyLaps(root.path());
    RaceLabRecordings recordings;
    loadRaceLabRecordings(recordings, root.path());
    while (state.KeepRunning()) loadRaceLabRecordings(recordings, root.path());
}
BENCHMARK(raceLabReloadManyLaps)->Unit(benchmark::kMillisecond);

const bool bigFileGoals = [] {
    for (const auto& [name, tab, put] : {
             std::tuple{"frame/racelab/aiLines400MB", RaceLabTab::Drivers, &putBigAiLines},
             std::tuple{"frame/racelab/roster400MB", RaceLabTab::Drivers, &putBigRoster},
             std::tuple{"frame/racelab/raceDrivers400MB", RaceLabTab::Races, &putBigCompanion},
             std::tuple{"frame/racelab/tenThousandLaps", RaceLabTab::Laps, &putManyLaps},
             std::tuple{"frame/racelab/hundredThousandLaps", RaceLabTab::Laps, &putLaps<100'000>},
         }) {
        benchmark::RegisterBenchmark(name, raceLabFilesFrames, tab, put)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kTimedFrames);
        frameAtMost(name, 4);
    }
    return true;
}();

BENCHMARK(raceLabLoadingFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(raceLabReload);
BENCHMARK(raceLabCompare);
BENCHMARK(raceLabLongRosterFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(raceLabLongRosterListFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(raceLabLongRosterChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(raceLabLongRosterMerged)->Unit(benchmark::kMillisecond);

const Goal reloadGoal = atMostMilliseconds("raceLabReload", 16);
const Goal compareGoal = atMostMilliseconds("raceLabCompare", 16);
const bool longRosterGoal = frameAtMost("raceLabLongRosterFrame", 4);
const bool longRosterListGoal = frameAtMost("raceLabLongRosterListFrame", 4);
const Goal loadingFramesGoal = counterAtMost("raceLabLoadingFrames", "slowestMs", kSlowestFrameMs);
const Goal firstLoadAllocationsGoal = counterAtMost("raceLabLoadAllocations", "firstLoadPerLap", 12);
const Goal rebuildAllocationsGoal = counterAtMost("raceLabLoadAllocations", "rebuildPerLap", 6);
const Goal replacedFreesGoal = counterAtMost("raceLabLoadAllocations", "replacedFreesPerLap", 0.01);

}  // namespace
}  // namespace zrvtest
