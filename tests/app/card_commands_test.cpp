/*
 * Drives the launcher's card backup and restore against a temporary install that holds the sample
 * cards, and checks the footer's text and colour, the scan's results and the files on disk. A
 * command's work goes on after the call returns, so the tests let it settle before they read what
 * it did. Refusals that come within the call are read at once.
 */
#include <gmock/gmock.h>

#include "platform/file_changes.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

using testing::StartsWith;
using ui::ThemeSlot;

struct CardCommands : testing::Test {
    static TempFolder cardsOnly() {
        TempFolder root;
        addSampleCards(root.path());
        return root;
    }

    // Members are built in this order: `app` refers into `launcher`, and `card` takes its path
    // from it, so `launcher` must stay first.
    UiDriver launcher{cardsOnly()};
    App& app = launcher.app();
    const Path card = launcher.install / "game/mc0";
};

TEST_F(CardCommands, BackUpAndRestoreThroughTheDialog) {
    const FolderSnapshot original = snapshotOf(card);
    app.backupCard(1);
    launcher.settle();  // the work and the scan that follows
    EXPECT_EQ(app.statusSlot, ThemeSlot::Ok);
    ASSERT_EQ(app.cardScan.backups.size(), 1u) << app.statusText;

    // Makes the card differ from its backup, so that the equal snapshots below show that the
    // restore also took away what came later.
    putFile(card / "LATER" / "data", "played on");
    // Stands in for the click that opens the dialog: its path and slot must be set before the
    // frame that draws it.
    app.savesPage.modalPath = app.cardScan.backups[0].path;
    app.savesPage.modalSlot = 1;
    app.modal = Modal::RestoreCard;
    launcher.frame().click("restore-go").settle();
    EXPECT_THAT(app.statusText, StartsWith("Backed up the card as it was to "));
    EXPECT_EQ(snapshotOf(card), original);
    // One from backupCard, and one that the restore took of the played-on card.
    EXPECT_EQ(app.cardScan.backups.size(), 2u);
}

// The dialog tells what the restore does to the card as the last scan found it: a card that is not there is made.
TEST_F(CardCommands, TheRestoreDialogTellsWhatBecomesOfTheCard) {
    app.backupCard(1);
    launcher.settle();
    ASSERT_EQ(app.cardScan.backups.size(), 1u) << app.statusText;
    app.savesPage.modalPath = app.cardScan.backups[0].path;
    app.savesPage.modalSlot = 1;
    app.modal = Modal::RestoreCard;
    EXPECT_THAT(launcher.frame().text(), testing::HasSubstr("is backed up first and then moved to backups\\replaced"));

    removeTree(card);
    // The dialog stays open meanwhile, so the next frame draws it from the new scan.
    app.scanCards();
    launcher.settle();
    const std::string shown = launcher.frame().text();
    EXPECT_THAT(shown, testing::HasSubstr("The card is made from the files in "));
    EXPECT_THAT(shown, testing::HasSubstr("nothing to back up or move aside"));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("backed up first")));
}

TEST_F(CardCommands, FailuresAndRefusalsShowInTheirColours) {
    app.settings.card2 = {true, std::string{kSampleCardFile}};
    app.restoreCard(launcher.install / "a.zip", 2);
    launcher.settle();
    EXPECT_EQ(app.statusSlot, ThemeSlot::Warning);
    // Slots count from 1 and this array from 0. The slot's settings changed after the start, so
    // `ok` turns true only once a scan has run.
    EXPECT_FALSE(app.cardScan.slotCardFiles[1].ok) << "a refusal does not scan";

    app.restoreCard(launcher.install / "gone.ps2", 2);
    launcher.settle();
    EXPECT_EQ(app.statusSlot, ThemeSlot::Error);
    EXPECT_TRUE(app.cardScan.slotCardFiles[1].ok);
}

// News that comes by itself leaves a failure in the footer until the user acts, and a warning for a few seconds.
TEST_F(CardCommands, NewsThatComesByItselfLeavesAFailureAndAYoungWarningInTheFooter) {
    putFile(launcher.install / "backups/broken.zip", "not a zip file");
    app.restoreCard(launcher.install / "backups/broken.zip", 1);
    launcher.settle();
    ASSERT_EQ(app.statusSlot, ThemeSlot::Error);
    const std::string failure = app.statusText;
    EXPECT_THAT(failure, StartsWith("Restore failed: "));
    app.markSettingsChanged();  // the settings' first save, which says where it wrote them
    launcher.wait(0.5).settle();
    // Without a save there would be no news, and the unchanged text would prove nothing.
    ASSERT_TRUE(isFile(app.install.settingsPath));
    EXPECT_EQ(app.statusText, failure);
    launcher.wait(30).settle();
    app.tellNews("news", ThemeSlot::Ok);
    EXPECT_EQ(app.statusText, failure);

    launcher.clickAt({700, 780});  // the user acts
    app.tellNews("news", ThemeSlot::Ok);
    EXPECT_EQ(app.statusText, "news");

    app.setStatus("a warning", ThemeSlot::Warning);
    launcher.wait(4);
    app.tellNews("news", ThemeSlot::Ok);
    EXPECT_EQ(app.statusText, "a warning");
    // A warning gives way to another warning at once, but to plain news not yet after 4 s, and
    // after 5.5 s it does.
    app.tellNews("another warning", ThemeSlot::Warning);
    EXPECT_EQ(app.statusText, "another warning");
    launcher.wait(5.5);
    app.tellNews("news", ThemeSlot::Ok);
    EXPECT_EQ(app.statusText, "news");
}

TEST_F(CardCommands, TouchNothingWhileTheGameRunsOrInATestMode) {
    app.backupCard(1);
    launcher.settle();
    const Path backup = app.cardScan.backups.at(0).path;
    const FolderSnapshot before = snapshotOf(app.backupsFolder());

    app.otherGameRunning = true;
    app.backupCard(1);
    EXPECT_EQ(app.statusText, "Close ZRV before backing up its memory card.");
    app.restoreCard(backup, 1);
    EXPECT_EQ(app.statusText, "Close ZRV before restoring a memory card.");

    app.otherGameRunning = false;
    app.testMode = true;
    // Cleared, or the refusal above would still stand here and hide that test mode says nothing.
    app.statusText.clear();
    app.backupCard(1);
    app.restoreCard(backup, 1);
    EXPECT_EQ(app.statusText, "");
    EXPECT_EQ(snapshotOf(app.backupsFolder()), before);
}

}  // namespace
}  // namespace zrvtest
