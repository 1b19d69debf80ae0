// What the pages list and read of the disk every few seconds is looked at, listed and read beside the frames: a disk
// that answers slowly never stops a frame, and once the work is done the page shows what it would have shown at once.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "cards/card_listing.h"
#include "platform/file_changes.h"
#include "platform/resources.h"
#include "support/card_builder.h"
#include "support/file_faults.h"
#include "support/pe_builder.h"
#include "support/race_lab_files.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

// Every file of the install gets one time, long past, so that two installs made a moment apart show the same.
void ageEverything(const Path& root, FileTime time) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        ASSERT_FALSE(setWriteTime(entry.path(), time)) << entry.path();
    }
}

struct PageCase {
    const char* what;
    Page page;
    std::string_view tab;     // of the Race Lab page
    std::string_view slowed;  // the part of the paths whose steps are slowed
    std::function<void(const Path& root)> change;
    std::string_view shows;  // once the change has been seen
    std::function<void(UiDriver&)> choose = [](UiDriver&) {};
    std::function<TempFolder()> install = sampleInstall;
};

TempFolder installFor(const PageCase& page, FileTime time) {
    TempFolder root = page.install();
    ageEverything(root.path(), time);
    return root;
}

// Frames as a window draws them, a few milliseconds of real time apart, for `seconds` of the launcher's clock.
void drawFor(UiDriver& launcher, double seconds) {
    for (double drawn = 0; drawn < seconds; drawn += 1.0 / 60) {
        launcher.frame();
        std::this_thread::sleep_for(3ms);
    }
}

// Runs `work` with every look, listing and read of the paths that hold `part` taking 200 ms, or at the disk's speed.
void onDisk(bool slow, std::string_view part, const std::function<void()>& work) {
    if (!slow) return work();
    const ScopedFileGate gate = slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms, part);
    work();
}

// What the page shows once the change is seen, and the file steps that its frames took meanwhile.
std::pair<std::string, std::vector<std::string>> afterChange(const PageCase& page, FileTime time, bool slow) {
    UiDriver launcher{installFor(page, time)};
    launcher.open(page.page);
    if (!page.tab.empty()) launcher.choose("racelab-tabs", page.tab);
    page.choose(launcher);
    launcher.settle();
    std::vector<std::string> steps;
    onDisk(slow, page.slowed, [&] {
        page.change(launcher.install.path());
        ageEverything(launcher.install.path(), time);
        launcher.takeFileStepsInFrames();
        drawFor(launcher, page.page == Page::Saves ? 5.5 : 3.5);  // longer than the page's period
        steps = launcher.takeFileStepsInFrames();
        launcher.settle();
    });
    return {replaceAll(launcher.text(), pathToUtf8(launcher.install.path()), "<install>"), steps};
}

class SlowDisk : public testing::TestWithParam<PageCase> {};

TEST_P(SlowDisk, StopsNoFrameAndShowsWhatAQuickOneShows) {
    const PageCase& page = GetParam();
    const FileTime time = FileTime::clock::now() - std::chrono::hours{2};
    const auto [quickly, quickSteps] = afterChange(page, time, false);
    EXPECT_THAT(quickly, HasSubstr(page.shows));
    const auto [slowly, stepsInFrames] = afterChange(page, time, true);
    EXPECT_THAT(stepsInFrames, testing::IsEmpty());
    EXPECT_EQ(slowly, quickly);
}

const PageCase kPages[] = {
    {"RaceLabRaces", Page::RaceLab, "Races", "racelab-laps",
     [](const Path& root) {
         putRace(root,
                 {.stamp = "20270101-120000", .course = 81, .cars = {{.car = 0, .isPlayer = true, .carName = "Kite"}}});
     },
     "1 Jan 12:00"},
    {"RaceLabLaps", Page::RaceLab, "Laps", "racelab-laps",
     [](const Path& root) {
         putLap(root, {.stamp = "20200101-120000", .course = 99, .car = "Slow Kite", .lap = 2, .lapTimeMs = 99'000});
     },
     "Slow Kite"},
    {"RaceHud", Page::RaceHud, "", "hud-pictures",
     [](const Path& root) {
         const Path folder = root / "hud-pictures";
         putFile(folder / "race-0000.json", loadResource(Resource::RacePictureLayout));
         putFile(folder / "race-0000.jpg", loadResource(Resource::RacePicture));
         putFile(folder / "race-0000-hud.jpg", loadResource(Resource::RacePictureWithHud));
     },
     "(1 of 2)", [](UiDriver&) {},
     [] {
         TempFolder root;
         putFile(root / "ZRV.exe", programWithout());  // a program with every feature
         addSampleRacePictures(root.path());
         return root;
     }},
    {"SavesCard", Page::Saves, "", "mc0",
     [](const Path& root) {
         putFile(root / "game/mc0/BAQQQQ-00018KITES/icon.sys", buildIconSys("Red Kites"));
         copyFile(root / "game" / kSampleCardFile, root / "backups" / "ZRV-mc0-2026-01-01_1200-00.ps2");
     },
     "Red Kites"},
    {"SavesPhotos", Page::Saves, "", "usb0",
     [](const Path& root) { putFile(root / "game/usb0/ZRV/IMG0004.JPG", "\xFF\xD8\xFF\xD9"); }, "4 photos"},
    {"ChosenSoundPack", Page::Play, "", "sound-packs",
     [](const Path& root) { putFile(root / "sound-packs/straight-six/on_2000.wav", ""); }, "on_2000.wav is empty",
     [](UiDriver& launcher) {
         launcher->settings.soundPackMode = SoundPackMode::EveryCar;
         launcher->settings.soundPackAll = pathToUtf8(launcher.install / "sound-packs/straight-six");
     }},
};
INSTANTIATE_TEST_SUITE_P(EachPage, SlowDisk, testing::ValuesIn(kPages),
                         [](const testing::TestParamInfo<PageCase>& page) { return std::string{page.param.what}; });

}  // namespace
}  // namespace zrvtest
