/*
 * Builds car catalogues from a sample disc whose files each test may replace. Changes stay in
 * memory until loadCatalogue() writes the image, loads the names from it and builds the catalogue
 * from both, so they must be made before that call. The tests follow data from the spec tables,
 * text file and scripts into cars, makers, prizes and used-car weeks, and check what remains when
 * a source is missing or damaged. A failed build returns null and leaves its reason in the
 * fixture's error string.
 */
#include "changed_disc.h"
#include "disc/car_picture.h"
#include "support/sample/sample_install.h"

namespace zrvtest {
namespace {

using namespace testing;
using Catalogue = ChangedDisc;

TEST_F(Catalogue, DescribesACarFromItsRowAndItsStandardParts) {
    const auto catalogue = loadCatalogue();
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->cars.size(), sampleDiscContents().cars.size());
    const CatalogueCar* car = catalogue->findByLabel("xjr9_race_88");
    ASSERT_TRUE(car);
    EXPECT_THAT(std::tie(car->displayName, car->fullName, car->maker),
                FieldsAre("Merlin Prototype '88", "Ashby Vale Merlin Prototype '88", "Ashby Vale"));
    EXPECT_THAT(std::tie(car->price, car->year, car->rowFlag, car->rowCode), FieldsAre(3'500'000, 1988, true, 7));
    EXPECT_THAT(std::tie(car->engineKnown, car->powerPs, car->torque, car->drivetrain), FieldsAre(true, 750, 8440, 3));
    EXPECT_THAT(std::tie(car->weightKg, car->lengthMm, car->heightMm, car->wheelbaseMm, car->frontWeightPercent),
                FieldsAre(880, 4780, 1060, 2760, 44));
    EXPECT_EQ(car->frontTyre, (TyreSize{310, 35, 18}));
    EXPECT_EQ(car->rearTyre, (TyreSize{355, 35, 18}));
    EXPECT_EQ(catalogue->findById(153), car);
    // Ids are compared in full: cut to 32 bits, this one would be 153 again.
    EXPECT_FALSE(catalogue->findById(153 + (1ULL << 32)));
    EXPECT_FALSE(catalogue->findByLabel("XJR9_race_88"));
}

TEST_F(Catalogue, KeepsDefaultsWherePartRowsAreMissingShortOrImplausible) {
    // Each replaced table has the single row 1101, which serves car 101; car 102 finds no row at
    // all. The chassis row is long enough, but its last byte claims 100% of the weight in front,
    // which is rejected while the weight beside it is kept.
    Bytes chassis(29, 1), drivetrain(17, 4);
    chassis[28] = 100;
    putSpec("CHASSIS.dbt", plainSpecTable(29, {{1101, chassis}}));
    putSpec("DRIVETRAIN.dbt", plainSpecTable(17, {{1101, drivetrain}}));
    putSpec("ENGINE.dbt", plainSpecTable(29, {{1101, Bytes(29, 1)}}));
    putSpec("FRONTTIRE.dbt", plainSpecTable(8, {{1101, words({202, zrvsave::spec_table::kWheel})}}));
    removeSpec("REARTIRE.dbt");
    const auto catalogue = loadCatalogue();
    const CatalogueCar& car = catalogue->cars.at(101);
    EXPECT_EQ(car.weightKg, 0x0101);
    EXPECT_EQ(car.frontWeightPercent, 0);
    // 4 is no known drivetrain, so the field keeps its default of -1.
    EXPECT_EQ(car.drivetrain, -1);
    EXPECT_FALSE(car.engineKnown);
    EXPECT_EQ(car.frontTyre, TyreSize{});
    EXPECT_EQ(car.rearTyre, TyreSize{});
    EXPECT_EQ(catalogue->cars.at(102).weightKg, 0);
}

TEST_F(Catalogue, TheMakerIsTheLongestKnownNameThatBeginsTheCars) {
    put(kTextFilePath,
        textFile({{"TunerName",
                   {{"a", "Ashby"}, {"b", "ASHBY VALE"}, {"c", "Hoshi"}, {"d", ""}, {"e", "Okuda Lumen 2.0 '01"}}}}));
    const auto catalogue = loadCatalogue();
    // "Ashby" fits as well, but the longer entry wins. Case is ignored in the comparison, and the
    // result is spelled as in the list.
    EXPECT_EQ(catalogue->findByLabel("regent_v12_03")->maker, "ASHBY VALE");
    // "Hoshi" ends in the middle of a word and does not count. The list holds no "Hoshimi", so the
    // maker comes from the car's own name; the same goes for "Okuda" below.
    EXPECT_EQ(catalogue->findByLabel("pipit_13_02")->maker, "Hoshimi");
    EXPECT_EQ(catalogue->findByLabel("lumen_20_01")->maker, "Okuda");
}

TEST_F(Catalogue, ReadsThePrizeListOutOfTheScriptsLists) {
    // clang-format off
    put("projects/zrmode/US_carlist.adc", scriptFile({
        "ignored", "hoshimi_carlist", "pipit_rs_03", "no_showroom_carlist", "mesa_v8_70",
        "condition_carlist", "win", "push", "weeks", "PresentData", "all_gold", "license", "_carlist", "ignored",
        "condition_carlist", "win", "win", "condition_carnum",
        "detail_carlist", "d1", "d2", "prizes.ad", "d3", "d4", "d5", "d6",
        "type_carlist", "car", "course", "PresentTimeData", "car", "car", "car",
        "content_carlist", "mesa_v8_70", "pipit_13_02", "NewCarData", "pipit_rs_03", "mesa_v8_70", "unknown", "spare",
        "content2_carlist", "2", "dirt"}));
    // clang-format on
    const auto catalogue = loadCatalogue();
    // Row n takes the nth entry of each list. Words such as "push", "PresentData" or "prizes.ad"
    // are not entries, and a second list of the same name continues the first. The type list is
    // the shortest with 5 entries, so the sixth condition, detail and content are dropped; only
    // the last column may run out, which shows as "-".
    EXPECT_EQ(catalogue->prizeRowCount, 5u);
    EXPECT_THAT(catalogue->prizeRows, ElementsAre(FieldsAre("win", "d1", "car", "mesa_v8_70", "2"),
                                                  FieldsAre("weeks", "d2", "course", "pipit_13_02", "dirt"),
                                                  FieldsAre("all_gold", "d3", "car", "pipit_rs_03", "-"), _,
                                                  FieldsAre("win", "d5", "car", "unknown", "-")));
    // Only rows of type "car" with a known label count, and rows for one car are gathered:
    // mesa_v8_70 gets rows 1 and 4. The closing flags come from the lists at the top: pipit_rs_03
    // is in hoshimi_carlist, mesa_v8_70 in no_showroom_carlist.
    EXPECT_THAT(
        catalogue->prizeCars,
        ElementsAre(FieldsAre(141, "mesa_v8_70",
                              ElementsAre(FieldsAre("win", "d1", "2"), FieldsAre("license", "d4", "-")), false, true),
                    FieldsAre(102, "pipit_rs_03", SizeIs(1), true, false)));
}

TEST_F(Catalogue, ReadsEachUsedCarWeekOnce) {
    const auto catalogue = loadCatalogue();
    // Nothing is read until a week is asked for.
    EXPECT_THAT(catalogue->usedCarWeeks, IsEmpty());
    EXPECT_TRUE(catalogue->isUsedCarOfWeek(99, "r390_race_98"));
    EXPECT_FALSE(catalogue->isUsedCarOfWeek(98, "r390_race_98"));
    EXPECT_FALSE(catalogue->isUsedCarOfWeek(100, "r390_race_98"));
    // With the image gone, only the copy of week 99 kept from the first question can answer.
    std::filesystem::remove(catalogue->disc->imagePath);
    EXPECT_TRUE(catalogue->isUsedCarOfWeek(99, "r92cp_92"));
}

TEST_F(Catalogue, WithoutNamesHasCarsButNoLabels) {
    const auto catalogue = buildCarCatalogue(write(), nullptr, error);
    // Prices come from the car table and survive; maker, labels and the prizes found through
    // labels all need the names.
    EXPECT_EQ(catalogue->cars.at(101).price, 11'800);
    EXPECT_EQ(catalogue->cars.at(101).maker, "");
    EXPECT_THAT(catalogue->carIdsByLabel, IsEmpty());
    EXPECT_THAT(catalogue->prizeCars, IsEmpty());
}

TEST_F(Catalogue, RowsCannotMultiplyOneLongNameWithoutEnd) {
    std::vector<TableRow> rows;
    for (std::uint32_t id = 0; id < 200; ++id) rows.push_back({id});
    // All 200 rows in each table refer to this one string, so copying it for each would take 13
    // million characters per table. Early rows get the whole name and late ones an empty name,
    // which keeps the total bounded.
    putSpec("american_StrDB.sdb", stringTableFile({std::string(65'000, 'x')}));
    for (const char* table : {"GENERIC_CAR.dbt", "CAR_NAME_american.dbt", "VARIATIONamerican.dbt"})
        putSpec(table, plainSpecTable(40, rows));
    const auto names = loadNames();
    EXPECT_THAT(names->colours.at(0).at(0).name, SizeIs(65'000));
    EXPECT_EQ(names->colours.at(199).at(0).name.size(), 0u);
    const auto catalogue = buildCarCatalogue(write(), names.get(), error);
    EXPECT_THAT(catalogue->cars.at(0).fullName, SizeIs(65'000));
    EXPECT_EQ(catalogue->cars.at(199).fullName.size(), 0u);
}

TEST_F(Catalogue, NeedsItsCarTables) {
    // The table itself is readable, but its 23-byte rows are too short to make a car.
    putSpec("GENERIC_CAR.dbt", plainSpecTable(23, {{1}}));
    EXPECT_FALSE(loadCatalogue());
    EXPECT_EQ(error, "the disc has no cars");
    // The car table is still changed, yet this error is the one reported: an unreadable table is
    // noticed before the lack of cars.
    putSpec("DEFAULT_PARTS.dbt", {});
    EXPECT_FALSE(loadCatalogue());
    EXPECT_EQ(error, "the disc's car table could not be read: not a ZRV spec table");
    EXPECT_FALSE(buildCarCatalogue(folder / "missing.iso", nullptr, error));
    EXPECT_EQ(error, "cannot open the disc image");
}

TEST_F(Catalogue, OfTheSampleInstallShowsTheExtraCarThroughItsPack) {
    addSampleDisc(folder.path());
    // The pack is a global setting and must be in place before names and catalogue are loaded.
    ASSERT_TRUE(zrvsave::setExtraCarsPack(zrvsave::extraCarsPackIn(folder.path()), error)) << error;
    const auto names = loadGameNames(sampleDiscPath(folder.path()), error);
    const auto catalogue = buildCarCatalogue(sampleDiscPath(folder.path()), names.get(), error);
    // Reset for the tests that follow. The pictures below are thus loaded with the setting already
    // cleared.
    zrvsave::setExtraCarsPack({}, error);

    const CatalogueCar* car = catalogue->findByLabel("reza_supra_01");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->fullName, "Reza Tempest GT '01");
    EXPECT_EQ(car->powerPs, 330);
    RgbaPicture picture;
    for (const auto& [label, id] : catalogue->carIdsByLabel) {
        EXPECT_EQ(loadCarPicture(*catalogue, label, picture), sampleCar(label).picture != PictureForm::Placeholder)
            << label;
    }
}

}  // namespace
}  // namespace zrvtest
