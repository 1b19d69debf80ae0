/*
 * Checks the rows and totals shown for the cars of a save. buildSaveView lists the cars with
 * names, colours, parts and settings; buildGarageView adds condition, performance estimates and
 * counts, and can fill gaps from a catalogue. Tests fill the fixture's save and names before
 * building a view, in which the driven car comes first and the rest follow by slot. The last test
 * covers the functions that bring a stored selection back in line with such a view.
 */
#include "save/summary/garage_view.h"

#include "disc/car_catalogue.h"
#include "save/summary/save_view.h"
#include "summary_fixture.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using zrvsave::AcquiredKind;
using namespace zrvsave::spec_table;

class GarageRows : public zrvtest::SummaryFixture {
protected:
    // Builds a new view on each call and returns the rows by value, so a change to save shows in
    // the next call.
    std::vector<SaveCarRow> rows() const { return buildSaveView(save, &names).cars; }
};

TEST_F(GarageRows, TheDrivenCarComesFirstAndRecordsOverrideTheIndex) {
    // The last number of a colour is what the save refers to, counted from 1 here and from 0
    // there. The single colour of 77 has number 2, so colourNumber 1 finds it although it is first
    // in its list.
    names.addCar(7, "Kaze Wren GT", "Wren GT", {{"Chalk", 1, 2, 3, 1}, {"Reed", 4, 5, 6, 2}});
    names.colours[77] = {{"", 7, 8, 9, 2}};
    addCar(2, 7).odometerAtPurchase = 1500;
    addCar(3, 7).state = 0;
    addCar(4, 7).powerHundredths = 28550;
    addCar(9, 7);
    save.garageRecords[4].odometerMetres = 4000;
    save.garageRecords[4].activeBlockNumber = 2;
    save.garageRecords[4].blocks[2].colourNumber = 1;
    // Slot 9 is driven, so the 9000 m of currentCar outrank this 1 m. Slot 4 takes its distance
    // from its record and its colour from the record's active block 2. Slot 2 has no record and
    // falls back to the index.
    save.garageRecords[9].odometerMetres = 1;
    save.ridingSlot = 9;
    save.currentCar.odometerMetres = 9000;
    save.currentCar.blocks[0] = {.colourReference = zrvsave::specCode(kVariation, 77), .colourNumber = 1};

    std::vector<std::string> seen;
    for (const SaveCarRow& row : rows()) {
        seen.push_back(format("%d%s %lld m, %s %d-%d-%d, %.1f PS", row.slot, row.driving ? "*" : "", row.odometerMetres,
                              row.colourName, row.swatchRed, row.swatchGreen, row.swatchBlue, row.powerHp));
    }
    EXPECT_THAT(seen, ElementsAre("9* 9000 m, Colour 2 7-8-9, 0.0 PS", "2 1500 m, Chalk 1-2-3, 0.0 PS",
                                  "4 4000 m, Reed 4-5-6, 285.5 PS"));
    // Without a record nothing is known of later parts or settings; slot 4 has a record that lists
    // no parts, which means standard ones.
    EXPECT_THAT(rows()[1].partsNote, testing::StartsWith("As it came"));
    EXPECT_THAT(rows()[1].settings, IsEmpty());
    EXPECT_EQ(rows()[2].partsNote, "Standard parts.");
}

TEST_F(GarageRows, NamesFallBackToTheLabelAndThenToTheCode) {
    names.addCar(1, "Kaze Wren", "Wren");
    names.addCar(2, "Kaze Tern", "");
    names.addLabel(3, "heron_02");
    for (const int id : {1, 2, 3, 4}) addCar(id, static_cast<std::uint64_t>(id));
    save.ridingSlot = 1;

    std::vector<std::string> seen;
    for (const SaveCarRow& row : rows()) seen.push_back(format("%s|%s|%d", row.name, row.fullName, row.nameFromDisc));
    // nameFromDisc is set for a car name but not for a label. An empty short name is replaced by
    // the full one, which is then not repeated in fullName.
    EXPECT_THAT(seen, ElementsAre("Wren|Kaze Wren|1", "Kaze Tern||1", "heron_02||0", "Car #4||0"));

    const SaveCarRow bare = buildSaveView(save, nullptr).cars.front();
    EXPECT_EQ(bare.name, "Car #1");
    EXPECT_EQ(bare.colourName, "Colour 1");
    EXPECT_FALSE(bare.hasSwatch);
    EXPECT_EQ(bare.partsNote, "Part names come from your ZRV disc image.");
}

TEST_F(GarageRows, TheCalendarTellsHowACarWasObtained) {
    names.addCar(2, "Kaze Tern", "Tern");
    for (const int id : {1, 2, 3, 4}) addCar(id, static_cast<std::uint64_t>(id)).dayAdded = 11;
    // An entry describes a car when both day and car match. For car 1 the later entry wins, and
    // kind 7 is unknown and reads "Got". Car 4 was bought on another day, so its entry without a
    // kind applies. Shown days are the index plus one.
    save.calendar = {{11, AcquiredKind::Prize, 1},           {11, AcquiredKind::BoughtUsed, 1},
                     {11, AcquiredKind::Prize, 2},           {11, AcquiredKind{7}, 3},
                     {10, AcquiredKind::BoughtNew, 4},       {11, std::nullopt, 4},
                     {12, AcquiredKind::Prize, std::nullopt}};

    std::vector<std::string> seen;
    for (const SaveCarRow& row : rows()) seen.push_back(row.obtainedText + (row.prizeCar ? "!" : ""));
    EXPECT_THAT(seen, ElementsAre("Bought used, day 12", "Prize car, day 12!", "Got, day 12", "Day 12"));
    // The prize list reads the calendar itself, so car 1 stays on it though its row says it was
    // bought. The entry without a car is left out.
    EXPECT_THAT(buildSaveView(save, &names).prizeCars, ElementsAre("Car #1 (day 12)", "Tern (day 12)"));
}

TEST_F(GarageRows, TyresLeadThePartsAndDecideWhetherACarCountsAsARacer) {
    const auto frontSoft = addPart(kFrontTire, 9, "FRONTTIRE_RACING_SOFT", "Racing Soft");
    const auto frontRoad = addPart(kFrontTire, 4, "FRONTTIRE_SPORTS_MEDIUM", "Road Medium");
    const auto rearRoad = addPart(kRearTire, 4, "FRONTTIRE_SPORTS_MEDIUM", "Road Medium");
    const auto chip = addPart(kComputer, 1, "COMPUTER", "Chip");
    const auto standardGears = zrvsave::specCode(kGear, 0);
    const auto wheel = zrvsave::specCode(kWheel, 5);
    names.addLabel(wheel, "mesh");
    names.texts["WheelName"]["mesh"] = "Mesh";
    zrvsave::GarageEntry& entry = addCar(0, 1);
    entry.powerHundredths = 30000;
    entry.weightKg = 1200;
    // The lines do not follow the order of the block: tyres come first, then wheels, and the
    // standard gears of row 0 get none. Of two front tyres the later one counts. The front tyre
    // decides both the tyres text and the racer flag, so a rear tyre by itself leaves the text
    // empty.
    const struct {
        std::vector<std::uint64_t> parts;
        std::vector<std::string> lines;
        const char* tyres;
        bool race;
    } cases[] = {
        {{wheel, rearRoad, chip, standardGears, frontSoft},
         {"Front: Racing Soft", "Rear: Road Medium", "Wheels: Mesh", "Chip"},
         "Racing Soft",
         true},
        {{chip, frontSoft, frontRoad, rearRoad}, {"Road Medium, front and rear", "Chip"}, "Road Medium", false},
        {{rearRoad}, {"Rear: Road Medium"}, "", false},
    };
    for (const auto& expected : cases) {
        save.garageRecords[0].blocks[0].parts = expected.parts;
        const GarageView::Car car = buildGarageView(save, &names, nullptr).cars.at(0);
        EXPECT_EQ(car.parts, expected.lines);
        EXPECT_EQ(car.partsNote, "Everything else is standard.");
        EXPECT_EQ(car.tyres, expected.tyres);
        EXPECT_EQ(car.estimate, estimatePerformance({300, 1200, 0, expected.race}));
    }
}

TEST_F(GarageRows, SettingsThatAreNotSetAreLeftOut) {
    addCar(0, 1);
    zrvsave::CarSettings& settings = save.garageRecords[0].blocks[0].settings;
    // Unset gearing gets no line, so the list starts at ride height, while ballast is still
    // listed, as "none".
    const std::vector<SaveCarSetting> unset = rows()[0].settings;
    EXPECT_EQ(unset.front().label, "Ride height F / R");
    EXPECT_EQ(unset.back(), (SaveCarSetting{"Ballast", "none"}));

    // Ratios are in thousandths, and the list of gears ends at the first 0, so 700 does not
    // appear.
    settings = {.reverseRatio = 3500,
                .gearRatios = {3200, 2100, 905, 0, 700},
                .finalDrive = 4010,
                .brakeBalance = {1, 2},
                .camber = {3, 4},
                .rideHeight = {300, 310},
                .toe = {5, 6},
                .springs = {7, 8},
                .dampers = {1, 2, 3, 4, 5, 6, 7, 8},
                .antiRollBars = {9, 10},
                .limitedSlip = {{11, 12, 13}, {14, 15, 16}},
                .tractionControl = 17,
                .ballastWeight = 20,
                .ballastPosition = -5,
                .nitrous = 200};
    const SaveCarSetting expected[] = {
        {"Gear ratios", "3.200 / 2.100 / 0.905  (reverse 3.500)"},
        {"Final drive", "4.010"},
        {"Ride height F / R", "300 / 310"},
        {"Springs F / R", "7 / 8"},
        {"Dampers", "1 2 3 4 / 5 6 7 8"},
        {"Camber F / R", "3 / 4"},
        {"Toe F / R", "5 / 6"},
        {"Anti-roll bars F / R", "9 / 10"},
        {"LSD front", "11 / 12 / 13"},
        {"LSD rear", "14 / 15 / 16"},
        {"Traction control", "17"},
        {"Brake balance F / R", "1 / 2"},
        {"Ballast", "20, position -5"},
        {"Nitrous", "200"},
    };
    EXPECT_THAT(rows()[0].settings, ElementsAreArray(expected));
}

using GarageViewTest = zrvtest::SummaryFixture;

TEST_F(GarageViewTest, ConditionComesFromTheRecordOrElseFromTheOdometer) {
    for (const int slot : {0, 1, 2}) addCar(slot, 1);
    // Without a record the odometer serves as an estimate: 7500 km is held at 6000 for oil and
    // 3000 for the body. Oil is due from 5000 km, so slot 4, one metre short, is not.
    addCar(3, 1).odometerAtPurchase = 7'500'000;
    addCar(4, 1).odometerAtPurchase = 4'999'999;
    save.ridingSlot = 0;
    save.currentCar = {.oil = 5'000'000, .dirt = 0.2F, .bodyWear = 2500};
    // Slot 0 has the flag in every block and counts as rigid; slot 1 has it in one block alone and
    // does not.
    for (auto& block : save.currentCar.blocks) block.increaseRigidity = true;
    // Negative oil counts down from 300 km: -1 m leaves 299.999 and -300000 m leaves 0. Negative
    // dirt and body wear show as 0.
    save.garageRecords[1] = {.oil = -1, .dirt = 1, .bodyWear = -4, .conditionFixed = true};
    save.garageRecords[1].blocks[0].increaseRigidity = true;
    save.garageRecords[2] = {.oil = -300'000, .dirt = -0.1F};

    const GarageView garage = buildGarageView(save, nullptr, nullptr);

    std::vector<std::string> seen;
    for (const GarageView::Car& car : garage.cars) {
        seen.push_back(format("%d: oil %.3f%s, dirt %.2f, body %.1f%s%s", car.conditionSource, car.oilKm,
                              car.oilChangeDue ? " due" : "", car.dirt, car.bodyWearKm,
                              car.increaseRigidity ? " rigid" : "", car.conditionFixed ? " fixed" : ""));
    }
    EXPECT_THAT(
        seen, ElementsAre("2: oil 5000.000 due, dirt 0.25, body 2.5 rigid", "3: oil 299.999, dirt 1.00, body 0.0 fixed",
                          "3: oil 0.000, dirt 0.00, body 0.0", "1: oil 6000.000 due, dirt 0.00, body 3000.0",
                          "1: oil 4999.999, dirt 0.00, body 3000.0"));
    EXPECT_EQ(garage.oilDueCount, 2);
    EXPECT_EQ(garage.dirtyCount, 2);
    EXPECT_EQ(garage.rigidityCount, 1);
    EXPECT_EQ(garage.conditionKnownCount, 3);
}

TEST_F(GarageViewTest, TheCatalogueFillsInWhatTheSaveLacksAndLivesAsLongAsTheView) {
    auto catalogue = std::make_shared<CarCatalogue>();
    catalogue->cars[7] = {
        .id = 7, .label = "wren", .maker = "Kaze", .rowFlag = true, .powerPs = 500, .weightKg = 900, .drivetrain = 3};
    addCar(0, 7);
    addCar(1, 7).powerHundredths = 61000;
    // The low 32 bits equal 7, but the whole code is a different one. Cutting it to 32 bits would
    // give this car the data of car 7.
    addCar(2, (1ULL << 32) + 7);

    const GarageView garage = buildGarageView(save, nullptr, catalogue);
    // The returned pointer is a temporary that ends with this statement, so from here the view
    // alone keeps the catalogue alive. Without that, catalogueCar would point to freed memory.
    const std::weak_ptr<CarCatalogue> released = std::exchange(catalogue, nullptr);

    ASSERT_FALSE(released.expired());
    EXPECT_EQ(garage.cars[0].catalogueCar->label, "wren");
    EXPECT_EQ(garage.cars[0].maker, "Kaze");
    EXPECT_EQ(garage.cars[0].estimate, estimatePerformance({500, 900, 3, true}));
    EXPECT_EQ(garage.cars[1].estimate, estimatePerformance({610, 900, 3, true}));
    EXPECT_EQ(garage.cars[2].catalogueCar, nullptr);
    EXPECT_FALSE(garage.cars[2].estimate.ok);
}

TEST_F(GarageViewTest, TheSelectionAndTheCompareSetKeepToCarsThatExist) {
    // An unread save gives nothing to check against, so the stored compare set is kept, even with
    // five cars, while the selection becomes -1.
    const GarageView unread = buildGarageView({.error = "no ZRV save data"}, nullptr, nullptr);
    EXPECT_EQ(unread.message, "No game data in this save");
    EXPECT_EQ(correctedSelection(unread, 5), -1);
    EXPECT_THAT(correctedCompareSet(unread, std::array{8, 7, 6, 5, 4}), ElementsAre(8, 7, 6, 5, 4));

    for (const int slot : {1, 5, 12, 40, 41}) addCar(slot, 1);
    save.ridingSlot = 12;
    const GarageView garage = buildGarageView(save, nullptr, nullptr);
    EXPECT_EQ(correctedSelection(garage, 5), 5);
    EXPECT_EQ(correctedSelection(garage, 6), 12);
    // Missing cars drop out, repeats stay, and the set ends at four. If nothing is left, the first
    // four cars of the garage stand in, beginning with the driven one, 12.
    EXPECT_THAT(correctedCompareSet(garage, std::array{41, 9, 5, 5, 40, 1}), ElementsAre(41, 5, 5, 40));
    EXPECT_THAT(correctedCompareSet(garage, std::array{9}), ElementsAre(12, 1, 5, 40));
}

}  // namespace
}  // namespace zrvstock
