/*
 * Builds one career in memory with SaveBuilder and writes it out as three card folders. sampleSave
 * sets the credits and the day, then adds the garage and the career's results. nextDay takes such
 * a builder a day further and adds the Arcade records. addSampleSaves encodes both states, puts
 * the earlier on slot 1, and makes the two copies from the later one.
 */
#include "support/sample/sample_saves.h"

#include <initializer_list>

#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace zrvsave;
using namespace zrvsave::spec_table;
using enum AcquiredKind;

// Part types of the two tyre tables.
constexpr std::uint32_t kComfortTyres = 1, kSportsMediumTyres = 4, kSportsSoftTyres = 5, kRacingHardTyres = 7;

// Gives every parameter block of the record the same parts. The tyres go last, one code for the
// front table and one for the rear.
CarRecord fitted(const TestCondition& condition, std::uint32_t tyres, std::initializer_list<SpecCode> parts = {}) {
    CarRecord record = drivenCar(condition);
    for (ParameterBlock& block : record.blocks) {
        block.parts = parts;
        block.parts.insert(block.parts.end(), {partCode(kFrontTire, tyres), partCode(kRearTire, tyres)});
    }
    return record;
}

// A car without a record is one that the garage lists but keeps no condition or parts for.
struct OwnedCar {
    const char* label;
    int colour;
    int dayAdded;
    AcquiredKind acquired;
    std::optional<CarRecord> record = {};
    int extraPs = 0;  // from tuning
};

// The order matters: SampleSlot names the first six cars by their place here, and SaveBuilder::car
// fills the first free garage entry. Add new cars at the end, or change the enum to match.
std::vector<OwnedCar> ownedCars() {
    return {
        {"kaze_roadster_97", 0, 0, BoughtUsed,
         fitted({48'310'000, 5'640'000, 0.52F, 1'870'000}, kComfortTyres, {partCode(kMuffler, 1)}), 8},
        {"raiden_gt_99", 0, 31, BoughtNew,
         fitted({2'415'000, 812'000, 0.12F, 2'415'000}, kSportsSoftTyres,
                {partCode(kTurbineKit, 2), partCode(kSuspension, 3), partCode(kBrake, 1), partCode(kGear, 3),
                 partCode(kClutch, 2), partCode(kWheel, 1)}),
         96},
        {"lumen_rally_03", 1, 44, Prize,
         fitted({640'000, -120'000, 0, 180'000, true}, kSportsMediumTyres, {partCode(kSuspension, 2)})},
        {"pipit_rs_03", 0, 47, Prize},
        {"reza_supra_01", 0, 52, BoughtNew, fitted({96'000, -204'000, 0.05F, 96'000}, kSportsMediumTyres)},
        {"haneul_cup_04", 1, 58, Prize, fitted({.odometerMetres = 310'000, .fixed = true}, kRacingHardTyres)},
        {"pipit_13_02", 2, 60, Prize},
        {"falke_gti_01", 0, 63, Prize, fitted({1'120'000, 820'000, 0.3F, 1'120'000}, kComfortTyres)},
        {"cigale_rallye_85", 2, 66, Prize},
        {"linnet_sprint_96", 1, 70, Prize, fitted({204'000, -96'000, 0, 204'000}, kSportsSoftTyres)},
        {"mesa_v8_70", 0, 75, BoughtUsed},
        {"brezza_spider_02", 1, 81, BoughtNew},
    };
}

// Each car is also unlocked in Arcade, and prizes are counted for the career. riding comes last
// because it copies the record that car has stored for that slot.
void addGarage(SaveBuilder& builder) {
    for (const OwnedCar& owned : ownedCars()) {
        const DiscCar& car = sampleCar(owned.label);
        // Power is held in hundredths, tuning included: a car of 100 PS with 8 extra is stored as
        // 10,800.
        builder.car({.carId = car.id,
                     .colour = owned.colour,
                     .powerHundredths = static_cast<std::uint32_t>(car.powerPs + owned.extraPs) * 100,
                     .weightKg = car.weightKg,
                     .dayAdded = owned.dayAdded,
                     .odometerAtPurchase = owned.acquired == BoughtUsed ? 41'200'000 : 0,
                     .acquired = owned.acquired,
                     .record = owned.record});
        builder.save.arcade.cars.push_back(car.id);
        if (owned.acquired == Prize) ++builder.save.career.prizeCars;
    }
    builder.riding(kSampleDrivenSlot);
}

// `places` count from 1, one for each of the event's first races.
void addEvent(SaveData& save, std::string_view event, std::initializer_list<std::uint32_t> places) {
    // Race labels are the event's name and a four-digit number from 1, such as am_weekend_0001.
    for (int race = 1; const std::uint32_t place : places) {
        // Whole-number division gives 60, 48, 40 and 34 points for places one to four.
        const std::uint32_t points = 240 / (place + 3);
        const int index = sampleDiscContents().raceIndex(format("%s_%04d", event, race++));
        // The place goes in from bit 4, counted from 0, and the points from bit 16. Second place
        // with 48 points becomes 0x00300012.
        save.raceRecords.push_back({index, 2 | (place - 1) << 4 | points << 16});
        ++save.career.races;
        if (place == 1) ++save.career.racesWon;
        save.career.points[0] += points;
    }
}

// One letter for each test from the first on: gold, silver, bronze, red, failed or a first place.
void addResults(SaveData& save, std::span<std::string> results, std::string_view key, std::string_view letters) {
    // The two lists run in parallel, so each letter must be one of these six, and results must
    // have room for all the letters.
    constexpr std::string_view kLetters = "GSBRF1";
    constexpr const char* kWords[]{"gold", "silver", "bronze", "red", "failed", "1st"};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        results[i] = kWords[kLetters.find(letters[i])];
        // Times rise with the test's number and with the best times already saved, so they differ:
        // the first is 11,420 and the second 17,524. A failed test gets its word but no time, and
        // the tests after it keep their own numbers.
        const auto time = static_cast<std::uint32_t>(11'420 + 4371 * i + 1733 * save.bestTimes.size());
        if (letters[i] != 'F') save.bestTimes.push_back({format("%s-%zu", key, i + 1), {time, time + 850}});
    }
}

// Together these events add 19 races, 15 wins and 1,070 points.
void addCareer(SaveData& save) {
    addEvent(save, "am_weekend", {1, 1, 1});
    addEvent(save, "am_compact", {1, 1, 1});
    addEvent(save, "am_opentop", {1, 2});
    addEvent(save, "pr_club", {1, 3, 1});
    addEvent(save, "pr_turbo", {4});
    addEvent(save, "eur_hatch", {1, 1, 2});
    addEvent(save, "rh_gravel", {1, 1});
    addEvent(save, "kr_daeryun", {1, 1});
    save.career.distanceMetres = {10'870'000, 1'025'000};
    save.career.prizeMoney = 352'300;

    // Relies on the progress part that SaveBuilder's constructor leaves in the save; a bare
    // SaveData would have none to point to.
    ProgressPart& progress = *save.progress;
    addResults(save, progress.licences[0].results, "B", "GGGGGGGGGGGGGGGG");
    addResults(save, progress.licences[1].results, "A", "GSGBSSGBRSGGBSSB");
    addResults(save, progress.licences[2].results, "IB", "SBBGSBF");
    addResults(save, progress.missions, "mission", "111111111111");
    addResults(save, progress.coffeeBreaks, "coffee", "GS");
}

// Labels are looked up on the sample disc, whose course list must hold at least six. The last
// course record has no laps, which covers an empty ranking.
void addArcade(ArcadePart& arcade) {
    const DiscContents& disc = sampleDiscContents();
    const auto lap = [](std::uint32_t time, std::uint8_t day, const char* car) {
        return RankingEntry{time, 2026, 9, day, sampleCar(car).id, "Robin"};
    };
    arcade.courseRecords = {
        {disc.courseCode("lakeside"), {lap(92'418, 12, "raiden_gt_99"), lap(97'052, 3, "falke_gti_01")}, 180},
        {disc.courseCode("harbour"), {lap(118'907, 20, "linnet_sprint_96")}, 95},
        {disc.courseCode("pine_ridge"), {lap(134'260, 27, "raiden_gt_99")}, 120},
        {disc.courseCode("sunset_oval"), {}, 40},
    };
    arcade.machineRecords = {{disc.courseCode("proving_ground"), {lap(12'734, 28, "mesa_v8_70")}, 0}};
    for (std::size_t i = 0; i < 6; ++i) arcade.courses.push_back(disc.courseCode(disc.courses[i].label));
    arcade.favouriteCars = {sampleCar("raiden_gt_99").id, sampleCar("linnet_sprint_96").id};
    arcade.favouriteCourses = {disc.courseCode("lakeside"), disc.courseCode("old_quarry")};
}

// Works on its own copy of the builder, so the caller's save stays as it was. The credits rise by
// 7,500, the same as the prize money, and the two must be changed together. The rigid slot needs a
// record, as its odometer is moved on from 640,000 to 682,000 metres.
SaveBuilder nextDay(SaveBuilder builder) {
    SaveData& save = builder.credits(193'950).save;
    ++save.dayIndex;
    addEvent(save, "jpr_island", {1, 2});
    save.career.prizeMoney += 7500;
    save.championship = "jpr_island";
    save.garageRecords.at(kSampleRigidSlot).odometerMetres += 42'000;
    addArcade(save.arcade);
    return builder;
}

}  // namespace

SaveBuilder sampleSave() {
    SaveBuilder builder;
    // The day index counts from 0, so 83 is Day 84.
    builder.credits(186'450).save.dayIndex = 83;
    addGarage(builder);
    addCareer(builder.save);
    return builder;
}

void addSampleSaves(const Path& root) {
    // Both saves are encoded once, on the first call, and every later install in the same process
    // reuses their bytes.
    static const SaveFiles onCard = sampleSave().files();
    static const SaveFiles later = nextDay(sampleSave()).files();
    putFile(root / "edit-test-root.txt", "This install is a test copy: --edit-test may change its saves.\r\n");
    putSave(root / "game" / "mc0", onCard);
    putSave(root / kSampleDamagedCopy, withAppendedSave(onCard, later));
    putSave(root / kSampleCleanCopy, later);
}

}  // namespace zrvtest
