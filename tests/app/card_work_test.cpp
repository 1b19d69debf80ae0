// Work on a memory card that must wait, for another launcher's lock or another program's hold, waits off the frame: the
// window answers, its dialog tells what it waits for, and the work ends as it would have without the wait.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "cards/backup.h"
#include "cards/card_places.h"
#include "cheats/cheat_files.h"
#include "launch/build_kit.h"
#include "platform/background_task.h"
#include "platform/environment.h"
#include "platform/file_changes.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/job_record.h"
#include "platform/process.h"
#include "racelab/ai_cars.h"
#include "racelab/folders.h"
#include "save/change/pending_change.h"
#include "settings/settings_file.h"
#include "soundpacks/job_runner.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/ui/ui_driver.h"
#include "telemetry/layout_store.h"
#include "ui/pictures.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// A wait for a lock or a hold lasts seconds, and no frame takes part in it.
constexpr std::string_view kLockWait = "Waiting for another launcher to finish with this memory card ...";

// Another launcher at work on the card game/mc0 of an install, in a process of its own, until it lets go.
class CardHolder {
public:
    explicit CardHolder(const Path& install) : card_{install / "game/mc0"} {
        const LaunchSpec spec{.program = testProgram("stand_in_card_holder"), .workingFolder = card_.parent_path()};
        std::string error;
        if (!spec.start(process_, error)) throw std::runtime_error{error};
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (lockCard(card_, 0ms).held()) {
            if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error{"the holder never took the lock"};
            std::this_thread::sleep_for(10ms);
        }
    }
    CardHolder(const CardHolder&) = delete;
    CardHolder& operator=(const CardHolder&) = delete;
    ~CardHolder() { letGo(); }

    void letGo() {
        if (gone_) return;
        gone_ = true;
        process_.kill();
        int exitCode = 0;
        while (!process_.pollExit(exitCode)) std::this_thread::sleep_for(5ms);
    }

private:
    Path card_;
    ChildProcess process_;
    bool gone_ = false;
};

std::string shown(UiDriver& launcher) {
    std::string text = launcher.frame().text();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// A click that does not wait for what it starts, as the user's does not.
void clickAndGoOn(UiDriver& launcher, std::string_view id) {
    launcher.clickAt(ui::centreOf(launcher.frame().widget(id).rect));
}

// The first save of a new settings file is a write of its own, which the frames that this test times do not make.
UiDriver& withSettingsSaved(UiDriver& launcher) {
    launcher.wait(0.5);
    return launcher.settle();
}

// Draws frames until the work is done, and gives the file steps that they took.
std::vector<std::string> fileStepsInFramesWhileItWorks(UiDriver& launcher) {
    while (backgroundTasksRunning() > 0) {
        std::this_thread::sleep_for(5ms);
        launcher.frame();
    }
    return launcher.takeFileStepsInFrames();
}

UiDriver& waitToShow(UiDriver& launcher, std::string_view text) {
    return launcher.waitUntil([&] { return shown(launcher).find(text) != std::string::npos; });
}

struct CardOperation {
    const char* name;
    std::function<void(UiDriver&)> prepare;  // up to the click that starts it
    const char* button;
    std::string_view heldPart;                  // of the files whose renames a hold refuses
    std::function<void(UiDriver&)> expectDone;  // as it ends without any wait
};

const CardOperation kOperations[]{
    {"a Garage change",
     [](UiDriver& launcher) {
         launcher.open(Page::Saves).click("open-save-1").click("save-rename").type("a").click("rename-go");
     },
     "change-go", "BAKVRA-40215GAMEDATA",
     [](UiDriver& launcher) {
         EXPECT_EQ(launcher->modal, Modal::GarageChangeResult);
         EXPECT_THAT(launcher->statusText, StartsWith("Done: your name in ZRV is now \"Robina\"."));
         EXPECT_EQ(launcher->savesPage.opened.view.saveName, "Robina");
     }},
    {"a backup", [](UiDriver& launcher) { launcher.open(Page::Saves); }, "backup-1", "ZRV-mc0",
     [](UiDriver& launcher) {
         EXPECT_EQ(launcher->modal, Modal::None);
         EXPECT_THAT(launcher->statusText, StartsWith("Backed up slot 1 to ZRV-mc0-"));
         EXPECT_EQ(launcher.settle()->cardScan.backups.size(), 1u) << "once the scan that follows it is in";
     }},
    {"a restore",
     [](UiDriver& launcher) {
         launcher.open(Page::Saves).click("backup-1");
         putFile(launcher.install / "game/mc0/LATER/data", "played on");
         launcher.click("restore-0");
     },
     "restore-go", "mc0",
     [](UiDriver& launcher) {
         EXPECT_EQ(launcher->modal, Modal::None);
         EXPECT_THAT(launcher->statusText, StartsWith("Backed up the card as it was to "));
         EXPECT_FALSE(isPresent(launcher.install / "game/mc0/LATER")) << "the card is the backup's";
         EXPECT_EQ(launcher.settle()->cardScan.backups.size(), 2u) << "once the scan that follows it is in";
     }},
};

TEST(CardWork, WaitsForAnotherLaunchersLockOffTheFrameAndEndsAsWithoutIt) {
    for (const CardOperation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        UiDriver launcher{sampleInstall()};
        operation.prepare(withSettingsSaved(launcher));
        CardHolder holder{launcher.install.path()};
        launcher.takeFileStepsInFrames();

        clickAndGoOn(launcher, operation.button);
        ASSERT_THAT(launcher.takeFileStepsInFrames(), IsEmpty()) << "the click waited for the card";
        waitToShow(launcher, kLockWait);
        EXPECT_THAT(shown(launcher), HasSubstr("0 s of at most 3 s"));
        EXPECT_THAT(shown(launcher.wait(2.0)), HasSubstr("2 s of at most 3 s"));

        holder.letGo();
        EXPECT_THAT(fileStepsInFramesWhileItWorks(launcher), IsEmpty());
        operation.expectDone(launcher.settle());
    }
}

TEST(CardWork, WaitsForAnotherProgramsHoldOffTheFrameAndEndsAsWithoutIt) {
    for (const CardOperation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        UiDriver launcher{sampleInstall()};
        operation.prepare(withSettingsSaved(launcher));
        launcher.clock.letRun();  // a hold is waited out by the program's clock
        launcher.takeFileStepsInFrames();

        const ScopedFileGate held = holdFiles(1500ms, operation.heldPart);
        clickAndGoOn(launcher, operation.button);
        ASSERT_THAT(launcher.takeFileStepsInFrames(), IsEmpty()) << "the click waited out the hold";
        waitToShow(launcher, " open: waiting for it to let go ...");
        EXPECT_THAT(shown(launcher), AllOf(HasSubstr("Another program has "), HasSubstr(" of at most 2 s")));

        EXPECT_THAT(fileStepsInFramesWhileItWorks(launcher), IsEmpty());
        operation.expectDone(launcher.settle());
    }
}

// The change waits for the look at an earlier one, which waits for the note's lock.
class CutOffChange : public testing::Test {
protected:
    CutOffChange() {
        const Path save = launcher.install / "game/mc0" / "BAKVRA-40215GAMEDATA";
        putFile(note, "title=Wash?\r\nbackup=ZRV-mc0-2026-10-08_0315-06-before-edit.zip\r\nslot=1\r\nsave=" +
                          pathToUtf8(save) + "\r\nbefore=one\r\nafter=another\r\n");
        launcher.restart();
    }

    UiDriver launcher{sampleInstall()};
    const Path backups = launcher.install / "backups";
    const Path note = pendingGarageChangePath(backups);
};

TEST_F(CutOffChange, TheBannersLookWaitsForTheNoteOffTheFrame) {
    ASSERT_EQ(launcher->modal, Modal::GarageCutOff) << "without a wait, at start";
    withSettingsSaved(launcher.click("cut-off-later")).open(Page::Saves);
    FileLock otherLaunchers = lockPendingGarageChange(backups, 0ms);
    ASSERT_TRUE(otherLaunchers.held());
    launcher.takeFileStepsInFrames();

    clickAndGoOn(launcher, "cut-off-show");
    ASSERT_THAT(launcher.takeFileStepsInFrames(), IsEmpty());
    waitToShow(launcher, kLockWait);
    EXPECT_THAT(shown(launcher.wait(1.0)),
                AllOf(HasSubstr("Looking at the Garage change that was cut off"), HasSubstr("1 s of at most 3 s")));

    otherLaunchers.release();
    EXPECT_THAT(fileStepsInFramesWhileItWorks(launcher), IsEmpty());
    EXPECT_EQ(launcher.settle()->modal, Modal::GarageCutOff);
}

// As when the settings name another game program, or a build has made one.
TEST_F(CutOffChange, TheProgramsRefreshLooksUnseenAndOffTheFrame) {
    launcher.click("cut-off-later");
    FileLock otherLaunchers = lockPendingGarageChange(backups, 0ms);
    EXPECT_THAT(fileStepsOnThisThread([&] { launcher->refreshProgram(); }), IsEmpty());
    EXPECT_THAT(shown(launcher.wait(1.0)), Not(HasSubstr("Looking at")));

    // Held to the end, the note is another launcher's, as it was when the look waited in the frame.
    launcher.settle();
    EXPECT_EQ(launcher->modal, Modal::None);
    EXPECT_EQ(launcher->statusText, "Garage: another launcher is making a Garage change right now, so the note of an "
                                    "earlier change is looked at once it has finished");
    EXPECT_TRUE(isPresent(note));
}

// The same refresh settles what a restore that was cut off left, also off the frame, on a share that answers slowly.
TEST(CardWork, TheProgramsRefreshSettlesACutOffRestoreOffTheFrame) {
    UiDriver launcher{sampleInstall()};
    const Path note = putFile(cardRestoreNotePath(launcher.install / "backups", 1), "not a note\r\n");
    {
        const ScopedFileGate slow =
            slowSteps({FileStep::Read, FileStep::List, FileStep::Inspect}, 200ms, "restore-pending");
        launcher.takeFileStepsInFrames();
        EXPECT_THAT(fileStepsOnThisThread([&] { launcher->refreshProgram(); }), IsEmpty());
        EXPECT_THAT(fileStepsInFramesWhileItWorks(launcher), IsEmpty());
    }
    EXPECT_EQ(launcher.settle()->statusText,
              "The note " + pathToUtf8(note) +
                  " of a Restore that was cut off does not say where the card went; nothing was moved.");
    EXPECT_EQ(launcher->modal, Modal::None);
}

// A card on a share that answers slowly: each read of the save's files takes 200 ms. A Garage service's plan, its
// commit, a backup and a restore read the card beside the frames, and the frame that shows their end shows the save as
// they left it, just as without the delay.
struct SlowCardStep {
    const char* name;
    std::function<void(UiDriver&)> prepare;  // up to the click, with the card as quick as ever
    const char* button;
    std::function<bool(UiDriver&)> ended;       // once what the click started shows
    std::function<void(UiDriver&)> expectDone;  // then, in that very frame
};

std::string garageService(GarageChangeKind kind) { return format("garage-service-%d", kind); }

bool oilChangeDue(const UiDriver& launcher) { return launcher->garageView.findCar(kSampleDirtySlot)->oilChangeDue; }

void askForAnOilChange(UiDriver& launcher) {
    launcher.open(Page::Garage).click(format("garage-slot-%d", kSampleDirtySlot));
    launcher.click(garageService(GarageChangeKind::OilChange));
}

const SlowCardStep kSlowCardSteps[]{
    {"a Garage service",
     [](UiDriver& launcher) { launcher.open(Page::Garage).click(format("garage-slot-%d", kSampleDirtySlot)); },
     "garage-service-0", [](UiDriver& launcher) { return launcher.has("change-go"); },
     [](UiDriver& launcher) {
         EXPECT_THAT(shown(launcher), HasSubstr("Change the oil of your Hoshimi Kaze Roadster '97?"));
         EXPECT_TRUE(launcher.widget("change-go").enabled);
     }},
    {"its Confirm", askForAnOilChange, "change-go",
     [](UiDriver& launcher) { return launcher->modal == Modal::GarageChangeResult; },
     [](UiDriver& launcher) {
         EXPECT_THAT(launcher->statusText, StartsWith("Done: the oil of your Hoshimi Kaze Roadster '97 is changed"));
         EXPECT_FALSE(oilChangeDue(launcher)) << "the Garage shows the save that the change wrote";
     }},
    {"a backup", [](UiDriver& launcher) { launcher.open(Page::Saves); }, "backup-1",
     [](UiDriver& launcher) { return launcher->statusText.starts_with("Backed up"); },
     [](UiDriver& launcher) { EXPECT_THAT(launcher->statusText, StartsWith("Backed up slot 1 to ZRV-mc0-")); }},
    {"a restore",
     [](UiDriver& launcher) {
         askForAnOilChange(launcher);
         launcher.click("change-go").click("change-ok").open(Page::Saves).click("restore-0");
         ASSERT_FALSE(oilChangeDue(launcher));
     },
     "restore-go", [](UiDriver& launcher) { return launcher->statusText.starts_with("Backed up the card as it was"); },
     [](UiDriver& launcher) {
         EXPECT_EQ(launcher->modal, Modal::None);
         EXPECT_TRUE(oilChangeDue(launcher)) << "the Garage shows the save that the restore put back";
     }},
};

TEST(CardWork, NoFrameReadsACardThatAnswersSlowlyAndEachStepEndsAsWithoutTheDelay) {
    for (const SlowCardStep& step : kSlowCardSteps) {
        for (const bool slow : {false, true}) {
            SCOPED_TRACE(std::string{step.name} + (slow ? ", slowed" : ", as quick as ever"));
            UiDriver launcher{sampleInstall()};
            step.prepare(withSettingsSaved(launcher));
            launcher.takeFileStepsInFrames();
            {
                const ScopedFileGate slowed = slowSteps({FileStep::Read}, slow ? 200ms : 0ms, "GAMEDATA");
                clickAndGoOn(launcher, step.button);
                while (!step.ended(launcher)) {
                    std::this_thread::sleep_for(5ms);
                    launcher.frame();
                }
                EXPECT_THAT(launcher.takeFileStepsInFrames(), IsEmpty());
                step.expectDone(launcher);
            }
            launcher.settle();
        }
    }
}

// Work on the card may have the save half-way, and changes it: the plan waits for it to end, and meanwhile the dialog
// says that it works the change out, and offers nothing to confirm.
TEST(CardWork, AChangeIsWorkedOutOnceTheWorkOnTheCardHasEnded) {
    UiDriver launcher{sampleInstall()};
    withSettingsSaved(launcher).open(Page::Garage).click(format("garage-slot-%d", kSampleDirtySlot));
    std::promise<void> letGo;
    launcher->startCardJob(
        {.kind = CardJobKind::NoteCheck, .shown = false, .work = [ended = letGo.get_future().share()] {
             ended.wait();
             return CardJobResult{};
         }});

    clickAndGoOn(launcher, garageService(GarageChangeKind::OilChange));
    launcher.wait(1.0);
    EXPECT_THAT(shown(launcher), AllOf(HasSubstr("Working out the change ..."), Not(HasSubstr("Change the oil of"))));
    EXPECT_FALSE(launcher.has("change-go"));
    launcher->confirmGarageChange();
    EXPECT_FALSE(launcher->cardWork.next.has_value()) << "a change confirmed before its plan";

    letGo.set_value();
    EXPECT_THAT(shown(launcher.settle()), HasSubstr("Change the oil of your Hoshimi Kaze Roadster '97?"));
    EXPECT_TRUE(launcher.widget("change-go").enabled);
}

// The frame loop's answer may be two seconds old: the change asks the machine itself, just before its commit.
TEST(CardWork, AChangeAsksWhetherZrvRunsJustBeforeItsCommit) {
    struct Case {
        const char* what;
        std::vector<Path> programs;
        bool listComplete;
        const char* says;
        bool otherGameRunning;
    };
    const Case cases[]{
        {"ZRV started by hand",
         {"ZRV.exe"},
         true,
         "Close ZRV first: the launcher changes a save only while ZRV is closed",
         true},
        {"no list of the programs",
         {},
         false,
         "The launcher could not check whether ZRV is running, so nothing was changed. Try again.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDriver launcher{sampleInstall()};
        askForAnOilChange(withSettingsSaved(launcher));
        launcher.machine.runningPrograms = c.programs;
        launcher.machine.processListComplete = c.listComplete;
        launcher->confirmGarageChange();
        launcher.settle();
        EXPECT_EQ(launcher->modal, Modal::GarageChangeResult);
        EXPECT_THAT(launcher->statusText, HasSubstr(c.says));
        EXPECT_EQ(launcher->otherGameRunning, c.otherGameRunning);
        EXPECT_TRUE(oilChangeDue(launcher));
    }
}

// Where work on a card writes: the install's own folder, and all that its game folder and backups folder hold.
// Anywhere in the install: the launcher's files, the cards and the backups, the Race Lab's, the sound packs'.
std::vector<Path> filesWhereTheLauncherWrites(const Path& install) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(install)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// What a write leaves before it renames: the new file, or the draft of a job's note.
bool isTemporary(const Path& file) {
    const std::string name = pathToUtf8(file.filename());
    return name.ends_with(".tmp") || name.ends_with(".new");
}

std::vector<std::string> temporaryFiles(const Path& install) {
    std::vector<std::string> names;
    for (const Path& file : filesWhereTheLauncherWrites(install)) {
        if (isTemporary(file)) names.push_back(pathToUtf8(file));
    }
    return names;
}

// The test's own process cannot die at a step, so what it left is named as a launcher that died would have named it:
// with the number of a process that no longer runs.
void leftByALauncherThatDied(const Path& install) {
    const std::string ours = format(".%u-", currentProcessId());
    for (const Path& file : filesWhereTheLauncherWrites(install)) {
        const std::string name = pathToUtf8(file.filename());
        const std::size_t at = name.rfind(ours);
        if (!isTemporary(file) || at == std::string::npos) continue;
        std::filesystem::rename(
            file, file.parent_path() / utf8ToPath(name.substr(0, at) + ".4000000000-" + name.substr(at + ours.size())));
    }
}

struct CutOffWork {
    const char* name;
    std::function<void(UiDriver&)> prepare;  // what comes before the work that is cut off
    std::function<void(UiDriver&)> work;     // on this thread, as the work on a card does on its own
};

CardPlaces placesOf(UiDriver& launcher) { return launcher->currentCardPlaces(); }

void restoreTheFirstBackup(UiDriver& launcher, int slot) {
    const CardPlaces places = placesOf(launcher);
    const CardSlot& card = places.slot(slot);
    const Path backup = launcher->cardScan.backups.at(0).path;
    std::string message;
    std::string error;
    if (card.usesCardFile) {
        restoreCardImage(backup, card.cardFile, slot, places.backupsFolder, message, error);
    } else {
        restoreCardFolder(backup, card.folder, slot, places.backupsFolder, "1.5.0", message, error);
    }
}

void nothing(UiDriver&) {}
Path layoutsOf(UiDriver& launcher) { return telemetryLayoutPath(launcher->install.settingsPath); }
Path driversOf(UiDriver& launcher) { return raceLabDriversPath(launcher.install.path()); }

const CutOffWork kCutOffWork[]{
    {"a restore of the folder card",
     [](UiDriver& launcher) {
         launcher->backupCard(1);
         putFile(launcher.install / "game/mc0/LATER/data", "played on");
     },
     [](UiDriver& launcher) { restoreTheFirstBackup(launcher, 1); }},
    {"a Garage change", askForAnOilChange, [](UiDriver& launcher) { launcher->commitGarageChange(0); }},
    {"a restore of the card file",
     [](UiDriver& launcher) {
         launcher->settings.card2 = {true, std::string{kSampleCardFile}};
         launcher->markSettingsChanged();
         withSettingsSaved(launcher)->backupCard(2);
     },
     [](UiDriver& launcher) { restoreTheFirstBackup(launcher, 2); }},
    // The launcher's other writes, one in each folder where it writes.
    {"a save of the settings", nothing,
     [](UiDriver& launcher) {
         saveSettingsFile(launcher->install.settingsPath, launcher->settings, "1.5.0", /*keepOld=*/true);
     }},
    {"a save of the telemetry layouts", [](UiDriver& launcher) { putFile(layoutsOf(launcher), "{}"); },
     [](UiDriver& launcher) { replaceFile(layoutsOf(launcher), "{\"bg\": \"black\"}"); }},
    {"a save of the drivers", [](UiDriver& launcher) { putFile(driversOf(launcher), "{}"); },
     [](UiDriver& launcher) { replaceFile(driversOf(launcher), "{\"drivers\": []}"); }},
    {"a Send to ZRV", nothing,
     [](UiDriver& launcher) {
         writeRaceLabSend({.file = raceLabAiLinesPath(launcher.install.path()), .text = "1 Ann\r\n"});
     }},
    {"a save of the sound packs' map of cars", nothing,
     [](UiDriver& launcher) {
         std::string error;
         writeFileAtomic(utf8ToPath(launcher->settings.soundPackMapPath), "all v8\r\n", error);
     }},
    {"a claim of a sound pack's job", nothing,
     [](UiDriver& launcher) {
         claimJobRecord(soundPackJobRecordPath(pathToUtf8(launcher->soundPacksFolder() / "v8")),
                        recordOfThisLauncher());
     }},
    {"a note of the build kit's job", nothing,
     [](UiDriver& launcher) { writeJobRecord(buildJobRecordPath(launcher.install.path()), recordOfThisLauncher()); }},
    {"a save of a cheat card", nothing,
     [](UiDriver& launcher) {
         const ui::OwnedImage card = ui::OwnedImage::fromRgba(Bytes(4 * 4 * 4, 0xff), 4, 4);
         writePng(card, cheatCardFolderIn(launcher->photosFolder()) / "ZRV cheat card - Win a race.png");
     }},
};

void copyFolder(const Path& from, const Path& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// A launcher that dies at any step of a restore, a Garage change or a save of another of its files leaves what it wrote
// first; the next start removes all of it, wherever it lies in the install.
TEST(CardWork, TheNextStartRemovesWhatWorkOnACardThatWasCutOffLeft) {
    for (const CutOffWork& work : kCutOffWork) {
        UiDriver launcher{sampleInstall()};
        work.prepare(withSettingsSaved(launcher));
        launcher.settle();
        const TempFolder before;
        createFolders(launcher->backupsFolder());
        for (const char* folder : {"game", "backups"}) copyFolder(launcher.install / folder, before / folder);
        int leftSome = 0;
        for (FaultSweep sweep{FaultKind::StopDead, distinctSteps(FaultKind::StopDead)}; sweep.next();) {
            for (const char* folder : {"game", "backups"}) copyFolder(before / folder, launcher.install / folder);
            sweep.run(launcher.install.path(), [&] { work.work(launcher); });
            SCOPED_TRACE(std::string{work.name} + ", " + sweep.where());
            leftSome += temporaryFiles(launcher.install.path()).empty() ? 0 : 1;

            // What every start does once it knows the game program.
            leftByALauncherThatDied(launcher.install.path());
            launcher->settleCutOffWork();
            launcher.settle();
            EXPECT_THAT(temporaryFiles(launcher.install.path()), testing::IsEmpty());
        }
        EXPECT_GT(leftSome, 0) << work.name << ": the sweep cut off a write";
    }
}

TEST(CardWork, ClosingAndPlayWaitForAChangeThatWaits) {
    UiDriver launcher{sampleInstall()};
    kOperations[0].prepare(withSettingsSaved(launcher));
    CardHolder holder{launcher.install.path()};
    launcher.takeFileStepsInFrames();
    clickAndGoOn(launcher, "change-go");
    ASSERT_THAT(launcher.takeFileStepsInFrames(), IsEmpty());
    waitToShow(launcher, kLockWait);

    launcher->startGame();
    EXPECT_EQ(launcher->statusText,
              "The launcher is working on a memory card: wait until it has finished, then press Play.");
    EXPECT_FALSE(launcher->gameRunning);

    EXPECT_FALSE(launcher->mayClose());
    EXPECT_THAT(shown(launcher),
                HasSubstr("The launcher closes once this has finished: it never cuts off its work on a memory card."));
    EXPECT_TRUE(launcher->cardWork.closeAsked);

    holder.letGo();
    launcher.settle();
    kOperations[0].expectDone(launcher);
    EXPECT_TRUE(launcher->mayClose());
}

}  // namespace
}  // namespace zrvtest
