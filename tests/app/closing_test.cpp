// Closing the window: it ends within its time whatever a disc or a file is doing, and a change that is not in its file
// yet is never dropped unsaid.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>

#include "platform/background_task.h"
#include "support/file_faults.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Far longer than closing may take: a closing that waits for one such step shows it.
constexpr std::chrono::milliseconds kStalled{2500};
// Closing ends within this long of the window's close.
constexpr double kClosingEnds = 2.0;

// Closes as the frame loop does once the window is to close, with nothing that asks the user, and gives how long that
// took in real time, up to the program's end.
double secondsToClose(UiDriver& launcher) {
    const auto start = std::chrono::steady_clock::now();
    while (!launcher->mayClose() && !launcher->closeIsDecided()) launcher.frame();
    launcher->finishFrameLoop();
    launcher->stopDiscLoads();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The telemetry layouts' file is being looked at, the Race Lab program is being started and the disc's names are
// being read, each on a disk that takes seconds for every step: closing waits for none of them beyond its time, and
// leaves what still runs then.
TEST(Closing, EndsWithinItsTimeWhateverTheFilesAndTheDiscAreDoing) {
    UiDriver launcher{sampleInstall(), {.demo = true}};  // which has every page
    const Path disc = launcher.install / "stalled.iso";
    copyFile(sampleDiscPath(launcher.install.path()), disc);
    copyFile(testProgram("stand_in_game"), launcher->install.programPath.parent_path() / "zrvRaceLab.exe");
    writeStandInScript(launcher.install.path(), {.endsAtOnce = true});
    launcher.open(Page::RaceLab).choose("racelab-tabs", "Settings").wait(PathLooks::kPeriod).settle();
    launcher.open(Page::Telemetry);
    double seconds = 0;
    {
        const ScopedFileGate slow{[&](FileStep, const Path& path) {
            const std::string name = pathToUtf8(path.filename());
            if (path == disc || name == "telemetry-layout.json" || name == "logs") delayThisStep(kStalled);
            return std::error_code{};
        }};
        ASSERT_TRUE(launcher->raceLabPage.program.canStart());
        startRaceLab(launcher->raceLabPage.program, launcher.install.path());
        launcher.wait(1.1);  // the layouts' store looks at its file
        ASSERT_TRUE(launcher->teleState().file->working());
        launcher->settings.discImage = pathToUtf8(disc);
        launcher->disc.exists = true;
        launcher->discData.extraCarsKey = "";
        launcher->startNames();
        ASSERT_TRUE(launcher->discData.namesLoading());

        seconds = secondsToClose(launcher);
        EXPECT_GT(backgroundTasksRunning(), 0) << "what still ran is left";
    }
    EXPECT_LT(seconds, kClosingEnds);
}

// A change of the settings on a disk that takes a second for every step of its save: once closing's time is up, its
// dialog names the file that is still being written, and the launcher closes by itself once it has landed.
TEST(Closing, NamesAChangeThatIsStillBeingWrittenWhenItsTimeIsUpAndEndsOnceItLands) {
    UiDriver launcher{sampleInstall()};
    launcher.clock.letRun();
    {
        const ScopedFileGate slow = slowSteps({FileStep::Write, FileStep::Flush, FileStep::Rename}, 1s, "zrv-start");
        launcher->settings.radarCars = 55;
        launcher->markSettingsChanged();
        ASSERT_FALSE(launcher->mayClose());
        const auto start = std::chrono::steady_clock::now();
        const std::string told =
            "The settings are still being written to zrv-start.env; the launcher closes once they are.";
        launcher.waitUntil([&] { return launcher.text().find(told) != std::string::npos; });
        EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.4)
            << "not before closing's time is up";
        EXPECT_EQ(launcher->modal, Modal::UnsavedSettings);
        EXPECT_FALSE(launcher->closeIsDecided());
        launcher.waitUntil([&] { return launcher->closeIsDecided(); });
    }
    launcher->finishFrameLoop();
    EXPECT_THAT(textOf(launcher.install / "zrv-start.env"), HasSubstr("ZRV_RADAR_CARS=55"));
}

}  // namespace
}  // namespace zrvtest
