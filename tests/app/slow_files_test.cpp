// Every page, while each look at a file, each listing and each read takes 200 ms, as on a share that answers slowly,
// and while every rename and removal is refused, as another program's hold refuses them: no frame waits for a file,
// and what the page shows once the work is done is what it shows without the delays.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <regex>

#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;

constexpr double kLongestFrame = 0.050;  // seconds

struct PageView {
    const char* name;
    Page page;
    const char* tabs = nullptr;
    int tab = 0;
};

// The slowest frame while the seam acted, and what the page showed once it no longer did and the work that was put
// off, such as a save that a hold refused, was done: with the install's folder written as "<root>", and the times of
// day as "hh:mm".
struct Visit {
    double slowestFrame = 0;
    std::string shown;
};

// Runs the work with the file seam made to act in some way.
using Seam = std::function<void(const std::function<void()>& work)>;

class EveryPage : public testing::TestWithParam<PageView> {
protected:
    Visit visitWith(const Seam& seam) {
        const PageView& view = GetParam();
        UiDriver launcher{sampleInstall(), {.demo = true}};
        Visit seen;
        seam([&] {
            launcher.takeSlowestFrame();
            launcher.open(view.page);
            if (view.tabs) launcher.click(view.tabs, view.tab);
            for (int step = 0; step < 14; ++step) launcher.wait(0.5);  // each of the page's timed looks comes round
            seen.slowestFrame = launcher.takeSlowestFrame();
            launcher.settle();
        });
        for (int retry = 0; retry < 2; ++retry) launcher.wait(3.5).settle();
        // The sample's files are written as it is made, a minute apart perhaps.
        seen.shown = std::regex_replace(replaceAll(launcher.text(), pathToUtf8(launcher.install.path()), "<root>"),
                                        std::regex{"[0-9]{2}:[0-9]{2}"}, "hh:mm");
        return seen;
    }
};

// Not run yet: frames still take these file steps, each of which waits as long as the seam makes it. The settings
// file's store is looked at, and a save's sweep of leftovers lists the install's folder, on the frame's thread; the
// note of a cut-off garage change is looked at once a second; Play looks at ZRV.exe for the prepared shaders in every
// frame. Each of these is to move beside the frames as the pages' listings have.
TEST_P(EveryPage, DISABLED_WaitsForNoFileInAFrame) {
    const Visit plain = visitWith([](const std::function<void()>& work) { work(); });
    const std::pair<const char*, Seam> seams[] = {
        {"slowed",
         [](const std::function<void()>& work) {
             const ScopedFileGate slow = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms);
             work();
         }},
        {"held",
         [](const std::function<void()>& work) {
             const ScopedFileGate held = holdFiles(5000ms);
             work();
         }},
    };
    for (const auto& [what, seam] : seams) {
        SCOPED_TRACE(what);
        const Visit seen = visitWith(seam);
        EXPECT_LE(seen.slowestFrame, kLongestFrame);
        EXPECT_EQ(seen.shown, plain.shown);
    }
}

constexpr PageView kViews[] = {
    {"Play", Page::Play},
    {"DisplayPicture", Page::Display, "display-tabs", 0},
    {"DisplayTexturePacks", Page::Display, "display-tabs", 4},
    {"SoundBass", Page::Sound, "sound-tabs", 0},
    {"SoundPacks", Page::Sound, "sound-tabs", 1},
    {"MultiScreen", Page::MultiScreen},
    {"Controllers", Page::Controllers, "ctl-tab", 0},
    {"ControllersCamera", Page::Controllers, "ctl-tab", 2},
    {"RaceHud", Page::RaceHud},
    {"Telemetry", Page::Telemetry},
    {"Cheats", Page::Cheats},
    {"Saves", Page::Saves},
    {"Garage", Page::Garage},
    {"RaceLabDrivers", Page::RaceLab, "racelab-tabs", 0},
    {"RaceLabLaps", Page::RaceLab, "racelab-tabs", 1},
    {"RaceLabRaces", Page::RaceLab, "racelab-tabs", 2},
    {"Network", Page::Network},
    {"About", Page::About},
};

INSTANTIATE_TEST_SUITE_P(WithSlowOrHeldFiles, EveryPage, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<PageView>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zrvtest
