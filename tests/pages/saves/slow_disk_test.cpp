// The Saves page's clicks while the disk answers slowly, as a card or a folder on a share may: each look at a file,
// each listing and each read takes 200 ms. No frame waits for the disk, and each click shows what it shows without the
// delays.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Press {
    const char* id;
    int part = ui::DrawnWidget::kWhole;
};

// From the memory cards into the opened save and its cars, the rename dialog, back, and into the save details with
// their tabs and the other slot.
const std::vector<Press> kPresses{
    {"open-save-1"},    {"save-car-3"},     {"save-rename"},      {"rename-cancel"},
    {"saves-back"},     {"save-details"},   {"progress-tabs", 1}, {"progress-tabs", 0},
    {"garage-card", 1}, {"garage-card", 0}, {"saves-back"},
};

struct Pressed {
    std::vector<std::vector<std::string>> fileStepsInFrames;
    std::vector<std::string> shown;  // once the work that each press started is done
};

Pressed pressAll(bool slow) {
    UiDriver launcher{sampleInstall(), {.demo = true}};
    launcher.open(Page::Saves);
    Pressed pressed;
    for (const Press& press : kPresses) {
        {
            const ScopedFileGate gate =
                slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, slow ? 200ms : 0ms, "mc0");
            launcher.takeFileStepsInFrames();
            launcher.clickAt(ui::centreOf(launcher.widget(press.id, press.part).rect));
            for (int step = 0; step < 4; ++step) launcher.wait(0.5);  // the page's looks come round
            pressed.fileStepsInFrames.push_back(launcher.takeFileStepsInFrames());
            launcher.settle();
        }
        pressed.shown.push_back(launcher.settle().steadyText());
    }
    return pressed;
}

TEST(SlowDisk, NoClickOnTheSavesPageWaitsForIt) {
    const Pressed plain = pressAll(false);
    const Pressed slowed = pressAll(true);
    for (std::size_t i = 0; i < kPresses.size(); ++i) {
        SCOPED_TRACE(format("%s (%d)", kPresses[i].id, kPresses[i].part));
        EXPECT_THAT(slowed.fileStepsInFrames[i], testing::IsEmpty());
        EXPECT_EQ(slowed.shown[i], plain.shown[i]);
    }
}

// Until the look beside the frames has read the save, the page says so, once the view's first two frames, in which a
// reading of an idle disk lands, have passed.
TEST(SlowDisk, AnOpenedSaveIsShownOnceItIsRead) {
    UiDriver launcher{sampleInstall()};
    launcher.open(Page::Saves);
    {
        const ScopedFileGate slow = slowSteps({FileStep::Read}, 200ms, "mc0");
        launcher.clickAt(ui::centreOf(launcher.widget("open-save-1").rect)).frame();
        EXPECT_THAT(launcher.text(), AllOf(Not(HasSubstr("Reading the save...")), Not(HasSubstr("Cr. 186,450"))));
        launcher.frame();
        EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Reading the save..."), Not(HasSubstr("Cr. 186,450"))));
    }
    EXPECT_THAT(launcher.settle().text(), AllOf(HasSubstr("ZRV loads this save"), HasSubstr("Cr. 186,450")));
}

// A save file that another program held open is read again a few seconds later, though it has not changed.
TEST(SlowDisk, AnOpenedSaveThatCouldNotBeReadIsReadAgainOnceItCanBe) {
    UiDriver launcher{sampleInstall()};
    launcher.open(Page::Saves);
    {
        const ScopedFileGate held{[](FileStep step, const Path& path) {
            return step == FileStep::Read && path.filename() == "garage" ? kHeld : std::error_code{};
        }};
        launcher.click("open-save-1").settle();
        EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Another program has garage open; try again once it is closed."),
                                           Not(HasSubstr("ZRV will not load this save"))));
    }
    launcher.wait(3.5).settle();
    EXPECT_THAT(launcher.settle().text(), HasSubstr("Cr. 186,450"));
}

TEST(SlowDisk, TheBackupsFolderIsMadeAndOpenedBesideTheFrames) {
    UiDriver launcher{sampleInstall()};
    const Path backups = launcher.install / "backups";
    std::filesystem::remove_all(backups);
    launcher.open(Page::Saves).takeFileStepsInFrames();
    {
        const ScopedFileGate slow = slowSteps({FileStep::Inspect, FileStep::CreateFolder}, 200ms, "backups");
        launcher.click("backups-folder");
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty());
    }
    EXPECT_THAT(launcher.settle().machine.opened, testing::ElementsAre(backups));
    EXPECT_TRUE(isFolder(backups));
}

}  // namespace
}  // namespace zrvtest
