// --edit-test with the real launcher program: what it reports, and what is on the card afterwards.
#include <gmock/gmock.h>

#include "save/save_loader.h"
#include "save/summary/garage_view.h"
#include "support/launcher_program.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/sample/sample_saves.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace testing;

// Each test gets its own sample install, changes it through the launcher program and reads the
// card back in this process. What the program prints and what it saved are thus checked
// separately.
class EditTest : public Test {
protected:
    // Loads the card again on every call, so it sees what the launcher run before it has written.
    GarageView garage() const { return buildGarageView(zrvsave::loadSaveAt(card, nullptr), nullptr, nullptr); }

    GarageView::Car carIn(int slot) const {
        const GarageView view = garage();
        const GarageView::Car* car = view.findCar(slot);
        // The exception ends the test with the slot number in its message, where a null pointer
        // would be read by the caller.
        if (!car) throw std::runtime_error{format("no car in slot %d", slot)};
        return *car;
    }

    std::string commit(const std::string& action) {
        const LauncherRun run = runLauncher(install.path(), {"--edit-test", action});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // An exit code of 0 is not enough: the report must also hold the "result: ok" line.
        EXPECT_THAT(run.output, AllOf(StartsWith("ZRV Vedezorivavar launcher"), HasSubstr("\nresult: ok · ")));
        return run.output;
    }

    std::string refuse(const Path& root, const std::string& action, int exitCode) {
        // Compares the game folder before and after, so a refusal that still touched a save is
        // noticed. The root is a parameter because one test runs on a different folder.
        const FolderSnapshot before = snapshotOf(root / "game");
        const LauncherRun run = runLauncher(root, {"--edit-test", action});
        EXPECT_EQ(run.exitCode, exitCode) << run.output;
        EXPECT_TRUE(snapshotOf(root / "game") == before) << action;
        return run.output;
    }

    TempFolder install = sampleInstall();
    // Built from install, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Path card = install / "game/mc0";
};

TEST_F(EditTest, ServicesCarsAndRenamesThePlayer) {
    // The sample car must need the service first, or the check after the change would prove
    // nothing. The other services below do the same.
    ASSERT_TRUE(carIn(kSampleDirtySlot).oilChangeDue);
    EXPECT_THAT(commit(format("oil:%d", +kSampleDirtySlot)), HasSubstr("the page's button: enabled"));
    EXPECT_FALSE(carIn(kSampleDirtySlot).oilChangeDue);

    ASSERT_GT(carIn(kSampleDirtySlot).dirt, 0);
    // A further part after the slot does not stop the action.
    commit(format("wash:%d:ignored", +kSampleDirtySlot));
    EXPECT_EQ(carIn(kSampleDirtySlot).dirt, 0);

    ASSERT_TRUE(carIn(kSampleRigidSlot).increaseRigidity);
    commit(format("unrigid:%d", +kSampleRigidSlot));
    EXPECT_FALSE(carIn(kSampleRigidSlot).increaseRigidity);

    ASSERT_GT(carIn(kSampleDrivenSlot).bodyWearKm, 0);
    commit(format("refresh:%d", +kSampleDrivenSlot));
    EXPECT_EQ(carIn(kSampleDrivenSlot).bodyWearKm, 0);

    // The steps share one save. The 136,350 credits are what remains after the services above, so
    // leaving one out or adding one can change this number.
    EXPECT_THAT(commit("rename:Alex"),
                AllOf(HasSubstr("the name: ZRV takes it"), HasSubstr("player 'Alex', Day 84, 136,350 Cr.")));
    EXPECT_EQ(garage().playerName, "Alex");
}

TEST_F(EditTest, AddsCarsAndTakesCreditsOnlyWhenToldToPay) {
    const std::uint64_t credits = garage().credits;
    // The sample garage holds 12 cars in slots 0 to 11, so the three new ones land in 12, 13 and
    // 14 in the order they are added.
    EXPECT_THAT(
        commit("hidden:r390_race_98:free"),
        HasSubstr("read back: garage slot 12 is r390_race_98 (code 114), colour index 1 (no name in ZRV's data)"));
    commit("extra:reza_supra_01:no");
    EXPECT_EQ(carIn(13).carId, sampleExtraCar().id);
    EXPECT_EQ(garage().credits, credits);

    // The last part is the colour index. Of the three additions this one alone says "pay", so the
    // credits fall by its 11,800 and nothing else.
    EXPECT_THAT(commit("prize:pipit_13_02:pay:2"), HasSubstr("  shown: slot 14 "));
    EXPECT_EQ(carIn(14).carId, sampleCar("pipit_13_02").id);
    EXPECT_EQ(carIn(14).colourIndex, 2);
    EXPECT_EQ(garage().credits, credits - 11'800);
}

TEST_F(EditTest, RepairsADamagedSave) {
    // The card folder has to go first, because a folder cannot be renamed onto one that still has
    // files in it.
    std::filesystem::remove_all(card);
    std::filesystem::rename(install / kSampleDamagedCopy, card);
    commit("repair");
    // The repaired card must match the clean copy in every file, not merely load.
    EXPECT_TRUE(snapshotOf(card) == snapshotOf(install / kSampleCleanCopy));
}

TEST_F(EditTest, LeavesTheSaveAloneWhenTheActionOrThePlanIsRefused) {
    // Exit code 2 means the action was not accepted at all, and 1 that it was understood but its
    // plan was refused. An undriven car has nothing to wash, so the button is disabled as well.
    EXPECT_THAT(refuse(install.path(), "oil:999", 2),
                EndsWith("REFUSED: not an action this mode knows, or no such car / garage slot: oil:999\n"));
    EXPECT_THAT(refuse(install.path(), "hidden:r92cp_92:pay", 1), HasSubstr("confirmation: refused: "));
    EXPECT_THAT(refuse(install.path(), format("wash:%d", +kSampleUndrivenSlot), 1),
                AllOf(HasSubstr("the page's button: disabled ("), HasSubstr("confirmation: refused: ")));
}

TEST_F(EditTest, WorksOnlyInATestCopy) {
    const auto refusal = HasSubstr("REFUSED: --edit-test works only on a test copy");
    // This folder has the marker file and is refused all the same, so the marker alone does not
    // make a test copy. The second case is the install that the other tests may edit, which is
    // refused as soon as its marker is gone.
    const Path played = install / "zrv TEST Build 7/ZRV";
    addSampleSaves(played);  // with the marker file
    EXPECT_THAT(refuse(played, "rename:Alex", 2), refusal);

    std::filesystem::remove(install / "edit-test-root.txt");
    EXPECT_THAT(refuse(install.path(), "rename:Alex", 2), refusal);
}

}  // namespace
}  // namespace zrvtest
