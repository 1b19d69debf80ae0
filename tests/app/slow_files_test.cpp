// Every page, while each look at a file, each listing and each read takes 200 ms, as on a share that answers slowly,
// and while every rename and removal is refused, as another program's hold refuses them: no frame takes a step on a
// file, and what the page shows once the work is done is what it shows without the delays.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;

struct PageView {
    const char* name;
    Page page;
    const char* tabs = nullptr;
    int tab = 0;
    const char* button = nullptr;  // one of the page's that opens a view of it, as a save from a card
};

// The file steps that the frames took while the seam acted, and what the page showed once it no longer did and the work
// that was put off, such as a save that a hold refused, was done: with the install's folder written as "<root>", and
// the times of day as "hh:mm".
struct Visit {
    std::vector<std::string> fileStepsInFrames;
    std::string shown;
};

// Runs the work with the file seam made to act in some way.
using Seam = std::function<void(const std::function<void()>& work)>;

void plainly(const std::function<void()>& work) { work(); }

Visit visitWith(const PageView& view, const Seam& seam) {
    UiDriver launcher{sampleInstall(), {.demo = true}};
    launcher->setStatus("", ui::ThemeSlot::Ok);  // what start-up told, such as the first save of the settings
    Visit seen;
    seam([&] {
        launcher.takeFileStepsInFrames();
        launcher.open(view.page);
        if (view.tabs) launcher.click(view.tabs, view.tab);
        if (view.button) launcher.click(view.button);
        for (int step = 0; step < 14; ++step) launcher.wait(0.5);  // each of the page's timed looks comes round
        seen.fileStepsInFrames = launcher.takeFileStepsInFrames();
        launcher.settle();
    });
    for (int retry = 0; retry < 2; ++retry) launcher.wait(3.5).settle();
    // The sample's files are written as it is made, a minute apart perhaps.
    seen.shown = launcher.steadyText();
    return seen;
}

ScopedFileGate slowed(std::string_view pathPart = {}) {
    return slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms, pathPart);
}

class EveryPage : public testing::TestWithParam<PageView> {};

TEST_P(EveryPage, WaitsForNoFileInAFrame) {
    const Visit plain = visitWith(GetParam(), plainly);
    const std::pair<const char*, Seam> seams[] = {
        {"slowed",
         [](const std::function<void()>& work) {
             const ScopedFileGate slow = slowed();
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
        const Visit seen = visitWith(GetParam(), seam);
        EXPECT_THAT(seen.fileStepsInFrames, testing::IsEmpty());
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
    {"OpenedSave", Page::Saves, nullptr, 0, "open-save-1"},
    {"SaveDetails", Page::Saves, nullptr, 0, "save-details"},
    {"Garage", Page::Garage},
    {"Network", Page::Network},
    {"About", Page::About},
    {"RaceLabDrivers", Page::RaceLab, "racelab-tabs", 0},
    {"RaceLabLaps", Page::RaceLab, "racelab-tabs", 1},
    {"RaceLabRaces", Page::RaceLab, "racelab-tabs", 2},
};

INSTANTIATE_TEST_SUITE_P(WithSlowOrHeldFiles, EveryPage, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<PageView>& info) { return std::string(info.param.name); });

// One file at a time made slow, each of which a page once looked at or read in its frames: so that each row tells of
// its own file, whatever the others do.
struct FileOfAPage {
    const char* name;
    PageView view;
    const char* pathPart;
};

class SlowFile : public testing::TestWithParam<FileOfAPage> {};

TEST_P(SlowFile, IsLookedAtAndReadBesideTheFrames) {
    const FileOfAPage& file = GetParam();
    const Visit plain = visitWith(file.view, plainly);
    const Visit seen = visitWith(file.view, [&](const std::function<void()>& work) {
        const ScopedFileGate slow = slowed(file.pathPart);
        work();
    });
    EXPECT_THAT(seen.fileStepsInFrames, testing::IsEmpty());
    EXPECT_EQ(seen.shown, plain.shown);
}

constexpr FileOfAPage kFiles[] = {
    {"CutOffChangesNote", {"Saves", Page::Saves}, "garage-change-pending"},
    {"GameProgram", {"Play", Page::Play}, "ZRV.exe"},
    {"BuildKit", {"Play", Page::Play}, "zrvsetup"},
    {"SaveOfTheCheatsPage", {"Cheats", Page::Cheats}, "mc0"},
    {"ShownSaveOfTheGarage", {"Garage", Page::Garage}, "mc0"},
    {"SaveOpenedOnTheSavesPage", {"OpenedSave", Page::Saves, nullptr, 0, "open-save-1"}, "mc0"},
    {"RacePictures", {"RaceHud", Page::RaceHud}, "hud-pictures"},
    {"DriversOfTheTimingTower", {"RaceHud", Page::RaceHud}, "zrv-drivers.txt"},
    {"TelemetryLayouts", {"Telemetry", Page::Telemetry}, "telemetry-layout"},
    {"DriversOfTheRaceLab", {"RaceLabDrivers", Page::RaceLab, "racelab-tabs", 0}, "zrv-drivers.txt"},
};

INSTANTIATE_TEST_SUITE_P(OneAtATime, SlowFile, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileOfAPage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zrvtest
