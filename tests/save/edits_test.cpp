/*
 * Checks edits made to a save in memory and the way such a save goes back to disk. SaveBuilder
 * supplies sound saves, and an edit that is refused leaves its reason in a note. encodeSave turns
 * the edited SaveData into files again, based on the files it was read from, and decodeSave reads
 * them back. The later tests use real folders under a TempFolder.
 */
#include <gmock/gmock.h>

#include "save/load_checks.h"
#include "save/save_edits.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "support/save_builder.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

using namespace zrvsave;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Expectations after this round trip concern what the encoded files hold, so an edit that reached
// memory alone would fail them. value() throws if encoding fails, which ends the calling test.
SaveData reloaded(const SaveData& save) { return decodeSave(encodeSave(save, save.files).value()); }

TEST(SaveEdits, TheDrivenCarIsServicedInTheGameData) {
    const CarRecord dirty = drivenCar({.dirt = 0.4F});
    SaveData save = SaveBuilder{}.car({.record = dirty}).car({.record = dirty}).car({}).riding(1).load();
    std::string note;
    ASSERT_TRUE(washCar(save, 1, note));
    // Slot 1 is being driven, so its condition lives in currentCar. Slot 0 started with the same
    // dirt and must keep it.
    EXPECT_EQ(save.currentCar.dirt, 0);
    EXPECT_EQ(save.garageRecords.at(0).dirt, 0.4F);

    // Slot 2 has a car that was given no record, so there is no oil figure to reset; 3, -1 and
    // 1000 lie outside the three cars.
    for (const int slot : {2, 3, -1, 1000}) EXPECT_FALSE(changeOil(save, slot, note)) << slot;
    EXPECT_FALSE(removeRigidity(save, 0, note));
    EXPECT_THAT(note, HasSubstr("does not have Increase Rigidity"));
}

TEST(SaveEdits, ANewCarTakesTheFirstFreeSlotWithoutItsOldRecord) {
    SaveBuilder builder;
    builder.car({}).car({.carId = 2}).car({.carId = 3, .record = drivenCar({.dirt = 0.5F})}).car({.carId = 4});
    builder.save.garageIndex[1].state = 2;     // not in the garage, but not free either
    builder.save.garageIndex[2].occupied = 0;  // sold; its record is still in the file
    builder.save.arcade.cars = {9};
    builder.save.dayIndex = 11;
    SaveData save = builder.load();

    std::string note;
    // Slot 1 has state 2 and is passed over, so this car goes to slot 2. The next one finds slots
    // 0 to 3 taken and gets slot 4.
    EXPECT_EQ(addCar(save, {9, 2, 5000, 28'550, 1300, AcquiredKind::BoughtUsed, 4000}, note), 2);
    EXPECT_EQ(addCar(save, {.carId = 10}, note), 4);

    save = reloaded(save);
    EXPECT_EQ(save.garageIndex[2], (GarageEntry{2, 9, 1, 1, 2, 28'550, 1300, 11, 5000, false}));
    EXPECT_EQ(save.carRecord(2), nullptr);
    EXPECT_EQ(save.calendar.at(4), (CalendarEntry{11, AcquiredKind::BoughtUsed, 9}));
    // Each added car moves the day on by one, 11 to 13, while its entry keeps the day before that
    // move. The 10000 credits less 4000 leave 6000, since the second car names no price.
    EXPECT_EQ(save.dayIndex, 13);
    EXPECT_EQ(save.garage->credits, 6000U);
    EXPECT_THAT(save.arcade.cars, ElementsAre(9, 10));
}

TEST(SaveEdits, ARefusedCarLeavesTheSaveAsItWas) {
    const std::vector<std::pair<const char*, void (*)(SaveData&)>> cases{
        {"not enough credits", [](SaveData& s) { s.garage->credits = 99; }},
        {"no garage file", [](SaveData& s) { s.garage.reset(); }},
        {"calendar has no room", [](SaveData& s) { s.calendar.resize(1600); }},
        {"Arcade car list has no room", [](SaveData& s) { s.arcade.cars.resize(1024); }},
    };
    for (const auto& [reason, prepare] : cases) {
        SaveData save = SaveBuilder{}.save;
        prepare(save);
        // The encoded files are compared, so a half-finished purchase, such as a price paid
        // without a car, would show.
        const auto before = encodeSave(save, save.files);
        std::string note;
        EXPECT_EQ(addCar(save, {.carId = 5, .price = 100}, note), -1);
        EXPECT_THAT(note, HasSubstr(reason));
        EXPECT_TRUE(encodeSave(save, save.files) == before) << reason;
    }
}

TEST(SaveEdits, ANameMustFitItsField) {
    SaveData save = SaveBuilder{}.save;
    std::string note;
    // The last name is given its length because a plain literal would end at the NUL and become
    // the valid name "a".
    for (const std::string& name : {std::string{}, std::string(32, 'n'), std::string{"a\0b", 3}}) {
        EXPECT_FALSE(renamePlayer(save, name, note));
        EXPECT_EQ(note, "the name cannot be stored (1 to 31 bytes, no NUL)");
    }
    EXPECT_TRUE(renamePlayer(save, std::string(31, 'n'), note));
}

TEST(WriteSave, RefusesCardsUsedFoldersAndUnsoundSaves) {
    const TempFolder root;
    const SaveFiles files = SaveBuilder{}.files();
    const auto refusal = [](const SaveFiles& source, const Path& folder) {
        std::string error;
        return writeSave(decodeSave(source), folder, error) ? "written" : error;
    };
    // Case, a trailing slash and dot-dot steps do not hide a card folder: mc0/a/../b is mc0/b,
    // directly inside mc0. Further down is allowed, as mc0/deep/new shows below.
    for (const char* folder : {"mc0", "MC1/", "mc1/ANY", "mc0/ANY/", "mc0/a/../b"}) {
        EXPECT_THAT(refusal(files, root / folder), HasSubstr("is a memory-card folder")) << folder;
    }
    EXPECT_THAT(refusal(files, putFile(root / "used/x", "x").parent_path()), HasSubstr("is not empty"));

    SaveFiles damaged = files;
    ++damaged[kGameDataFileName][5000];
    SaveFiles foreignGarage = files;
    ++foreignGarage["garage"][16];
    EXPECT_THAT(refusal(damaged, root / "new"), HasSubstr("valid checksum"));
    EXPECT_THAT(refusal(foreignGarage, root / "new"), HasSubstr("garage header"));
    EXPECT_THAT(refusal(withAppendedSave(files, files), root / "new"), HasSubstr("appended"));
    // The one entry is used/x, so no refused write left files behind.
    EXPECT_EQ(snapshotOf(root.path()).size(), 1U);

    EXPECT_EQ(refusal(files, root / "mc0/deep/new"), "written");
    EXPECT_TRUE(snapshotOf(root / "mc0/deep/new") == files);
}

TEST(LoadChecks, PassOnlyASoundSaveWithNothingButTheExpectedChanges) {
    const TempFolder root;
    SaveBuilder builder;
    const SaveData reference = loadSaveFolder(builder.writeToCard(root / "card"));
    const Path folder = builder.credits(9950).writeToCard(root / "card");

    const LoadCheckResult expected = runLoadChecks(reference, folder, {"credits"});
    EXPECT_TRUE(expected.ok);
    EXPECT_THAT(expected.lines, Contains("changed: credits (10000 -> 9950)"));
    const LoadCheckResult unexpected = runLoadChecks(reference, folder, {"oil"});
    EXPECT_FALSE(unexpected.ok);
    EXPECT_THAT(unexpected.lines, Contains("UNEXPECTED: credits (10000 -> 9950)"));

    // The reference was read without its progress part, which must be protected all the same.
    builder.save.progress->missions[0] = "gold";
    EXPECT_THAT(runLoadChecks(reference, builder.writeToCard(root / "card"), {"credits"}).lines,
                Contains("UNEXPECTED: remaining bytes"));

    // Allowing "remaining bytes" does not excuse damage to the game data.
    SaveFiles damaged = reference.files;
    ++damaged[kGameDataFileName][16];
    EXPECT_FALSE(runLoadChecks(reference, putSave(root / "card", damaged), {"remaining bytes"}).ok);
    EXPECT_FALSE(runLoadChecks(reference, root / "none", {}).ok);
}

}  // namespace
}  // namespace zrvtest
