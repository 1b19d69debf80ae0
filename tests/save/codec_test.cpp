/*
 * Checks that a save survives being written and read, that its bytes stay where the game expects
 * them, and that two saves can be compared field by field. Most of it starts from fullSave, which
 * is encoded to files and decoded again. The encoder writes over a given set of files, so bytes
 * that the decoder has no field for are carried along. The comparison tests depend on this round
 * trip too: each edit is encoded and decoded before it is compared, so the checksums are right
 * again.
 */
#include <gmock/gmock.h>

#include "save/save_compare.h"
#include "save/save_loader.h"
#include "save/save_writer.h"
#include "support/save_builder.h"
#include "support/zlib_reference.h"
#include "util/bytes.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace zrvsave;
using testing::ElementsAre;
using testing::Field;

// Length of the header in front of the game data. The plaintext offsets in the tests count from
// here, so 230,000 there is byte 230,064 of the file.
constexpr std::size_t kPlaintextAt = 64;

// Every field has a value that no other has, so that two fields in one place would show.
SaveBuilder fullSave() {
    // The first car is also the ridden one, so its record is stored twice, in the game data and in
    // the garage file. Only its middle block has Increase Rigidity, which lets a test tell the
    // three blocks apart.
    CarRecord record = drivenCar({.odometerMetres = 77, .oil = 1.5F, .dirt = 2.5F, .bodyWear = 3.5F, .fixed = true});
    record.activeBlockNumber = 2;
    record.ownedParts.fill(0xA5);
    record.blocks[1].colourReference = 0x2A00000009;
    record.blocks[1].increaseRigidity = true;
    record.blocks[2].parts.assign(35, 0x1900000004);
    record.blocks[2].settings = {1,
                                 {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                 13,
                                 {14, 15},
                                 {16, 17},
                                 {1800, 1900},
                                 {20, 21},
                                 {22, 23},
                                 {24, 25, 26, 27, 28, 29, 30, 31},
                                 {32, 33},
                                 {{34, 35, 36}, {37, 38, 39}},
                                 40,
                                 41,
                                 -42,
                                 43};

    SaveBuilder builder;
    // Credits and car id need more than 32 bits, so a field that is written too narrow would lose
    // its upper part.
    builder.credits(5'000'000'000).car({.carId = 1ULL << 40, .colour = 3, .record = record}).riding(0);
    builder.car({8, -1, 12'345, 987, 4, 1LL << 35, AcquiredKind::Prize, drivenCar({.dirt = 0.1F})});
    SaveData& save = builder.save;
    // A name of 32 letters fills its room completely; one of 33 is refused further down.
    save.saveName = std::string(32, 'n');
    save.dayIndex = 199;
    save.career = {{1, 2}, {3, 4}, 5, 6, 7, 8};
    save.calendar.push_back({-9, std::nullopt, std::nullopt});
    save.raceRecords = {{3, 0x000A0002}, {700, 0x92}};
    save.championship = "pr_cup";
    save.bestTimes = {{"B-1", {65'000, kNoTime}}, {"mission-34", {}}};
    // This is the last of the 16 results of the last of the five licences, so a table that is cut
    // short would show.
    save.progress->licences[4].results[15] = "view";
    save.progress->coffeeBreaks[4] = "8th";
    save.progress->missions[33] = "red";
    const RankingEntry entry{72'000, 2004, 3, 7, 11, std::string(32, 'r')};
    save.arcade = {{{21, std::vector(10, entry), 200}, {std::nullopt, {}, 1}}, {{22, {{}}, 0}}, {1, 2}, {3}, {4}, {5}};
    return builder;
}

TEST(Codec, CarriesEveryField) {
    const SaveBuilder builder = fullSave();
    const SaveData& built = builder.save;
    const SaveData read = builder.load();

    EXPECT_TRUE(read.passesLoadChecks());
    EXPECT_EQ(read.saveName, built.saveName);
    EXPECT_EQ(read.dayIndex, 199);
    EXPECT_EQ(read.garage->credits, 5'000'000'000U);
    EXPECT_EQ(read.ridingSlot, 0);
    EXPECT_EQ(read.career, built.career);
    // The ridden car's copy is compared apart from the garage records, as it comes from another
    // place in the files.
    EXPECT_EQ(read.currentCar, built.currentCar);
    EXPECT_EQ(read.garageIndex, built.garageIndex);
    EXPECT_EQ(read.garageRecords, built.garageRecords);
    EXPECT_EQ(read.calendar, built.calendar);
    EXPECT_EQ(read.raceRecords, built.raceRecords);
    EXPECT_EQ(read.championship, "pr_cup");
    EXPECT_EQ(read.bestTimes, built.bestTimes);
    EXPECT_EQ(read.progress, built.progress);
    EXPECT_EQ(read.arcade, built.arcade);
}

TEST(Codec, KeepsTheGamesSizesAndOffsets) {
    const SaveFiles files = fullSave().files();
    const Bytes& gameData = files.at(kGameDataFileName);
    // The sizes are asserted first because the fixed offsets below rely on them. The garage file
    // is 64 + 1,000 * 1,280 bytes.
    ASSERT_EQ(gameData.size(), 237'760U);
    ASSERT_EQ(files.at("garage").size(), 1'280'064U);

    const ByteSpan plaintext = ByteSpan{gameData}.subspan(kPlaintextAt);
    // The day is stored with an offset and one higher than the index: 199 becomes 2,453,461 + 200
    // = 2,453,661.
    EXPECT_EQ(ByteReader{plaintext}.u32(47'316) - 2'453'461, 200U);
    // The same car is read from both files: the ridden copy, and slot 0 right after the garage
    // header.
    for (const ByteSpan bytes : {plaintext.subspan(79'356), ByteSpan{files.at("garage")}.subspan(64)}) {
        const ByteReader car{bytes};
        // The first three bytes are the Increase Rigidity flags of the blocks, 376 bytes apart,
        // and the last one is the flag for a fixed condition. Oil, dirt and body wear stand just
        // before it.
        EXPECT_THAT((std::array{car.u8(360), car.u8(736), car.u8(1112), car.u8(1196)}), ElementsAre(0, 1, 0, 1));
        EXPECT_THAT((std::array{car.f32(1184), car.f32(1188), car.f32(1192)}), ElementsAre(1.5F, 2.5F, 3.5F));
    }
    // One checksum lies inside the range of the other. The inner one is at byte 72 of the file and
    // the outer one covers everything from byte 20, so a writer has to fill in the inner one
    // first.
    EXPECT_EQ(ByteReader{gameData}.u32(16), zlibCrc32(ByteSpan{gameData}.subspan(20)));
    EXPECT_EQ(ByteReader{plaintext}.u32(8), zlibCrc32(plaintext.subspan(12)));
}

TEST(Codec, KeepsBytesThatItDoesNotKnow) {
    // A gap of the plaintext, the unused room of a list, what follows a text's end, and a gap of a car record.
    constexpr std::array kUnknown{kPlaintextAt + 230'000, kPlaintextAt + 46'000, kPlaintextAt + 40'450};
    SaveFiles base = fullSave().files();
    for (const std::size_t at : kUnknown) base[kGameDataFileName][at] = 0xEE;
    base["garage"][64 + 1250] = 0xEE;

    // Encoding over the marked files also renews their checksums, which no longer fit after the
    // bytes were set by hand.
    SaveData save = decodeSave(*encodeSave(fullSave().load(), base));
    save.saveName = "Kim";
    // A change to this car makes its record differ, so the marked gap at byte 1,250 is tested in a
    // record with new content.
    save.garageRecords.at(0).oil = 0;
    SaveFiles files;
    std::string error;
    ASSERT_TRUE(rebuildGamedata(save, files, error)) << error;

    for (const std::size_t at : kUnknown) EXPECT_EQ(files[kGameDataFileName][at], 0xEE) << at;
    EXPECT_EQ(files["garage"][64 + 1250], 0xEE);
    EXPECT_EQ(decodeSave(files).playerName(), "Kim");
}

TEST(Codec, RefusesAValueWithoutRoom) {
    // Most of these go just past a limit: a name holds 32 letters, a block 35 parts, the day 32
    // bits, and slots end at 999. The last one is a result that has no stored form.
    const std::vector<void (*)(SaveData&)> overflows{
        [](SaveData& s) { s.saveName.assign(33, 'n'); },
        [](SaveData& s) { s.calendar.resize(1601); },
        [](SaveData& s) { s.dayIndex = 1LL << 32; },
        [](SaveData& s) { s.garageIndex[0].slot = 1000; },
        [](SaveData& s) { s.garageRecords[1000] = {}; },
        [](SaveData& s) { s.garageRecords[3].blocks[0].parts.resize(36); },
        [](SaveData& s) { s.progress->missions[0] = "platinum"; },
    };
    for (std::size_t i = 0; i < overflows.size(); ++i) {
        SaveData save = SaveBuilder{}.save;
        overflows[i](save);
        EXPECT_FALSE(encodeSave(save, save.files)) << i;
    }
}

TEST(Codec, CountsALicencesResults) {
    SaveBuilder builder;
    auto& licences = builder.save.progress->licences;
    licences[0].results.fill("gold");
    licences[1].results.fill("silver");
    // A red result counts towards no medal, yet the licence is still passed: 14 silvers, 1 bronze
    // and one red give "A 10 0/14/1".
    licences[1].results[0] = "red";
    licences[1].results[1] = "bronze";
    licences[2].results.fill("gold");
    // A single "1st" among 15 golds is enough to keep the licence from being passed.
    licences[2].results[9] = "1st";

    std::vector<std::string> seen;
    const SaveData save = builder.load();
    for (const Licence& l : save.progress->licences) {
        seen.push_back(format("%s %d%d %d/%d/%d", l.id, l.passed, l.allGold, l.golds, l.silvers, l.bronzes));
    }
    EXPECT_THAT(seen, ElementsAre("B 11 16/0/0", "A 10 0/14/1", "IB 00 15/0/0", "IA 00 0/0/0", "S 00 0/0/0"));
}

TEST(CompareSaves, NamesEachFieldThatChanged) {
    // Every edit has to differ from what fullSave sets, or there would be nothing to find. Edits
    // of currentCar touch the ridden copy alone, and those of garageRecords[1] the car that is not
    // ridden.
    const std::vector<std::pair<const char*, void (*)(SaveData&)>> edits{
        {"save stamp", [](SaveData& s) { ++s.stamp.counter; }},
        {"garage header", [](SaveData& s) { ++s.garage->stamp.key; }},
        {"career figures", [](SaveData& s) { ++s.career.prizeCars; }},
        {"riding slot", [](SaveData& s) { s.ridingSlot = 1; }},
        {"garage index 1 ", [](SaveData& s) { ++s.garageIndex[1].weightKg; }},
        {"earlier calendar entry", [](SaveData& s) { ++s.calendar[0].dayIndex; }},
        {"calendar count", [](SaveData& s) { s.calendar.pop_back(); }},
        {"race records", [](SaveData& s) { s.raceRecords.pop_back(); }},
        {"championship", [](SaveData& s) { s.championship.reset(); }},
        {"best times", [](SaveData& s) { ++s.bestTimes[0].times[0]; }},
        {"licences and missions", [](SaveData& s) { s.progress->missions[0] = "gold"; }},
        {"Arcade course list", [](SaveData& s) { s.arcade.courses.clear(); }},
        {"Arcade course records", [](SaveData& s) { ++s.arcade.courseRecords[0].ranking[9].day; }},
        {"Arcade machine records", [](SaveData& s) { ++s.arcade.machineRecords[0].bestScore; }},
        {"favourite cars", [](SaveData& s) { s.arcade.favouriteCars.clear(); }},
        {"favourite courses", [](SaveData& s) { s.arcade.favouriteCourses.clear(); }},
        {"odometer", [](SaveData& s) { ++s.currentCar.odometerMetres; }},
        {"active setting copy", [](SaveData& s) { s.currentCar.activeBlockNumber = 0; }},
        {"condition fixed", [](SaveData& s) { s.currentCar.conditionFixed = false; }},
        {"owned parts bit 248-255", [](SaveData& s) { s.garageRecords[1].setOwnsPart(255, true); }},
        {"colour", [](SaveData& s) { ++s.garageRecords[1].blocks[2].colourNumber; }},
        {"colour table", [](SaveData& s) { s.garageRecords[1].blocks[2].colourReference = 1; }},
        {"fitted parts", [](SaveData& s) { s.garageRecords[1].blocks[0].parts = {1}; }},
        {"car settings", [](SaveData& s) { ++s.garageRecords[1].blocks[1].settings.nitrous; }},
        {"remaining bytes", [](SaveData& s) { ++s.files[kGameDataFileName][230'000]; }},
        {"remaining bytes", [](SaveData& s) { ++s.files["garage"][900'000]; }},
        {"remaining bytes", [](SaveData& s) { s.files.erase("icon.sys"); }},
    };
    const SaveData before = fullSave().load();
    EXPECT_TRUE(compareSaves(before, before).empty());
    for (const auto& [name, edit] : edits) {
        SaveData edited = before;
        edit(edited);
        // The edited files serve as the base for encoding, so edits of single bytes or whole files
        // survive along with the edited fields.
        const SaveData after = decodeSave(encodeSave(edited, edited.files).value());
        // The list must hold exactly one name, so an edit that also showed up under a second field
        // would fail.
        EXPECT_THAT(compareSaves(before, after), ElementsAre(Field(&FieldChange::name, name))) << name;
    }
}

}  // namespace
}  // namespace zrvtest
