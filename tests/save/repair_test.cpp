/*
 * Checks the repair of saves whose files grew because later saves were added at their end. The
 * tests build such files with withAppendedSave or by hand, compare the lines of the plan or its
 * refusal, and then commit and expect the files of the right save, byte for byte. The sizes in the
 * expected texts follow from the layout: a 64-byte header at the start of the garage file, and
 * 1,280,064 bytes in all.
 */
#include "save/change_fixture.h"
#include "save/save_repair.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

using namespace zrvsave;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* kLastLine = "Nothing else changes: the same result as the save tool's repair (zrvsave.py repair)";

// The next save of the same game: other credits, and one car driven further.
SaveFiles playOn(SaveBuilder& game, std::uint64_t credits, int slot) {
    // Changes the caller's builder, so calls add up: each save has a higher counter than the one
    // before and keeps the earlier driving. The counter is what makes a save the newer one.
    ++game.save.stamp.counter;
    ++game.save.garageRecords.at(slot).odometerMetres;
    return game.credits(credits).files();
}

TEST(Repair, GivesTheFilesThatTheLastSaveShouldHaveLeft) {
    SaveBuilder game = serviceableSave();
    SaveFiles damaged = game.files();
    // The first save plus two added ones make the 3 copies in the plan. The garage file is 3,968
    // bytes too long: two headers of 64 bytes and three car records of 1,280.
    damaged = withAppendedSave(damaged, playOn(game, 500, kRigidSlot));
    const SaveFiles last = playOn(game, 70'000, kFixedSlot);
    const TestCard card{withAppendedSave(damaged, last)};

    // Any other change is refused until the repair has been made.
    EXPECT_THAT(card.plan(purchase()).message, testing::HasSubstr("repair it first"));
    EXPECT_THAT(card.plan(GarageChange::repair()).lines,
                ElementsAre("Save data: the newest of the 3 saves in the file is kept, at ZRV's size (237,760 bytes); "
                            "it is the one shown here",
                            "Garage file: 1,284,032 -> 1,280,064 bytes, ZRV's size (the data written past its end is "
                            "taken out)",
                            "Garage header: the newer one from the end of the file goes to its start; credits "
                            "Cr. 60,000 -> Cr. 70,000",
                            "Car records: the 3 written at the end go to their places (garage slots 1, 3)", kLastLine));

    const GarageChangeResult result = card.commit(GarageChange::repair());
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_THAT(result.lines, Contains("repair: GAMEDATA copies 3 -> 1; garage 1284032 -> 1280064 bytes; appended "
                                       "headers 2 (the newest matching one to offset 0), car records 3"));
    // The result equals the last save as if it had been written properly, and a second repair
    // finds nothing to do.
    EXPECT_TRUE(card.files() == last);
    EXPECT_EQ(card.plan(GarageChange::repair()).message,
              "Nothing to repair: this save has no extra data from the old memory-card bug.");
}

TEST(Repair, KeepsAHeaderAtTheStartThatIsNewerThanTheAppendedOne) {
    SaveBuilder game = serviceableSave();
    // Taken before the counter goes up, so its header is the older one when it is added to the
    // newer save below.
    const SaveFiles older = game.files();
    ++game.save.stamp.counter;
    const SaveFiles sound = game.credits(5).files();
    SaveFiles damaged = sound;
    // Adds only the old 64-byte header, which gives 1,280,128 bytes. The save data still has a
    // single copy and no car records follow, so the plan has no lines for those.
    ByteWriter{damaged["garage"]}.bytes(ByteSpan{older.at("garage")}.first(64));
    const TestCard card{damaged};

    EXPECT_THAT(card.plan(GarageChange::repair()).lines,
                ElementsAre(testing::StartsWith("Garage file: 1,280,128 -> "),
                            "Garage header: the one at the start of the file stays (it matches the save data; the 1 at "
                            "the end is older); credits Cr. 5, unchanged",
                            kLastLine));
    ASSERT_TRUE(card.commit(GarageChange::repair()).ok);
    EXPECT_TRUE(card.files() == sound);
}

TEST(Repair, PassesOverADamagedLastCopy) {
    const SaveFiles sound = serviceableSave().files();
    SaveFiles damaged = withAppendedSave(sound, sound);
    // The last byte belongs to the last copy, so only that copy's checksum breaks. Both copies
    // were the same, so falling back to the earlier one must give the sound files again.
    ++damaged[kGameDataFileName].back();
    const SaveData save = decodeSave(damaged);
    EXPECT_THAT(save.messages, Contains(testing::Field(&ReaderMessage::text, testing::HasSubstr("last save"))));

    SaveFiles repaired;
    RepairReport report;
    std::string error;
    ASSERT_TRUE(repairSave(save, repaired, error, report)) << error;
    EXPECT_TRUE(repaired == sound);
}

TEST(Repair, RefusesWhatItCannotMakeSound) {
    // The first damage hits the added header, just past the proper end of the garage file; the
    // header at the start is older, so neither matches the newest save data. The second leaves a
    // tail that is no whole number of records. The third breaks both copies: byte 100 lies in the
    // first, the last byte in the second.
    const std::vector<std::pair<std::string, void (*)(SaveFiles&)>> cases{
        {"no garage header matches the save data (key, counter)", [](SaveFiles& f) { ++f["garage"][1'280'064 + 16]; }},
        {"the garage file ends in data that is neither a header nor a car record",
         [](SaveFiles& f) { f["garage"].pop_back(); }},
        {"no copy of the save data has a valid checksum",
         [](SaveFiles& f) { ++f[kGameDataFileName][100], ++f[kGameDataFileName].back(); }},
    };
    SaveBuilder game = serviceableSave();
    const SaveFiles first = game.files();
    const SaveFiles appended = withAppendedSave(first, playOn(game, 1, kRigidSlot));
    for (const auto& [reason, damage] : cases) {
        SaveFiles files = appended;
        damage(files);
        EXPECT_EQ(TestCard{files}.plan(GarageChange::repair()).message,
                  "The launcher cannot repair this save safely (" + reason + "). Nothing was changed.");
    }
}

}  // namespace
}  // namespace zrvtest
