// Each page's frames while every look at a file, listing and read takes 200 ms, as on a share that answers slowly, and
// while every rename and removal is refused, as another program's hold refuses them: no frame may wait for either.
#include <chrono>
#include <functional>

#include "frame_timing.h"
#include "goals.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using zrvstock::format;

// Few, since a frame that waits for the seam takes its time: six seconds of the launcher's clock in all, in which each
// timed look comes round.
constexpr int kTimedFrames = 40;
constexpr double kFrameStep = 0.15;
constexpr double kLongestFrameMs = 50;

struct View {
    const char* name;
    Page page;
    const char* tabs = nullptr;
    int tab = 0;
};

constexpr View kViews[]{
    {"play", Page::Play},
    {"sound/packs", Page::Sound, "sound-tabs", 1},
    {"hud", Page::RaceHud},
    {"telemetry", Page::Telemetry},
    {"saves", Page::Saves},
    {"garage", Page::Garage},
    {"raceLab/laps", Page::RaceLab, "racelab-tabs", 1},
    {"raceLab/races", Page::RaceLab, "racelab-tabs", 2},
    {"about", Page::About},
};

using Seam = ScopedFileGate (*)();

ScopedFileGate slowed() { return slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms); }
ScopedFileGate held() { return holdFiles(5000ms); }

void seamFrames(benchmark::State& state, const View& view, Seam seam) {
    UiDriver launcher{sampleInstall(), {.demo = true}};
    launcher->ui.record.keepTexts = false;
    launcher.open(view.page);
    if (view.tabs) launcher.click(view.tabs, view.tab);
    launcher.settle();
    const ScopedFileGate gate = seam();
    timeFrames(state, [&] { launcher.wait(kFrameStep); });
}

const bool seamGoals = [] {
    for (const auto& [seamName, seam] : {std::pair{"slowed", &slowed}, std::pair{"held", &held}}) {
        for (const View& view : kViews) {
            const std::string name = format("seam/%s/%s", seamName, view.name);
            benchmark::RegisterBenchmark(name.c_str(), seamFrames, view, seam)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kTimedFrames);
            counterAtMost(name, "slowestRealMs", kLongestFrameMs);
        }
    }
    return true;
}();

}  // namespace
}  // namespace zrvtest
