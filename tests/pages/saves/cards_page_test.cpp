/*
 * Drives the launcher's Saves page from the outside and checks the text, widgets, status line and
 * settings file that come of it. A test acts by widget id or by changing files in the sample
 * install, then lets time pass or settles, so that work running beside the frames has landed
 * before the page is read. Where text is wrapped on screen, line breaks are turned into spaces
 * before matching. Failures are brought about by file gates, odd files in the way of real ones, or
 * a load held back by a promise.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <future>

#include "platform/file_changes.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// googletest builds a new fixture for each test, so changes to the card, backups or settings do
// not reach the next one. The constructor body runs after the members are set up, so the launcher
// is ready when the page is opened.
class SavesPage : public testing::Test {
protected:
    SavesPage() { launcher.open(Page::Saves); }

    // Once the scan that the last step asked for has come in.
    std::string shown() { return launcher.settle().text(); }
    // Settles first, because whether a button is enabled can depend on what the scan found.
    bool enabled(std::string_view id) { return launcher.settle().widget(id).enabled; }

    // Must stay declared above the two paths: members are initialised in this order, and both
    // paths are built from launcher.install.
    UiDriver launcher{sampleInstall()};
    const Path card = launcher.install / "game/mc0";
    const Path cardFile = launcher.install / "game" / kSampleCardFile;
};

TEST_F(SavesPage, ListsWhatTheCardsAndThePhotoFolderHold) {
    EXPECT_THAT(shown(), AllOf(HasSubstr("Folder card · 1.5 MB of 8 MB · 8 files"),
                               HasSubstr("BAKVRA-40215GAMEDATA · 1.5 MB · changed "),
                               HasSubstr("Also on this card: Last Season Career (ZRV reads it), Paper Kites"),
                               HasSubstr("No card in this slot"), HasSubstr("No backups yet"),
                               HasSubstr("3 photos · 117 KB · newest IMG0003.JPG")));
    // Slot 2 holds no card, so there is nothing to back up or open. The expectation fails if
    // either button is enabled.
    EXPECT_FALSE(enabled("backup-2") || enabled("open-save-2"));

    // No click follows the removal: the open page has to notice by itself, within the six seconds,
    // that the folder is gone.
    std::filesystem::remove_all(card);
    launcher.wait(6);
    EXPECT_THAT(shown(), HasSubstr("Folder card · made at ZRV's first save"));
}

// A card whose folder another program holds open cannot be listed: what it holds is not known, which is neither an
// empty card nor one without a save. A failed Restore of it stays in the footer while the first save of the settings
// lands.
TEST_F(SavesPage, ACardThatAnotherProgramHoldsIsShownAsHeldAndItsRestoresFailureStays) {
    launcher.click("backup-1").settle();
    // Without a settings file at the restart, the save provoked further down is the first one, the
    // case in which the launcher would put a message of its own in the status line.
    std::filesystem::remove(launcher->install.settingsPath);
    launcher.restart().open(Page::Saves);
    {
        // Only listing this one folder fails. Other steps and paths get an empty error code and go
        // on as usual. The gate lasts until the end of the block, after which the page must
        // recover without a restart.
        const ScopedFileGate held{[&](FileStep step, const Path& path) {
            return step == FileStep::List && path == card ? kHeld : std::error_code{};
        }};
        launcher.wait(6);
        EXPECT_THAT(
            shown(),
            AllOf(HasSubstr("Folder card · what it holds cannot be told: another program has it open."),
                  HasSubstr("Whether it holds a ZRV save cannot be told yet"),
                  HasSubstr("once the other program has let go of the card"), Not(HasSubstr("Folder card · empty")),
                  Not(HasSubstr("Your game shows here once ZRV has saved it"))));

        launcher.click("restore-0").click("restore-go").settle();
        // Copied, not referenced: the comparison below needs the words as they were before the
        // settings were saved.
        const std::string failure = launcher->statusText;
        EXPECT_THAT(failure, AllOf(HasSubstr("Restore failed: nothing was changed: "),
                                   HasSubstr("mc0: another program has it open")));
        launcher->markSettingsChanged();
        launcher.wait(0.5).settle().wait(1).settle();
        // Proves that the settings were really written. Without it, an unchanged status line could
        // just mean that no save had taken place.
        ASSERT_TRUE(isFile(launcher->install.settingsPath));
        EXPECT_EQ(launcher->statusText, failure);
    }
    launcher.wait(6);
    EXPECT_THAT(shown(), AllOf(HasSubstr("Folder card · 1.5 MB of 8 MB"), Not(HasSubstr("cannot be told"))));
}

TEST_F(SavesPage, ARestoreBringsBackTheCardAndEveryViewOfIt) {
    const FolderSnapshot before = snapshotOf(card);
    // The backup has to be finished before the card is overwritten, or it could pick up the new
    // save instead of the one to be brought back.
    launcher.click("backup-1").settle();
    sampleSave().credits(7).writeToCard(card);
    launcher.click("save-details");
    // The line break ends the number, so that an amount such as 7,000 does not match as well.
    EXPECT_THAT(shown(), HasSubstr("Cr. 7\n"));

    launcher.click("saves-back").click("restore-0").click("restore-go").settle();
    EXPECT_TRUE(snapshotOf(card) == before);
    EXPECT_EQ(launcher->garageView.credits, 186'450u);
    // The restore itself backs up the card it replaces, and that backup shows up in the list under
    // its own label.
    EXPECT_THAT(shown(), HasSubstr("Slot 1 · folder card · before a restore"));
}

TEST_F(SavesPage, TheLastOfSixtyBackupsIsRestoredAndItsWholeMessageCanBeRead) {
    launcher.wait(0.5);  // the first save of a new settings file tells of itself in the status line too
    launcher.click("backup-1").settle();
    const Path made = launcher->cardScan.backups.at(0).path;
    // Makes 59 copies, 60 backups with the first. Month and day come from the quotient and
    // remainder by 28, so names never repeat and the dates exist in any month: day 1 gives
    // 2025-01-02, day 28 gives 2025-02-01 and day 59 gives 2025-03-04.
    for (int day = 1; day < 60; ++day) {
        std::filesystem::copy_file(
            made, made.parent_path() / format("ZRV-mc0-2025-%02d-%02d_1200-00.zip", day / 28 + 1, day % 28 + 1));
    }
    launcher.open(Page::Play).open(Page::Saves);
    ASSERT_EQ(launcher->cardScan.backups.size(), 60u);
    // Rows outside the visible part of the list have no widgets, so the last button is there only
    // after scrolling.
    EXPECT_FALSE(launcher.has("restore-59"));

    const Rectangle list = launcher->ui.scrollStates.at("backups-list").view;
    launcher.wheel(ui::centreOf(list), -100);
    const Rectangle last = launcher.widget("restore-59").rect;
    // Checks the top and the bottom edge of the button, so a row that is cut off at the end of the
    // list fails.
    EXPECT_TRUE(ui::contains(list, {last.x, last.y}) && ui::contains(list, {last.x, ui::bottomOf(last)}));
    // Clicks at a position rather than by id, so the button must really take the pointer where it
    // is drawn.
    launcher.clickAt(ui::centreOf(last)).click("restore-go").settle();

    // The footer's line takes its whole width, and resting the pointer on it shows the message whole all the same.
    const std::string message = launcher->statusText;
    ASSERT_THAT(message, HasSubstr("The previous card folder is kept in backups\\replaced\\"));
    launcher.hover({ui::kDesignWidth / 2 - 200, launcher->ui.logicalHeight - 25});
    std::string whole = shown();
    // The full message is wrapped over several lines. With the breaks turned into spaces it can be
    // compared with the status line in one piece.
    std::ranges::replace(whole, '\n', ' ');
    EXPECT_THAT(whole, HasSubstr(message));
}

TEST_F(SavesPage, ASlotTakesACardFileAndRemembersItWhileOnTheFolderCard) {
    launcher.click("backup-1").settle().choose("card-kind-1", "Card file");  // the dialog is cancelled
    EXPECT_FALSE(launcher->settings.card1.usesFile);

    // One answer for the next file dialog. The choice above had none, which counts as cancelled
    // and left the slot on the folder card.
    launcher.machine.dialogAnswers = {cardFile};
    launcher.choose("card-kind-1", "Card file").wait(0.5);
    EXPECT_THAT(shown(), HasSubstr(" KB free of 8,000"));
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRV_MC0=" + pathToUtf8(cardFile)));

    launcher.click("restore-0");
    // A backup of the other kind of card is refused before the question whether to restore is put,
    // so no dialog opens.
    EXPECT_EQ(launcher->modal, Modal::None);
    EXPECT_EQ(launcher->statusText, "That backup is a folder card: set slot 1 to the folder card first.");

    launcher.choose("card-kind-1", "Folder card").choose("card-kind-1", "Card file");
    EXPECT_EQ(launcher->cardFilePath(1), cardFile);
    // The two dialogs are the cancelled one and the answered one. Going back to the card file
    // reuses the remembered path and asks nothing.
    EXPECT_EQ(launcher.machine.dialogs.size(), 2u);

    launcher.machine.dialogAnswers = {putFile(launcher.install / "short.ps2", "no card")};
    // The scan of the card that was shown may end first; the one of the new card is asked for meanwhile.
    launcher.click("card-browse-1").settle();
    EXPECT_THAT(shown(), HasSubstr("Not usable: "));
    EXPECT_FALSE(enabled("backup-1"));
}

TEST_F(SavesPage, ABackupThatNamesNoSlotAsksForOne) {
    // Slot 7 does not exist here, so the name does not say where the backup belongs, and the row
    // offers a button per slot instead.
    copyFile(cardFile, launcher.install / "backups/ZRV-mc7-old.ps2");
    launcher.machine.dialogAnswers = {cardFile};
    // Slot 2 is set to a card file first, since a backup is only restored to a slot of its own
    // kind.
    launcher.choose("card-kind-2", "Card file").settle().click("restore-0-slot-2");
    EXPECT_THAT(shown(), HasSubstr("Restore memory card slot 2?"));
}

TEST_F(SavesPage, ThePhotoFolderCanBeOpenedMovedAndSwitchedOff) {
    launcher.click("photos-open");
    // The test machine records what would have been opened.
    EXPECT_THAT(launcher.machine.opened, ElementsAre(launcher.install / "game/usb0/ZRV"));

    // Answers the dialog of the change button. The wait after the two clicks gives the settings
    // time to reach the file, which is read below.
    launcher.machine.dialogAnswers = {launcher.install / "pictures"};
    launcher.click("photos-change").click("photos-usb").wait(0.5);
    EXPECT_THAT(shown(), HasSubstr("No photos yet"));
    EXPECT_THAT(launcher.settingsFile(),
                AllOf(HasSubstr("ZRV_USB=0"), HasSubstr("ZRV_USB_ROOT=" + pathToUtf8(launcher.install / "pictures"))));

    launcher.click("photos-default");
    EXPECT_THAT(shown(), HasSubstr("3 photos"));
}

TEST_F(SavesPage, ANoteThatCannotBeReadIsToldAboveTheBackupsUntilItIsRemoved) {
    // Reads the text without settling. It waits for the look at the note to end, then joins
    // wrapped lines so that whole sentences can be matched.
    const auto told = [&] {
        launcher.wait(2).waitUntil([&] { return !launcher->lookingAtPendingChange(); });  // the note's look
        std::string text = launcher.text();
        std::ranges::replace(text, '\n', ' ');
        return text;
    };
    const Path note = putFile(pendingGarageChangePath(launcher.install / "backups"), "title=Wash?\r\n");
    // Only reading the note fails. It can still be found and removed, so the launcher knows that
    // there is a note but not what it says.
    const auto gate = failSteps({FileStep::Read}, "garage-change-pending.txt");
    const std::string removeIt =
        "check your save on the Saves page, and then remove the note " + pathToUtf8(note) + ".";
    const std::string noBackup =
        "To go on, " + removeIt + " (No backup made before a Garage change is there to restore.)";
    EXPECT_THAT(told(), AllOf(HasSubstr("The note of an earlier Garage change cannot be read. " + noBackup),
                              HasSubstr("No backups yet")));

    // A backup of the card as it is now cannot take that change back.
    launcher.click("backup-1").settle();
    EXPECT_THAT(told(), AllOf(HasSubstr(noBackup), HasSubstr("Slot 1 · folder card")));
    // The content is no archive: it is the name, marking a backup made before an edit, that
    // changes the advice from removing the note to restoring.
    putFile(launcher.install / "backups/ZRV-mc0-2026-10-08_0315-07-before-edit.zip", "zip");
    launcher.wait(5).settle();  // the scan of the open page
    EXPECT_THAT(told(),
                HasSubstr("To go on, restore the backup made before that change (Saves > Restore) or " + removeIt));

    removeFile(note);
    EXPECT_THAT(told(), AllOf(Not(HasSubstr("cannot be read")), HasSubstr("before a change")));
}

// Goes through three states of the pack: usable, unreadable and absent. A restart follows each
// change, so each message comes from a launcher that met the file in that state when it started.
TEST_F(SavesPage, WarnsOfTheExtraCarOnlyWithoutItsPack) {
    EXPECT_THAT(shown(), HasSubstr("keep the pack"));
    putFile(launcher->extraCarsPackPath(), "not a pack");
    launcher.restart().open(Page::Saves);
    EXPECT_THAT(shown(), HasSubstr("the pack cannot be read: do not play without it."));
    std::filesystem::remove(launcher->extraCarsPackPath());
    launcher.restart().open(Page::Saves);
    EXPECT_THAT(shown(), HasSubstr("the pack is not in use"));
}

// Whether there is a note in it cannot be told, so there is no note to remove.
TEST_F(SavesPage, ABackupsFolderThatCannotBeReadIsToldAsSuchUntilItCanBe) {
    const Path folder = launcher.install / "backups";
    const auto told = [&] {
        launcher.wait(2).waitUntil([&] { return !launcher->lookingAtPendingChange(); });  // the note's look
        std::string text = launcher.text();
        std::ranges::replace(text, '\n', ' ');
        return text;
    };
    if (kOnWindows) GTEST_SKIP() << "a link that leads back to itself";
    std::filesystem::remove_all(folder);
    // The link's target is its own name, taken relative to the folder it lies in, so following it
    // never ends and the system reports too many levels of links.
    std::filesystem::create_symlink(folder.filename(), folder);
    // Taken from the standard library, because the wording of the error differs between systems.
    const std::string reason = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
    EXPECT_THAT(told(),
                AllOf(HasSubstr(format("The backups folder cannot be read (%s): %s.", reason, pathToUtf8(folder))),
                      HasSubstr("To go on, give the launcher access to that folder again, or put a folder "
                                "that it can read in its place."),
                      Not(HasSubstr("note of an earlier")), Not(HasSubstr("remove that note")),
                      Not(HasSubstr("No backups yet"))));

    // Removes the link itself, and an empty folder takes its place: now it is known that there are
    // no backups, and the page may say so.
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
    EXPECT_THAT(told(), AllOf(Not(HasSubstr("cannot be read")), HasSubstr("No backups yet")));
}

TEST_F(SavesPage, AFileInThePlaceOfTheBackupsFolderIsToldAndNamedWhenABackupFails) {
    const Path folder = launcher.install / "backups";
    std::filesystem::remove_all(folder);
    putFile(folder, "not a folder");
    // The same reason must appear on the page before anything is tried and in the status line
    // after a backup has failed.
    const std::string problem = "a file named backups is in the way of the backups folder (" + pathToUtf8(folder) + ")";
    launcher.wait(6).settle();
    std::string text = shown();
    std::ranges::replace(text, '\n', ' ');
    EXPECT_THAT(text, AllOf(HasSubstr("No backup can be made"), HasSubstr(problem), Not(HasSubstr("No backups yet"))));

    launcher.click("backup-1").settle();
    EXPECT_EQ(launcher->statusText, "Backup failed: " + problem);
    std::filesystem::remove(folder);
    // Nothing is left at that path now, so this backup also shows that the folder is created when
    // it is missing.
    launcher.click("backup-1").settle();
    EXPECT_THAT(launcher->statusText, HasSubstr("Backed up slot 1 to ZRV-mc0-"));
}

TEST_F(SavesPage, AnOpenedSaveShowsItsCarsAndFollowsTheCard) {
    launcher.click("open-save-1");
    // The parts of a car are shown only once it is selected, so the turbo kit must not be there
    // yet.
    EXPECT_THAT(shown(), AllOf(HasSubstr("ZRV loads this save"), HasSubstr("Cr. 186,450"), HasSubstr("12 cars"),
                               Not(HasSubstr("Turbo kit 2"))));
    launcher.click(format("save-car-%d", kSampleDrivenSlot));
    EXPECT_THAT(shown(), AllOf(HasSubstr("Turbo kit 2"), HasSubstr("Final drive")));

    // A builder left at its defaults writes a save with 10,000 credits and no cars, so the car
    // selected above no longer exists.
    SaveBuilder{}.writeToCard(card);
    launcher.wait(1);  // the page looks at its save once a second
    EXPECT_THAT(shown(), AllOf(HasSubstr("Cr. 10,000"), HasSubstr("No cars yet")));
}

TEST_F(SavesPage, TheLastOfAThousandCarsIsInReach) {
    SaveBuilder builder;
    for (int slot = 0; slot < zrvsave::kGarageSlots; ++slot) builder.car({});
    builder.writeToCard(card);
    // Draws a frame with the list in it before its scroll position is set.
    launcher.click("open-save-1").frame();
    launcher->ui.setScroll(kOpenedCarsScroll, ui::kScrollToEnd);
    launcher.click("save-car-999");
    EXPECT_EQ(launcher->savesPage.opened.selectedCar, 999);
    // With the end of the list in view, a row only 19 places higher already has no widget, so the
    // thousand rows are not all laid out.
    EXPECT_FALSE(launcher.has("save-car-980"));
}

TEST_F(SavesPage, TheDetailsShowTheChosenCardTabByTab) {
    putSave(card, *readSaveFolder(launcher.install / kSampleCleanCopy / kZrvSaveFolder));
    launcher.click("save-details");
    EXPECT_THAT(shown(), AllOf(HasSubstr("Day 85"), HasSubstr("Game completion"), HasSubstr("12 of 34")));

    launcher.choose("progress-tabs", "ZR Mode").hover(ui::centreOf(launcher.widget("test-A-3").rect));
    EXPECT_THAT(shown(), HasSubstr("A gentle bend · Gold"));
    launcher->ui.setScroll("progress-zr", 560);
    EXPECT_THAT(shown(), AllOf(HasSubstr("Beginner Events"), HasSubstr("Weekend Trophy"), HasSubstr("3 of 3 won")));

    launcher.choose("progress-tabs", "Arcade");
    EXPECT_THAT(shown(), AllOf(HasSubstr("Lakeside Park"), HasSubstr("1:32.418"), HasSubstr("Proving Ground")));

    launcher.choose("garage-card", "Slot 2").wait(0.5).settle();  // the look at the other save, beside the frames
    EXPECT_THAT(shown(), HasSubstr("No ZRV save on memory card slot 2"));
    // The chosen card is kept in the settings, not just on the page.
    EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRVL_GARAGE_CARD=2"));
}

TEST_F(SavesPage, BothViewsSayWhatTheyLackAndWhy) {
    // Runs the same check on the opened save and on the details, starting from the Saves page both
    // times. The view's name is added to a failure to tell them apart.
    const auto expectInBothViews = [&](const testing::Matcher<std::string>& matcher) {
        for (const char* view : {"open-save-1", "save-details"}) {
            // By the sidebar's row, without waiting for what runs beside the frames: the disc's load is held here.
            // A frame takes the look at the save that the view's button started, which the click waited for.
            launcher.click(format("page-%d", Page::Saves)).click(view).frame();
            EXPECT_THAT(launcher.text(), matcher) << view;
        }
    };
    // Holds the load of the names for as long as the promise has no value. Settling before that
    // would wait for a load that cannot end.
    std::promise<NamesLoad> slowDisc;
    launcher->discData.names.reset();
    ASSERT_TRUE(launcher->discData.namesTask.running.start(
        [answer = slowDisc.get_future()](const std::stop_token&) mutable { return answer.get(); }));
    // What does not need the names, such as the credits, is shown already. A count of 0 of 34
    // would pass off something unknown as a result.
    expectInBothViews(AllOf(HasSubstr("Reading the names"), HasSubstr("Cr. 186,450"), Not(HasSubstr("0 of 34"))));

    // The load ends with a reason and no names, and from here on settling is possible again.
    slowDisc.set_value({.status = "a scratch"});
    launcher.settle();
    expectInBothViews(HasSubstr("without the disc image (a scratch)"));

    putSave(card, unsupportedSave());
    expectInBothViews(AllOf(HasSubstr("This save cannot be read"), Not(HasSubstr("will not load"))));
    // A save that cannot be read does not offer renaming.
    EXPECT_FALSE(launcher.has("save-rename"));
}

}  // namespace
}  // namespace zrvtest
