/*
 * Drives the launcher on a sample install and checks the dialogs that change a save: rename,
 * repair and the offer to undo a change that was cut off. The fixture takes a snapshot of the card
 * folder and opens the first save; the tests then click through the dialogs and compare the texts,
 * the modal and the card with what was there before. Failing writes come from a gate on the file
 * steps, and a note beside the backups carries an unfinished change over a restart. A test that
 * damages the save has to take the snapshot again before it compares.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/files.h"
#include "support/file_faults.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "support/ui/ui_driver.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ChangeDialogs : public testing::Test {
protected:
    // The body runs once the members below are set, so `before` shows the card as it was before
    // the page opened it.
    ChangeDialogs() { launcher.open(Page::Saves).click("open-save-1"); }

    // On one line, wherever the texts were wrapped.
    std::string shown() {
        // A new frame is drawn first, so the text follows state that a test has set directly as
        // well as clicks.
        std::string text = launcher.frame().text();
        std::ranges::replace(text, '\n', ' ');
        return text;
    }
    bool enabled(std::string_view id) { return launcher.frame().widget(id).enabled; }
    bool cardIsAsBefore() const { return snapshotOf(card) == before; }
    // Stops at the confirmation with nothing written yet. The letter is added to the old name, so
    // "Robin" becomes "Robina"; the caller confirms with "change-go".
    UiDriver& askToRename() { return launcher.click("save-rename").type("a").click("rename-go"); }

    // Leaves `before` as it was: a test that expects the damaged card back takes a new snapshot
    // after this call.
    void damageTheSave() {
        putSave(card, *readSaveFolder(launcher.install / kSampleDamagedCopy / kZrvSaveFolder));
        launcher.wait(1).settle();  // the page's look at its save, once a second beside the frames
    }

    // The repair writes two files. The card takes the first, and of the later writes those that `fails` spares.
    void repairWithFailingCard(const std::function<bool(const Path&)>& fails) {
        launcher.click("save-repair");
        bool written = false;
        const ScopedFileGate gate{[&](FileStep step, const Path& path) {
            // Other steps, and renames outside the save's own folder, such as those for the backup
            // or the note, pass untouched.
            if (step != FileStep::Rename || path.parent_path() != card / kZrvSaveFolder) return std::error_code{};
            // The exchange returns the old value, so the first rename sees false and succeeds
            // without `fails` being asked. From the second on it sees true and `fails` decides.
            // Renames that put the card back come through here too, so a `fails` that is true for
            // each path also stops the putting back.
            return std::exchange(written, true) && fails(path) ? kInjectedError : std::error_code{};
        }};
        launcher.click("change-go");
    }

    // Has to stay first: members are initialised in order of declaration, and those below read the
    // launcher's install folder.
    UiDriver launcher{sampleInstall()};
    const Path card = launcher.install / "game/mc0";
    const Path note = pendingGarageChangePath(launcher.install / "backups");
    FolderSnapshot before = snapshotOf(card);
};

TEST_F(ChangeDialogs, TheNameIsCheckedAsItIsTypedAndChangedOnlyWhenConfirmed) {
    launcher.click("save-rename");
    EXPECT_FALSE(enabled("rename-go")) << "the name is the old one";
    EXPECT_THAT(shown(), AllOf(HasSubstr("That is the name the save has already."), Not(HasSubstr("takes this name"))));
    // "Robin" and " Racer" make 5 + 6 = 11 letters, one over the limit, so Enter must leave the
    // dialog open. One Backspace gives "Robin Race" with exactly 10, which is accepted.
    launcher.type(" Racer").key(KEY_ENTER);
    EXPECT_THAT(shown(), HasSubstr("at most 10 letters; this name has 11."));
    EXPECT_EQ(launcher->modal, Modal::Rename);

    launcher.key(KEY_BACKSPACE).key(KEY_ENTER).settle();  // the change is worked out beside the frames
    EXPECT_THAT(shown(), HasSubstr("Change your name in ZRV to \"Robin Race\"?"));
    launcher.key(KEY_ESCAPE);
    EXPECT_TRUE(cardIsAsBefore());

    askToRename().click("change-go");
    EXPECT_THAT(shown(), HasSubstr("Done: your name in ZRV is now \"Robina\"."));
    EXPECT_EQ(launcher->savesPage.opened.view.saveName, "Robina");
    EXPECT_EQ(launcher->garageView.playerName, "Robina");

    // The change made a backup by itself, and restoring it must bring back the card exactly.
    launcher.click("change-ok").click("saves-back").click("restore-0").click("restore-go").settle();
    EXPECT_TRUE(cardIsAsBefore());
}

TEST_F(ChangeDialogs, AChangeGoesToTheOpenedSaveAndNotToTheGaragesCard) {
    // A second save in slot 2, while the Garage stays on slot 1. The rename must follow the opened
    // save, and its backup must carry slot 2.
    sampleSave().writeToCard(launcher.install / "game/mc1");
    launcher.open(Page::Saves).click("open-save-2");
    askToRename().click("change-go").settle();
    EXPECT_EQ(launcher->savesPage.opened.view.saveName, "Robina");
    EXPECT_TRUE(cardIsAsBefore());
    EXPECT_EQ(launcher->cardScan.backups.at(0).slot, 2);
}

TEST_F(ChangeDialogs, ADamagedSaveIsRepairedBeforeItIsRenamed) {
    damageTheSave();
    EXPECT_THAT(shown(), AllOf(HasSubstr("ZRV will not load this save"), HasSubstr("2 saves in one file")));
    launcher.click("save-rename").click("rename-repair").click("change-go").click("change-ok");

    EXPECT_THAT(shown(), HasSubstr("ZRV loads this save"));
    EXPECT_FALSE(launcher.has("save-repair"));
    EXPECT_EQ(fileFingerprints(card / kZrvSaveFolder),
              fileFingerprints(launcher.install / kSampleCleanCopy / kZrvSaveFolder));
}

TEST_F(ChangeDialogs, ASaveOnACardFileIsNotChanged) {
    launcher->settings.card1 = {.usesFile = true, .path = std::string{kSampleCardFile}};
    launcher.open(Page::Garage);  // which looks at the save now on view
    EXPECT_THAT(launcher->garageChangeBlockedReason(), HasSubstr("not on card files"));
    launcher.open(Page::Saves).click("open-save-1");
    EXPECT_FALSE(enabled("save-rename"));

    // Calls the launcher directly, past the disabled button, to show that the request and the
    // confirmation each refuse by themselves.
    launcher->requestGarageChange(GarageChange::rename("Kim"));
    launcher.settle();
    EXPECT_THAT(shown(), HasSubstr("This change cannot be made"));
    EXPECT_FALSE(launcher.has("change-go"));
    launcher->confirmGarageChange();
    EXPECT_TRUE(cardIsAsBefore());
}

TEST_F(ChangeDialogs, AGameThatStartsAtTheLastMomentStopsTheChange) {
    askToRename();
    // Set once the confirmation is already open, so the check made when the dialog was opened is
    // not enough: confirming has to look again.
    launcher.machine.runningPrograms = {"ZRV.exe"};
    launcher.click("change-go");
    EXPECT_THAT(shown(), HasSubstr("Nothing was changed"));
    EXPECT_TRUE(cardIsAsBefore());

    launcher.click("change-ok");
    EXPECT_FALSE(enabled("save-rename"));
    EXPECT_THAT(shown(), HasSubstr("ZRV is running"));
}

TEST_F(ChangeDialogs, AFailedWriteIsPutBack) {
    damageTheSave();
    before = snapshotOf(card);
    // The first rename goes through and the one for "garage" fails. Names that start otherwise are
    // spared, which lets the first file be put back.
    repairWithFailingCard([](const Path& path) { return pathToUtf8(path.filename()).starts_with("garage"); });
    EXPECT_THAT(shown(), AllOf(HasSubstr("Nothing was changed"), HasSubstr("were put back as they were.")));
    EXPECT_TRUE(cardIsAsBefore());
    EXPECT_EQ(launcher.click("change-ok")->modal, Modal::None);
}

// Whatever became of its note, a card that could not be put back is never told as unchanged.
TEST_F(ChangeDialogs, ACardThatWasNotPutBackIsNeverToldAsUnchanged) {
    damageTheSave();
    before = snapshotOf(card);
    repairWithFailingCard([&](const Path&) {
        // Takes the note away in the middle of the failing change, so the message cannot depend on
        // finding it. Removing it again on a later call does no harm, as remove() accepts a
        // missing file.
        std::filesystem::remove(note);
        return true;
    });
    ASSERT_FALSE(cardIsAsBefore());
    EXPECT_THAT(shown(), AllOf(HasSubstr("The change did not finish"), Not(HasSubstr("Nothing was changed"))));
}

TEST_F(ChangeDialogs, AChangeThatWasCutOffIsOfferedUntilItsBackupIsRestored) {
    damageTheSave();
    before = snapshotOf(card);
    // Each rename after the first fails, those of the putting back included, so the card is left
    // half changed.
    repairWithFailingCard([](const Path&) { return true; });
    ASSERT_FALSE(cardIsAsBefore());
    EXPECT_THAT(shown(), Not(testing::AnyOf(HasSubstr("Nothing was changed"), HasSubstr("were put back"))));
    EXPECT_EQ(launcher.click("change-ok")->modal, Modal::GarageCutOff);

    // The offer must outlast the running launcher. Putting it off with "cut-off-later" keeps
    // further changes blocked until the restore has removed the note.
    launcher.restart();
    EXPECT_THAT(shown(), AllOf(HasSubstr("A Garage change was cut off"), HasSubstr("Repair this save?"),
                               HasSubstr("-before-edit.zip")));
    launcher.click("cut-off-later");
    EXPECT_THAT(launcher->garageChangeBlockedReason(), HasSubstr("cut off"));

    launcher.open(Page::Saves).click("cut-off-show").click("cut-off-restore");
    EXPECT_TRUE(cardIsAsBefore());
    EXPECT_FALSE(isPresent(note));
    EXPECT_EQ(launcher->garageChangeBlockedReason(), "");
}

// Only the note's own backup takes its change back: another change's would turn the card back further, so a note whose
// own is not there is settled by hand.
TEST_F(ChangeDialogs, ANoteThatNamesNoBackupThatIsThereOffersNoRestore) {
    const std::string removeIt =
        "To go on, check your save on the Saves page, and then remove the note " + pathToUtf8(note) + ".";
    const struct {
        const char* named;
        std::string says;
    } cases[]{
        {"../elsewhere.zip", "It names no backup, so no restore can take that change back. "},
        {"ZRV-mc0-2026-10-08_0315-06-before-edit.zip",
         "Its backup, ZRV-mc0-2026-10-08_0315-06-before-edit.zip, is not in the folder, so no restore can take that "
         "change back. "},
    };
    // A backup numbered 07, one after the 06 that the second case names. It must be neither
    // offered nor mentioned, though it is the one backup in reach.
    putFile(launcher.install / "backups/ZRV-mc0-2026-10-08_0315-07-before-edit.zip", "another change's");
    for (const auto& c : cases) {
        putFile(note, "slot=1\nbackup=" + std::string(c.named) + "\n");
        launcher.restart();
        EXPECT_FALSE(enabled("cut-off-restore")) << c.named;
        EXPECT_THAT(shown(), AllOf(HasSubstr(c.says + removeIt), Not(HasSubstr("Restore the backup made just before")),
                                   Not(HasSubstr("0315-07"))));
        EXPECT_EQ(launcher->garageChangeBlockedReason(), "An earlier Garage change was cut off. " + c.says + removeIt);
    }
    launcher.click("cut-off-later").open(Page::Saves);
    EXPECT_THAT(shown(), AllOf(HasSubstr("A Garage change was cut off"), HasSubstr("Details...")));
}

TEST_F(ChangeDialogs, AFinishedChangeIsSettledAtStartButNotByADryRun) {
    const Path save = card / kZrvSaveFolder;
    // The note's `after` fingerprints are those of the save as it stands, which is how a change
    // looks that wrote everything but did not get to remove its note.
    putFile(note,
            pendingGarageChangeText({.title = "Wash?", .slot = 1, .save = save, .after = fileFingerprints(save)}));
    // Comes before the restart, which removes the note: a dry run must leave it on the disk.
    App{}.startUp({.root = launcher.install.path(), .dryRun = true});
    EXPECT_TRUE(isPresent(note));

    launcher.restart();
    EXPECT_EQ(launcher->modal, Modal::None);
    EXPECT_THAT(launcher->statusText, HasSubstr("an earlier Garage change (Wash?) had finished"));
    EXPECT_FALSE(isPresent(note));
}

}  // namespace
}  // namespace zrvtest
