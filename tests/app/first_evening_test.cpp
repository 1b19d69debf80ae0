// A new user's road through the whole launcher, by mouse and keys alone.
#include <gmock/gmock.h>

#include "every_feature.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/stand_ins.h"
#include "support/ui/ui_driver.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Relative to the install's root: each use joins it to that root, and the space in the folder's
// name has to survive the settings file and the game's environment.
constexpr std::string_view kDisc = "my discs/racing.iso";

// The disc image lies where the launcher does not look by itself.
TempFolder freshInstall() {
    TempFolder root = sampleInstall();
    // The rename below creates no folders, so the parent has to be there first. Moving the image
    // instead of copying it leaves none at the sample's own place.
    std::filesystem::create_directories((root / kDisc).parent_path());
    std::filesystem::rename(sampleDiscPath(root.path()), root / kDisc);
    writeStandInScript(root.path(), {});
    return root;
}

// The steps share one launcher and build on each other: the game's record and the dealers need the
// chosen disc, and the restore expects exactly the backups made before it.
class FirstEvening : public testing::Test {
protected:
    FirstEvening() { offerEveryFeature(launcher.app()); }
    // Runs before the launcher member is destroyed, so a game left running by a failed step is
    // ended while its install still exists.
    ~FirstEvening() override {
        launcher->game.kill();
        if (launcher->game.handle) awaitExit(launcher->game);
    }

    void chooseTheDisc() {
        EXPECT_THAT(launcher.text(), HasSubstr("No disc image"));
        // Set before the click, which opens the dialog that takes this answer.
        launcher.machine.dialogAnswers = {launcher.install / kDisc};
        EXPECT_THAT(launcher.click("browse-disc").settle().text(), HasSubstr("Disc image found"));
    }

    void changeSettings() {
        // The half second gives the delayed save time to reach the file that is read next.
        launcher.open(Page::Display).choose("display-tabs", "Resolution").click("res-preset-2").wait(0.5);
        EXPECT_THAT(launcher.settingsFile(), HasSubstr("ZRVL_RES_PRESET=720p"));
    }

    void playAndStop() {
        launcher.open(Page::Play).click("play");
        const StandInRecord game = takeStandInRecord(launcher.install.path());
        EXPECT_EQ(game.variable("ZRV_DISC_IMAGE"), pathToUtf8(launcher.install / kDisc));
        // The 720p preset picked in changeSettings reaches the game as a scale of 2, so that step
        // has to come first.
        EXPECT_EQ(game.variable("HVR_GS_GL_SCALE"), "2");
        launcher.click("stop").waitUntil([&] { return !launcher->gameRunning; });
        EXPECT_EQ(launcher->statusText, "ZRV closed normally.");
    }

    void buyACar() {
        // The catalogue is loaded in the background once a disc is chosen.
        launcher.open(Page::Garage).waitUntil([&] { return launcher->discData.catalogue != nullptr; });
        launcher.choose("garage-tabs", "Car Dealers").choose("dealer-view", "Prize Cars");
        launcher.click("dealer-car-mazdaspeed_6_05").click("dealer-buy").click("change-go").click("change-ok");
        // The sample starts with 12 cars and Cr. 186,450, so the purchase costs 32,600.
        EXPECT_THAT(launcher.choose("garage-tabs", "My garage").text(),
                    AllOf(HasSubstr("13 cars"), HasSubstr("Cr. 153,850")));
    }

    // The purchase has made a backup too, perhaps in the same second.
    void restoreOwnBackup() {
        const std::vector<BackupEntry>& backups = launcher.open(Page::Saves)->cardScan.backups;
        ASSERT_EQ(backups.size(), 2U);
        // With equal times the list's order settles nothing, so the suffix tells them apart: if
        // entry 0 is the purchase's backup, the user's own is entry 1.
        launcher.click(contains(pathToUtf8(backups[0].path), kBeforeEditSuffix) ? "restore-1" : "restore-0");
        launcher.click("restore-go");
    }

    Vector2 radar() {
        // The frame draws the page before the box's place on the screen is read.
        launcher.open(Page::RaceHud).frame();
        return ui::centreOf(launcher->hudPage.hudBoxScreenRects[boxItem(HudBox::Radar).row]);
    }

    void saveACheatSheet() {
        launcher.open(Page::Cheats).click("cheat-code-licence").click("cheat-tick-licence").click("cheat-print");
        launcher.click("cheat-pdf").key(KEY_ESCAPE);
        // Eight bytes are enough for the signature and keep a failure's message short.
        EXPECT_THAT(textOf(launcher.install / "game/usb0/ZRV/ZRV cheat sheet.pdf").substr(0, 8), StartsWith("%PDF-"));
    }

    UiDriver launcher{freshInstall()};
};

TEST_F(FirstEvening, EverythingDoneIsStillThereAtTheNextStart) {
    const FolderSnapshot card = snapshotOf(launcher->folderCardPath(1));
    chooseTheDisc();
    changeSettings();
    playAndStop();
    launcher.open(Page::Saves).click("backup-1");
    buyACar();
    // Without this, the equality at the end would also hold if the purchase had never reached the
    // card.
    EXPECT_FALSE(snapshotOf(launcher->folderCardPath(1)) == card);
    restoreOwnBackup();
    saveACheatSheet();

    const Vector2 before = radar();
    launcher.drag(before, {before.x - 120, before.y - 90});
    const Vector2 after = radar();
    // The drag goes 120 to the left; asking for more than 100 leaves some slack in where the box
    // lands.
    EXPECT_LT(after.x, before.x - 100);

    launcher.restart();  // sooner than the settings would have been saved unasked
    offerEveryFeature(launcher.app());
    EXPECT_THAT(launcher.text(), AllOf(HasSubstr("Disc image found"), HasSubstr("Closed normally")));
    EXPECT_THAT(radar(), FieldsAre(after.x, after.y));
    EXPECT_TRUE(launcher.open(Page::Display).choose("display-tabs", "Resolution").widget("res-preset-2").selected);
    EXPECT_THAT(launcher.open(Page::Garage).text(),
                AllOf(HasSubstr("12 cars"), HasSubstr("Cr. 186,450"), Not(HasSubstr("Meridian"))));
    EXPECT_TRUE(snapshotOf(launcher->folderCardPath(1)) == card);
    // Two were counted just before the restore, and one has been added since.
    EXPECT_EQ(launcher.open(Page::Saves)->cardScan.backups.size(), 3U);
}

}  // namespace
}  // namespace zrvtest
