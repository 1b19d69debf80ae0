/*
 * Exercises reading a save from a card folder, a save folder or a card image, and the messages and
 * flags that decoding gives. Most tests take the files of a save from SaveBuilder, change some
 * bytes or fields, pass them to a loader or straight to decodeSave, and then check the resulting
 * SaveData. Read failures come from file gates that last as long as their scope. The expected
 * messages are literal, so rewording one in the loader means changing it here too.
 */
#include <gmock/gmock.h>

#include <limits>

#include "disc/spec_db.h"
#include "save/save_loader.h"
#include "support/card_builder.h"
#include "support/file_faults.h"
#include "support/save_builder.h"
#include "support/test_files.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

using namespace zrvsave;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::vector<std::string> messagesOf(const SaveData& save) {
    std::vector<std::string> texts;
    for (const ReaderMessage& message : save.messages) texts.push_back(message.text);
    return texts;
}

TEST(SaveLoader, ReadsACardFolderASaveFolderAndACardFile) {
    const TempFolder root;
    const SaveFiles files = SaveBuilder{}.credits(1234).files();
    const Path saveFolder = putSave(root / "mc0", files);
    const Path cardFile = putFile(root / "card.ps2", CardBuilder{{{kSaveFolderName, files}}}.bytes());

    // A single entry point has to tell the three kinds of source apart, and each must give back
    // the same files, byte for byte. No SpecDb is passed in this loop, so progress stays empty;
    // the last check of the test passes one and gets it.
    for (const Path& source : {root / "mc0", saveFolder, cardFile}) {
        const SaveData save = loadSaveAt(source);
        ASSERT_TRUE(save.passesLoadChecks()) << save.error;
        EXPECT_EQ(save.garage->credits, 1234U);
        EXPECT_TRUE(save.files == files);
        EXPECT_THAT(save.messages, IsEmpty());
        EXPECT_FALSE(save.progress);
    }
    EXPECT_EQ(loadSaveAt(root / "mc0").source, "folder " + pathToUtf8(root / "mc0") + " / BAKVRA-40215GAMEDATA");
    EXPECT_EQ(loadSaveAt(saveFolder).source, "folder " + pathToUtf8(saveFolder));
    const SpecDb specDb;
    EXPECT_TRUE(loadSaveAt(saveFolder, &specDb).progress);
}

TEST(SaveLoader, SaysWhyASaveWasNotRead) {
    const TempFolder root;
    EXPECT_THAT(loadCardFolderSave(root / "none").error, StartsWith("no ZRV save data: "));
    EXPECT_THAT(loadCardImageSave(putFile(root / "card.ps2", "not a card")).error, testing::Not(IsEmpty()));

    // One byte short of the sound 237,760, so the size in the message is 237759. A file refused
    // for its size counts neither as loaded nor as unsupported.
    SaveFiles cut = SaveBuilder{}.files();
    cut[kGameDataFileName].pop_back();
    const SaveData shortSave = loadSaveFolder(putSave(root / "short", cut));
    EXPECT_EQ(shortSave.error, "BAKVRA-40215GAMEDATA is not a ZRV save file (237759 bytes)");
    EXPECT_FALSE(shortSave.loaded || shortSave.unsupported);

    const SaveData gamesOwn = loadSaveFolder(putSave(root / "own", unsupportedSave()));
    EXPECT_TRUE(gamesOwn.unsupported);
    EXPECT_FALSE(gamesOwn.loaded || gamesOwn.needsRepair());
    EXPECT_THAT(gamesOwn.error, testing::HasSubstr("cannot decode"));

    const Path locked = SaveBuilder{}.writeToCard(root / "locked");
    {
        // The inner braces end this gate before the next one starts, so the two kinds of failure
        // do not mix.
        const auto gate = failSteps({FileStep::Read}, "garage");
        EXPECT_EQ(loadSaveFolder(locked).error, "cannot read the garage file: " + kInjectedError.message());
    }
    {
        // An empty error code lets a step go ahead. kHeld gets a message of its own and fills
        // heldFile, which tells a file in use from one that cannot be read.
        const ScopedFileGate held{[](FileStep step, const Path& path) {
            return step == FileStep::Read && path.filename() == "garage" ? kHeld : std::error_code{};
        }};
        const SaveData read = loadSaveFolder(locked);
        EXPECT_EQ(read.error, "another program has garage open; try again once it is closed");
        EXPECT_EQ(read.heldFile, "garage");
    }
    // Without a file name the failure is not confined to garage, and the message names the save
    // data file instead.
    const auto gate = failSteps({FileStep::Read});
    EXPECT_EQ(loadSaveFolder(locked).error, "cannot read BAKVRA-40215GAMEDATA: " + kInjectedError.message());
}

TEST(SaveLoader, FindsDamage) {
    // The passes field is what passesLoadChecks must give for the damage. The save counts as
    // loaded in each case and never as needing repair.
    struct Case {
        const char* message;
        bool passes;
        void (*damage)(SaveFiles&);
    };
    // An empty garage file and an absent one differ: the empty one has no header to match and
    // fails the checks, while the erased one is only reported. Cut to 5000 bytes, the file is also
    // only reported. Each damage works on its own copy of the sound files, and Contains lets other
    // messages come along with the expected one.
    const Case cases[]{
        {"GAMEDATA envelope CRC does not match", false, [](SaveFiles& f) { ++f[kGameDataFileName][40]; }},
        {"GAMEDATA envelope CRC does not match", false, [](SaveFiles& f) { f[kGameDataFileName].push_back(0); }},
        {"GAMEDATA inner header has the wrong magic", false, [](SaveFiles& f) { ++f[kGameDataFileName][64]; }},
        {"GAMEDATA inner header has the wrong length", false, [](SaveFiles& f) { ++f[kGameDataFileName][68]; }},
        {"GAMEDATA inner header CRC does not match", false, [](SaveFiles& f) { ++f[kGameDataFileName].back(); }},
        {"garage header does not match the save data (key, counter)", false, [](SaveFiles& f) { ++f["garage"][20]; }},
        {"garage header does not match the save data (key, counter)", false, [](SaveFiles& f) { f["garage"] = {}; }},
        {"garage file is 5000 bytes, not 1280064", true, [](SaveFiles& f) { f["garage"].resize(5000); }},
        {"no garage file", true, [](SaveFiles& f) { f.erase("garage"); }},
    };
    const SaveFiles sound = SaveBuilder{}.files();
    for (const Case& c : cases) {
        SaveFiles files = sound;
        c.damage(files);
        const SaveData save = decodeSave(files);
        EXPECT_TRUE(save.loaded && !save.needsRepair()) << c.message;
        EXPECT_EQ(save.passesLoadChecks(), c.passes) << c.message;
        EXPECT_THAT(messagesOf(save), Contains(c.message));
    }
}

TEST(SaveLoader, PointsOutUnusualValues) {
    SaveBuilder builder;
    // The values sit on both sides of their limits. With today at 1, the car added on day 1 draws
    // no message and the one added on day 2 does; race type 3 is accepted and 9 is not.
    // ElementsAre also fixes the order of the messages.
    builder.credits(100'000'000).car({.dayAdded = 0}).car({.dayAdded = 1});
    builder.car({.dayAdded = 2, .record = drivenCar({.oil = std::numeric_limits<float>::quiet_NaN()})});
    builder.save.dayIndex = 1;
    builder.save.ridingSlot = 7;
    builder.save.raceRecords = {{0, 3}, {1, 9}};
    EXPECT_THAT(messagesOf(builder.load()),
                ElementsAre("credits 100000000 are above the limit", "garage entry 2 added on day 2, after today (1)",
                            "garage entry 2 has an oil, dirt or wear value that is no number",
                            "the car you drive is in garage slot 7, which holds no car",
                            "calendar holds 3 days of events but only 1 days have passed",
                            "race record row 1 has type 9 (not 0..3): leave it alone"));

    SaveBuilder early;
    // One credit less than the amount reported above, so the date is the only thing left to
    // report.
    early.credits(99'999'999).save.dayIndex = -3;
    EXPECT_THAT(messagesOf(early.load()), ElementsAre("today is before 2005-04-02 (day -3)"));
}

TEST(SaveData, DatesCountFromTheSecondOfApril2005) {
    SaveData save;
    // The comma operator stores the day before date() reads it, and the lambda returns what date()
    // gives: an optional, empty when the day is too far off to be written as a date.
    const auto dateOf = [&](std::int64_t day) { return save.dayIndex = day, save.date(); };
    EXPECT_EQ(dateOf(0), "2005-04-02");
    EXPECT_EQ(dateOf(-2), "2005-03-31");
    EXPECT_EQ(dateOf(1063), "2008-02-29");
    EXPECT_EQ(dateOf(4'000'000'000), std::nullopt);
}

}  // namespace
}  // namespace zrvtest
