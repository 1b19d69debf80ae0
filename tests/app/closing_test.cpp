// Closing the window: it ends within its time whatever a disc or a file is doing, and a change that is not in its file
// yet is never dropped unsaid.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/background_task.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/file_faults.h"
#include "support/pe_builder.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "support/ui/ui_driver.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Closing ends within this long of the window's close, by the program's clock.
constexpr double kClosingEnds = 2.0;

// Closes as the frame loop does once the window is to close, with nothing that asks the user, and gives how long that
// took by the program's clock, which each frame moves on, up to the program's end, which leaves the disc's loads
// running.
double secondsToClose(UiDriver& launcher) {
    const double start = clockSeconds();
    while (!launcher->mayClose() && !launcher->closeIsDecided()) launcher.frame();
    launcher->finishFrameLoop();
    return clockSeconds() - start;
}

// The telemetry layouts' file is being looked at, the Race Lab program is being started and the disc's names are
// being read, each on a disk that does not answer until closing has ended: closing waits for none of them, and leaves
// what still runs then. A closing that waited for one would wait until the disk gave up, which it does only after a
// long while, and says so.
TEST(Closing, EndsWithinItsTimeWhateverTheFilesAndTheDiscAreDoing) {
    std::atomic<bool> closed = false;
    std::atomic<bool> gaveUp = false;                    // a stalled step answered only because closing never ended
    UiDriver launcher{sampleInstall(), {.demo = true}};  // which has every page
    const Path disc = launcher.install / "stalled.iso";
    copyFile(sampleDiscPath(launcher.install.path()), disc);
    copyFile(testProgram("stand_in_game"), launcher->install.programPath.parent_path() / "zrvRaceLab.exe");
    writeStandInScript(launcher.install.path(), {.endsAtOnce = true});
    launcher.open(Page::RaceLab).choose("racelab-tabs", "Settings").wait(PathLooks::kPeriod).settle();
    launcher.open(Page::Telemetry);
    double seconds = 0;
    {
        const ScopedFileGate stalled(launcher.install.path(), [&](FileStep, const Path& path) {
            const std::string name = pathToUtf8(path.filename());
            if (path != disc && name != "telemetry-layout.json" && name != "logs") return std::error_code{};
            holdThisStep([&, giveUp = std::chrono::steady_clock::now() + kPatience] {
                if (closed) return true;
                gaveUp = gaveUp || std::chrono::steady_clock::now() > giveUp;
                return gaveUp.load();
            });
            return std::error_code{};
        });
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
        EXPECT_FALSE(gaveUp) << "closing waited for a stalled step";
        closed = true;
    }
    EXPECT_LT(seconds, kClosingEnds);
    // The start of the Race Lab program, let go once closing has ended, starts it, as no process of a launcher that
    // has closed would: it is ended here, so that it outlives neither the test nor the test program.
    std::optional<RaceLabStart> start = launcher->raceLabPage.program.starting.takeWithin(kPatience);
    ASSERT_TRUE(start);
    if (start->started) {
        start->child.kill();
        awaitExit(start->child);
    }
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

// The Cheats page of a small install, with a card of a code on view, whose folder is the game's USB stick.
struct CheatCardOnView {
    static TempFolder smallInstall() {
        TempFolder folder;
        putFile(folder / "ZRV.exe", programWithout({}));
        putFile(folder / "game/CORE.elf", "the game");
        return folder;
    }

    // Once the work of the start has ended: closing waits for work on the cards, such as the start's sweep of them.
    CheatCardOnView() { launcher.settle().open(Page::Cheats).click("cheat-code-event"); }

    Path folder() const { return launcher->photosFolder() / "ZRV"; }
    Path card() const { return folder() / "ZRV cheat card - Win a race.png"; }
    // Pressed as a user does, without waiting for the save that it starts.
    void pressSave() { launcher.clickAt(ui::centreOf(launcher.widget("cheat-save").rect)); }

    bool cardIsWhole() const {
        const ui::OwnedImage picture = ui::OwnedImage::load(card());
        return picture.width() == 1920 && picture.height() == 1080;
    }
    std::vector<std::string> leftovers() const {
        std::vector<std::string> found;
        for (const FolderEntry& entry : listFolder(folder())) {
            if (entry.name.ends_with(".tmp")) found.push_back(entry.name);
        }
        return found;
    }
    bool says(std::string_view told) const { return launcher.text().find(told) != std::string::npos; }

    UiDriver launcher{smallInstall()};
};

// A card, or the sheet, on a stick that takes its time to flush: closing waits for it, names it once its time is up,
// and ends once the file has landed whole.
TEST(Closing, ACheatCardOrSheetBeingSavedHoldsItIsNamedOnceItsTimeIsUpAndLandsWhole) {
    struct Case {
        const char* file;
        std::string told;
        std::function<void(UiDriver&)> press;
        std::function<bool(const Path&)> isWhole;
    };
    const Case cases[] = {
        {"ZRV cheat card - Win a race.png",
         "The cheat card is still being written to ZRV cheat card - Win a race.png; the launcher closes once it is.",
         [](UiDriver& launcher) { launcher.clickAt(ui::centreOf(launcher.widget("cheat-save").rect)); },
         [](const Path& file) { return ui::OwnedImage::load(file).width() == 1920; }},
        {"ZRV cheat sheet.pdf",
         "The cheat sheet is still being written to ZRV cheat sheet.pdf; the launcher closes once it is.",
         [](UiDriver& launcher) {
             launcher->settings.cheats.ticked = {"event", "credits"};
             launcher.click("cheat-print");
             launcher.clickAt(ui::centreOf(launcher.widget("cheat-pdf").rect));
         },
         [](const Path& file) {
             const std::string pdf = textOf(file);
             return pdf.starts_with("%PDF-") && trim(pdf).ends_with("%%EOF");
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        CheatCardOnView cheats;
        UiDriver& launcher = cheats.launcher;
        HeldStep flush{FileStep::Flush, cheats.folder(), each.file};
        each.press(launcher);
        launcher.waitUntil([&] { return flush.reached(); });
        EXPECT_FALSE(launcher->mayClose());
        EXPECT_FALSE(launcher.wait(1.4)->closeIsDecided());
        EXPECT_FALSE(cheats.says(each.told)) << "not before closing's time is up";
        launcher.wait(0.2);
        EXPECT_TRUE(cheats.says(each.told));
        EXPECT_FALSE(launcher->closeIsDecided());

        flush.release();
        launcher.waitUntil([&] { return launcher->closeIsDecided(); });
        launcher->finishFrameLoop();
        EXPECT_TRUE(each.isWhole(cheats.folder() / each.file));
        EXPECT_THAT(cheats.leftovers(), testing::IsEmpty());
    }
}

// A card that cannot be saved while closing waits for it: the dialog names it as it names a settings file that could
// not be saved, and the card is saved again, by itself or at "Try again", or dropped at "Quit without it".
TEST(Closing, ACheatCardThatFailsWhileClosingWaitsIsNamedAndTriedAgain) {
    struct Case {
        const char* what;
        std::function<void(UiDriver&)> then;
        bool landed;
    };
    const Case cases[] = {
        {"Try again", [](UiDriver& launcher) { launcher.click("unsaved-retry"); }, true},
        {"by itself",
         [](UiDriver& launcher) {
             EXPECT_FALSE(launcher.wait(2.9)->closeIsDecided()) << "not tried again at once";
             launcher.wait(0.2);
         },
         true},
        {"Quit without it", [](UiDriver& launcher) { launcher.click("unsaved-quit"); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        CheatCardOnView cheats;
        UiDriver& launcher = cheats.launcher;
        HeldStep full{FileStep::Flush, cheats.folder(), "ZRV cheat card",
                      kDiskFull};  // the disk has room again after that flush
        cheats.pressSave();
        launcher.waitUntil([&] { return full.reached(); });
        EXPECT_FALSE(launcher->mayClose());
        full.release();
        const std::string told = "Could not save " + pathToUtf8(cheats.card()) + ": the disk is full";
        launcher.waitUntil([&] { return cheats.says(told); });
        EXPECT_EQ(launcher->modal, Modal::UnsavedSettings);
        EXPECT_FALSE(launcher->closeIsDecided());

        each.then(launcher);
        launcher.waitUntil([&] { return launcher->closeIsDecided(); });
        launcher->finishFrameLoop();
        EXPECT_EQ(isPresent(cheats.card()), each.landed);
        if (each.landed) {
            EXPECT_TRUE(cheats.cardIsWhole());
        }
        EXPECT_THAT(cheats.leftovers(), testing::IsEmpty());
    }
}

// "Quit without it" drops a write that has not begun to put its file in place, and lets one that has end, naming it,
// for a while.
TEST(Closing, QuittingWithoutItDropsAWriteBeforeItsRenameAndWaitsForOneThatRenames) {
    const std::string beingPutInPlace =
        "ZRV cheat card - Win a race.png is being put in its place; the launcher quits once it is.";
    struct Case {
        const char* what;
        FileStep held;
        std::string pathPart;
        bool landed;
    };
    const Case cases[] = {{"held at its flush", FileStep::Flush, "ZRV cheat card", false},
                          {"held at its rename", FileStep::Rename, "ZRV cheat card - Win a race.png", true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        CheatCardOnView cheats;
        UiDriver& launcher = cheats.launcher;
        const Path card = cheats.card();
        HeldStep step{each.held, cheats.folder(), each.pathPart};
        cheats.pressSave();
        launcher.waitUntil([&] { return step.reached(); });
        EXPECT_FALSE(launcher->mayClose());
        launcher.wait(1.6).takeFileStepsInFrames();
        launcher.click("unsaved-quit");
        EXPECT_THAT(launcher.takeFileStepsInFrames(), testing::IsEmpty()) << "a slow disk holds no frame";
        if (each.landed) {
            EXPECT_FALSE(launcher->closeIsDecided()) << "a rename is let end";
            EXPECT_TRUE(cheats.says(beingPutInPlace));
            EXPECT_TRUE(launcher.wait(8.1)->closeIsDecided()) << "but not for ever";
        } else {
            EXPECT_TRUE(launcher->closeIsDecided());
            EXPECT_FALSE(isPresent(card));
            // Windows removes a file that is open only once the last handle to it has gone, with the process at the
            // latest; it is listed until then.
            if (!kOnWindows) {
                launcher.waitUntil([&] { return cheats.leftovers().empty(); });  // before the write lets go of it
            }
        }
        step.release();
        launcher.waitUntil([] { return backgroundTasksRunning() == 0; });
        EXPECT_EQ(isPresent(card), each.landed);
        if (each.landed) {
            EXPECT_TRUE(cheats.cardIsWhole());
        }
        EXPECT_THAT(cheats.leftovers(), testing::IsEmpty());
    }
}

// Play is pressed and the window closes while the start reads the chosen sound pack: no game starts behind it.
TEST(Closing, APlayUnderWayWhenTheWindowClosesStartsNoGame) {
    TempFolder install;
    addSampleProgram(install.path());
    putFile(install / "disc/game.iso", "a disc image");
    writeStandInScript(install.path(), {});
    UiDriver launcher{std::move(install)};
    App& app = launcher.app();
    const Path pack = app.soundPacksFolder() / "v8";
    putFile(pack / "pack.json", R"({"format": 1, "layers": [{"load": "on"}]})");
    app.programFeatures.soundPacks = true;
    app.settings.soundPackMode = SoundPackMode::EveryCar;
    app.settings.soundPackAll = pathToUtf8(pack);
    app.markSettingsChanged();
    launcher.wait(0.5).settle();

    HeldStep read{FileStep::Read, pack, "pack.json"};
    launcher.clickAt(ui::centreOf(launcher.widget("play").rect));
    launcher.waitUntil([&] { return read.reached(); });
    ASSERT_EQ(app.launch.playStep, PlayStep::Starting);
    EXPECT_TRUE(app.mayClose());
    read.release();
    launcher.waitUntil([&] { return !app.launch.playStart.pending(); });
    EXPECT_FALSE(app.gameRunning);
    EXPECT_EQ(app.game.handle, nullptr);
    app.game.kill();  // should one have started after all
}

// The window closes while the system is starting the game in a development tree, whose start makes the folder of its
// log first: closing begins once that start has ended, or, should it take longer than closing's time, begins anyway,
// and the start then ends the game that it started.
TEST(Closing, BeginsBetweenTwoStartsOrEndsAGameStartedAfterItsTime) {
    for (const bool overdue : {false, true}) {
        SCOPED_TRACE(overdue ? "overdue" : "in time");
        TempFolder install;
        addSampleProgram(install.path());
        const Path program = install / "recomp/out/zrv-msvc/kirxRuntime/ZRV.exe";
        createFolders(program.parent_path());
        movePath(install / "ZRV.exe", program);
        putFile(install / "disc/game.iso", "a disc image");
        writeStandInScript(install.path(), {});
        UiDriver launcher{std::move(install)};
        App& app = launcher.app();

        HeldStep logs{FileStep::CreateFolder, launcher.install.path(), "logs"};
        launcher.clickAt(ui::centreOf(launcher.widget("play").rect));
        launcher.waitUntil([&] { return logs.reached(); });
        EXPECT_FALSE(app.mayClose()) << "while the system starts the game";
        EXPECT_FALSE(launcher.frame()->closeIsDecided());
        if (overdue) {
            EXPECT_TRUE(launcher.wait(1.6)->closeIsDecided());
        }
        logs.release();
        launcher.waitUntil([&] { return !app.launch.playStart.pending() && app.closeIsDecided(); });
        EXPECT_EQ(app.gameRunning, !overdue) << "a game that started before closing began runs";
        if (app.gameRunning) {
            takeStandInRecord(launcher.install.path());
            app.game.kill();
            awaitExit(app.game);
        }
    }
}

}  // namespace
}  // namespace zrvtest
