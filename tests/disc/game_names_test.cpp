/*
 * Checks the names read from a disc: the spec database's row names, races and colour counts, and
 * above it the texts for cars, colours, parts, events and licences. Each test changes single files
 * of a sample disc through the fixture, writes the image and loads it again. Changes add up within
 * a test, so the order of the steps matters. What went wrong in loading is left in error, even
 * where names could still be loaded.
 */
#include "changed_disc.h"

namespace zrvtest {
namespace {

using namespace testing;
using namespace zrvsave::spec_table;
using zrvsave::specCode;
using zrvsave::SpecDb;

using SpecDatabase = ChangedDisc;
using Names = ChangedDisc;

TEST_F(SpecDatabase, NamesRowsAndCountsColours) {
    const auto db = SpecDb::loadFromDisc(write(), error);
    const DiscCar& car = sampleCar("raiden_gt_99");
    EXPECT_EQ(db->rowName(specCode(kGenericCar, car.id)), "raiden_gt_99");
    EXPECT_EQ(db->rowName(car.colourList()), "raiden_gt_99");
    // A row without a label is shown by its number, whereas no code at all gives no name.
    EXPECT_EQ(db->rowName(specCode(kVariation, 1234)), "#1234");
    EXPECT_EQ(db->rowName(zrvsave::kNoSpecCode), std::nullopt);
    EXPECT_EQ(db->colourCount(car.colourList()), 4u);
    // The same row number in another table. The count depends on the code's table too, so this has
    // none.
    EXPECT_EQ(db->colourCount(specCode(kGenericCar, zrvsave::specCodeRow(car.colourList()))), std::nullopt);
    EXPECT_EQ(db->colourCount(std::nullopt), std::nullopt);
    EXPECT_TRUE(db->hasTableNames(kBrake));
    EXPECT_FALSE(db->hasTableNames(kDefaultParts)) << "its index is on the disc, but is not loaded";
}

TEST_F(SpecDatabase, FindsRacesByPositionAndByLabel) {
    // Positions count from 0 in this order, and the values are row ids. Id 9 stands at positions 0
    // and 4.
    putSpec("RACE.dbt", plainSpecTable(1, {{9}, {7}, {4}, {3}, {9}, {8}}));
    // Id 7 is labelled twice and the later label wins, so "old" finds nothing. Id 5 has a label
    // but no row.
    putSpec("RACE.idi", nameIndexFile({{7, "old"}, {9, "usgp"}, {7, "new"}, {5, "cup"}, {4, "jpcup"}, {3, "jpgp"}}));
    const auto db = SpecDb::loadFromDisc(write(), error);
    EXPECT_EQ(db->raceName(1), "new");
    EXPECT_EQ(db->raceName(5), "#8");
    EXPECT_EQ(db->raceName(6), std::nullopt);
    EXPECT_EQ(db->raceName(-1), std::nullopt);
    EXPECT_EQ(db->raceIndex("new"), 1u);
    EXPECT_EQ(db->raceIndex("old"), std::nullopt);
    // With no label "gp", the regional ones are tried: usgp, id 9, is taken at its first position
    // 0, ahead of jpgp at 3.
    EXPECT_EQ(db->raceIndex("gp"), 0u);
    EXPECT_EQ(db->raceIndex("cup"), 2u) << "the row labelled so is not in the table";

    // A missing race index costs only the labels. The database still loads.
    removeSpec("RACE.idi");
    EXPECT_EQ(SpecDb::loadFromDisc(write(), error)->raceName(0), "#9");
}

TEST_F(Names, OfEverySampleCarAndColourComeBack) {
    const auto names = loadNames();
    ASSERT_EQ(error, "");
    for (const DiscCar& car : sampleDiscContents().cars) {
        EXPECT_EQ(names->textAt(car.id), car.displayName());
        EXPECT_EQ(names->textOf(car.id), car.fullName());
        ASSERT_EQ(names->rowCount(car.id), std::ssize(car.colours));
        for (int i = 0; i < std::ssize(car.colours); ++i) {
            const CarColour colour = names->entryText(car.id, i).value();
            EXPECT_EQ(colour.name, car.colours[i].name);
            // Puts the three bytes together as 0xRRGGBB, the form the sample data uses.
            EXPECT_EQ(static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue),
                      car.colours[i].rgb);
        }
        EXPECT_FALSE(names->entryText(car.id, std::ssize(car.colours)));
        // Cut to 32 bits this id would be the car's own, so an empty text shows that the whole
        // value is compared.
        EXPECT_EQ(names->textAt(car.id + (1ULL << 32)), "");
    }
    // Each load has its own serial, even for an unchanged disc, so two loaded sets can be told
    // apart.
    EXPECT_NE(loadNames()->serial, names->serial);
}

TEST_F(Names, OfCarsFallBackOnTheFullName) {
    putSpec("american_StrDB.sdb", stringTableFile({"", "Full`98", "Short"}));
    // Each row holds the index of the full name, then of the short one. Index 0 is the empty
    // string and 99 lies outside the table, so cars 1 and 2 show the full name. Car 3 has two rows
    // and the later one counts, which leaves it a short name but no full one.
    putSpec("CAR_NAME_american.dbt",
            plainSpecTable(12, {{1, words({1, 0})}, {2, words({1, 99})}, {3, words({1, 1})}, {3, words({99, 2})}}));
    const auto names = loadNames();
    EXPECT_EQ(names->textAt(1), "Full '98");
    EXPECT_EQ(names->textAt(2), "Full '98");
    EXPECT_EQ(names->textAt(3), "Short");
    EXPECT_EQ(names->textOf(3), "");
}

TEST_F(Names, OfColoursComeFromTheListThatACodeNames) {
    // Both cars point at row 5101, but car 2 does so in the wheel table, which is no colour list.
    // Its count is therefore 0.
    putSpec("CAR_VARIATION_american.dbt",
            plainSpecTable(8, {{1, words({5101, kVariation})}, {2, words({5101, kWheel})}}));
    const auto names = loadNames();
    // A code from another table does not choose a list, so the car's own is used. A colour list
    // code does choose, and if its row is missing, as 77 is, there is no colour.
    EXPECT_EQ(names->entryText(1, 0, specCode(kWheel, 5102))->name, "Morning Sky");
    EXPECT_EQ(names->entryText(1, 0, specCode(kVariation, 5102))->name, "Saffron Yellow");
    EXPECT_FALSE(names->entryText(1, 0, specCode(kVariation, 77)));
    EXPECT_FALSE(names->entryText(1, std::numeric_limits<int>::max()));
    EXPECT_EQ(names->rowCount(2), 0);
}

TEST_F(Names, OfPartsFollowTheTypeByteOfTheirRow) {
    // The type is the third byte in a brake row but the second in a tyre row. The 9s must be
    // passed over.
    putSpec("BRAKE.dbt", plainSpecTable(3, {{1, {9, 9, 0}}, {2, {0, 0, 1}}, {3, {0, 0, 2}}}));
    putSpec("REARTIRE.dbt", plainSpecTable(2, {{1, {0, 12}}}));
    putSpec("GEAR.dbt", plainSpecTable(34, {{1, Bytes(34, 1)}}));
    const auto names = loadNames();
    // An empty name is expected for a type that has no text, as well as for a table or row that is
    // not there.
    const std::pair<zrvsave::SpecCode, std::string_view> cases[] = {
        {specCode(kBrake, 1), ""},
        {specCode(kBrake, 2), "Racing brakes"},
        {specCode(kBrake, 3), ""},
        {specCode(kRearTire, 1), "Snow"},
        {specCode(kGear, 1), ""},
        {specCode(kAscc, 1), ""},
        {partCode(kFrontTire, 0), "Normal: economy"},
        {partCode(kLsd, 2), "1.5-way differential"},
        {partCode(kSupercharger, 1), "Supercharger"},
        {partCode(kWheel, 1), "Five-spoke alloys"},
        {partCode(kWheel, 50), ""},
    };
    for (const auto& [part, name] : cases) EXPECT_EQ(names->partName(part), name) << part;
}

TEST_F(Names, OfEventsAndLicencesAreCleanedTexts) {
    // The full-width letter becomes a plain Z, and the blanks and the line break around the name
    // go.
    put(kTextFilePath, textFile({{"EventName", {{"cup", " \uFF3A Cup\n"}}}, {"LicenseName", {{"l0b0000", "B"}}}}));
    const auto names = loadNames();
    EXPECT_EQ(names->lookupEventName("cup"), "Z Cup");
    EXPECT_EQ(names->lookupLicenseName("l0b0000"), "B");
    // The key exists, but only among the events: sections are not mixed.
    EXPECT_EQ(names->lookupLicenseName("cup"), "");
    EXPECT_EQ(names->lookup("Missing", "cup"), "");
}

TEST_F(Names, LoadAsFarAsTheDiscAllows) {
    // The table loads with a row size of 12, as above, so 11 makes it unreadable. The other names
    // still load.
    putSpec("CAR_NAME_american.dbt", plainSpecTable(11, {{1}}));
    EXPECT_TRUE(loadNames());
    EXPECT_EQ(error, "the disc's car names could not be read");

    removeSpec("CAR_NAME_american.dbt");
    EXPECT_EQ(loadNames()->lookupEventName("am_weekend"), "Weekend Trophy");
    EXPECT_EQ(error,
              "the disc's car names could not be read: specdb/ZRV_US2560/CAR_NAME_american.dbt is not in ZRV.VOL");

    // One missing index can be borne, but without any of them the spec database fails and no names
    // come back.
    std::erase_if(image.files, [](const auto& file) { return file.first.ends_with(".idi"); });
    EXPECT_FALSE(loadNames());
    EXPECT_EQ(error, "the disc's spec database could not be read");

    EXPECT_FALSE(loadGameNames(folder / "missing.iso", error));
    EXPECT_EQ(error, "cannot open the disc image");
}

}  // namespace
}  // namespace zrvtest
