// Where each field of a save lies; docs/save-layout.md gives the same as tables.
//
// Every layout takes a FieldReader and the record to fill, or a FieldWriter and the record to store.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "save/codec/codec.h"
#include "save/codec/fields.h"

namespace zrvsave::codec {

// For lists whose items are plain values, where the item itself is the field.
inline constexpr auto numberLayout = [](auto io, auto& value) { io.field(0, value); };

// The step is the size of the element in memory, so the element type of the model also fixes the
// stored width. Changing that type would move every element after the first.
void numberRow(auto io, std::size_t at, auto& values) {
    for (std::size_t i = 0; i < values.size(); ++i) io.field(at + i * sizeof values[i], values[i]);
}

// The rear value follows the front one directly, at a distance given by the type of `front`. The
// brake balance has the two bytes from 26 to 28, one for each end, and the ride height the four
// from 30 to 34, two for each.
void frontRear(auto io, std::size_t at, auto& pair) {
    io.field(at, pair.front);
    io.field(at + sizeof pair.front, pair.rear);
}

// Shared by the plaintext and the garage header, whose stamps are compared to tell whether the two
// files belong together.
void stampLayout(auto io, auto& stamp) {
    io.field(0, stamp.key);
    io.field(4, stamp.counter);
}

// The car record

inline constexpr std::size_t kCarRecordSize = 1280;
inline constexpr std::size_t kParameterBlockSize = 376;

void settingsLayout(auto io, auto& settings) {
    io.field(0, settings.reverseRatio);
    numberRow(io, 2, settings.gearRatios);
    io.field(24, settings.finalDrive);
    frontRear(io, 26, settings.brakeBalance);
    frontRear(io, 28, settings.camber);
    frontRear(io, 30, settings.rideHeight);
    frontRear(io, 34, settings.toe);
    frontRear(io, 36, settings.springs);
    numberRow(io, 38, settings.dampers);
    frontRear(io, 46, settings.antiRollBars);
    numberRow(io, 48, settings.limitedSlip.front);
    numberRow(io, 51, settings.limitedSlip.rear);
    io.field(54, settings.tractionControl);
    io.field(55, settings.ballastWeight);
    io.field(56, settings.ballastPosition);
    io.field(57, settings.nitrous);
}

void blockLayout(auto io, auto& block) {
    io.field(0, block.colourReference);
    io.field(9, block.colourNumber);
    // The list ends where the settings begin: 12 + 4 for the count + 35 * 8 = 296.
    io.list({.at = 12, .capacity = 35, .stride = 8}, block.parts, numberLayout);
    settingsLayout(io.from(296), block.settings);
    io.field(360, block.increaseRigidity);
}

// Used for the records of the garage file and for the current car in the game data. The garage
// file puts its tag and slot number at 1268 to 1280, so a field added here must end before 1268.
void carRecordLayout(auto io, auto& car) {
    for (std::size_t i = 0; i < car.blocks.size(); ++i) blockLayout(io.from(i * kParameterBlockSize), car.blocks[i]);
    // Follows the setting blocks: three of 376 bytes end at 1128.
    io.field(1128, car.activeBlockNumber);
    io.field(1132, car.odometerMetres);
    numberRow(io, 1136, car.ownedParts);
    io.field(1184, car.oil);
    io.field(1188, car.dirt);
    io.field(1192, car.bodyWear);
    io.field(1196, car.conditionFixed);
}

// The game data's plaintext

inline constexpr std::size_t kGarageIndexAt = 256;
inline constexpr std::size_t kGarageEntrySize = 40;
inline constexpr std::size_t kProgressAt = 40'256;
inline constexpr TextPlace kChampionship{40'400, 64};
inline constexpr ListPlace kRaceRecords{40'512, 800, 8};
inline constexpr std::size_t kDayNumberAt = 47'316;
inline constexpr std::int64_t kFirstDayNumber = 2'453'462;  // the day number of day index 0
// The capacity is shared with codec.h, so that other code can tell whether another entry fits. The
// list ends at 47,320 + 4 + 1,600 * 20 = 79,324, just before the riding slot.
inline constexpr ListPlace kCalendar{47'320, kCalendarCapacity, 20};
inline constexpr std::size_t kRidingSlotAt = 79'352;
inline constexpr std::size_t kCurrentCarAt = 79'356;
inline constexpr ListPlace kBestTimes{80'640, 128, 60};
inline constexpr ListPlace kArcadeCars{88'400, kArcadeCarCapacity, 8};
inline constexpr ListPlace kArcadeCourses{97'000, 256, 8};
inline constexpr ListPlace kFavouriteCars{99'100, 128, 8};
inline constexpr ListPlace kFavouriteCourses{100'200, 128, 8};
inline constexpr ListPlace kCourseRecords{101'300, 192, 516};
inline constexpr ListPlace kMachineRecords{200'400, 32, 516};
inline constexpr std::size_t kPlaintextSize = 237'696;

// Keeps neighbouring areas from overlapping when an offset, a capacity or an item size is changed.
// An overlap would let one list overwrite another when a save is written.
static_assert(kGarageIndexAt + kGarageSlots * kGarageEntrySize <= kProgressAt && kRaceRecords.end() <= kDayNumberAt &&
              kCalendar.end() <= kRidingSlotAt && kCurrentCarAt + kCarRecordSize <= kBestTimes.at &&
              kBestTimes.end() <= kArcadeCars.at && kArcadeCars.end() <= kArcadeCourses.at &&
              kArcadeCourses.end() <= kFavouriteCars.at && kFavouriteCars.end() <= kFavouriteCourses.at &&
              kFavouriteCourses.end() <= kCourseRecords.at && kCourseRecords.end() <= kMachineRecords.at &&
              kMachineRecords.end() <= kPlaintextSize);

// The order is the stored order, since a licence is found by its position: "IB" is number 2, so
// its results start at 2 * 16 = 32 in the progress part.
inline constexpr std::array<std::string_view, 5> kLicenceIds{"B", "A", "IB", "IA", "S"};
// The position of a word is its stored code, so "gold" is 10. Reordering or inserting words would
// change the meaning of existing saves. An unknown code reads as "none", while a word that is not
// listed here makes the writing fail.
inline constexpr std::array<std::string_view, 16> kResultWords{"none",   "1st", "2nd",    "3rd",     "4th",  "5th",
                                                               "6th",    "7th", "8th",    "abandon", "gold", "silver",
                                                               "bronze", "red", "failed", "view"};

void careerLayout(auto io, auto& career) {
    numberRow(io, 0, career.points);
    numberRow(io, 16, career.distanceMetres);
    io.field(32, career.races);
    io.field(40, career.prizeMoney);
    io.field(48, career.racesWon);
    io.field(52, career.prizeCars);
}

// The entry does not store its slot, which follows from its place in the index.
void garageEntryLayout(auto io, auto& entry) {
    io.field(0, entry.carId);
    io.field(8, entry.odometerAtPurchase);
    io.field(16, entry.occupied);
    io.field(20, entry.colourNumber);
    io.field(24, entry.powerHundredths);
    io.field(28, entry.weightKg);
    io.field(32, entry.dayAdded);
    io.field(36, entry.state);
    io.field(37, entry.recordKept);
}

// One byte for each result. The row has no stored count, so `results` must already have its size
// when it is read.
void resultRow(auto io, std::size_t at, auto& results) {
    for (std::size_t i = 0; i < results.size(); ++i) io.field(at + i, kResultWords, results[i]);
}

// `progress` has one licence for each of kLicenceIds.
void progressLayout(auto io, auto& progress) {
    // Five licences of 16 bytes take up the first 80, where the coffee breaks begin. The whole
    // part has 144 bytes until the championship text at 40,400.
    for (std::size_t i = 0; i < kLicenceIds.size(); ++i) resultRow(io, i * 16, progress.licences[i].results);
    resultRow(io, 80, progress.coffeeBreaks);
    resultRow(io, 85, progress.missions);
}

inline constexpr auto raceRecordLayout = [](auto io, auto& race) {
    io.field(0, race.raceIndex);
    io.field(4, race.result);
};

inline constexpr auto calendarEntryLayout = [](auto io, auto& entry) {
    io.field(0, entry.dayIndex);
    io.field(8, entry.kind);
    io.field(10, entry.carCode);
};

// An item fills its stride of 60 bytes: 16 for the key, 4 for the count and 10 times of 4 bytes.
inline constexpr auto bestTimeLayout = [](auto io, auto& record) {
    io.field(TextPlace{0, 16}, record.key);
    io.list({.at = 16, .capacity = 10, .stride = 4}, record.times, numberLayout);
};

// The name ends at 18 + 32 = 50, the stride that courseRecordLayout gives to these entries.
inline constexpr auto rankingEntryLayout = [](auto io, auto& entry) {
    io.field(0, entry.time);
    io.field(4, entry.year);
    io.field(6, entry.month);
    io.field(7, entry.day);
    io.field(8, entry.carCode);
    io.field(TextPlace{18, 32}, entry.name);
};

// The ranking ends at 12 + 4 + 10 * 50 = 516, the stride of both lists that use this layout.
inline constexpr auto courseRecordLayout = [](auto io, auto& record) {
    io.field(0, record.courseCode);
    io.field(9, record.bestScore);
    io.list({.at = 12, .capacity = 10, .stride = 50}, record.ranking, rankingEntryLayout);
};

// The offsets count from the start of the plaintext, so `io` must be the whole plaintext and not a
// part of it.
void arcadeLayout(auto io, auto& arcade) {
    io.list(kArcadeCars, arcade.cars, numberLayout);
    io.list(kArcadeCourses, arcade.courses, numberLayout);
    io.list(kFavouriteCars, arcade.favouriteCars, numberLayout);
    io.list(kFavouriteCourses, arcade.favouriteCourses, numberLayout);
    io.list(kCourseRecords, arcade.courseRecords, courseRecordLayout);
    io.list(kMachineRecords, arcade.machineRecords, courseRecordLayout);
}

// All but the day, the championship and the progress part, whose stored form is not the model's.
void plaintextLayout(auto io, auto& save) {
    // The first 12 bytes of the plaintext hold the inner header, which encodeGameData writes
    // itself.
    stampLayout(io.from(16), save.stamp);
    io.field(TextPlace{32, 32}, save.saveName);
    careerLayout(io.from(64), save.career);
    // The place comes from the entry's own slot and not from its position in the vector. Slots
    // must therefore be set before reading and checked before writing, as decodeGameData and
    // encodePlaintext do.
    for (auto& entry : save.garageIndex) {
        garageEntryLayout(io.from(kGarageIndexAt + static_cast<std::size_t>(entry.slot) * kGarageEntrySize), entry);
    }
    // A stored count above the capacity is cut to it when read, while a longer list in the model
    // makes the writing fail. This holds for the other lists as well.
    io.list(kRaceRecords, save.raceRecords, raceRecordLayout);
    io.list(kCalendar, save.calendar, calendarEntryLayout);
    io.field(kRidingSlotAt, save.ridingSlot);
    carRecordLayout(io.from(kCurrentCarAt), save.currentCar);
    io.list(kBestTimes, save.bestTimes, bestTimeLayout);
    arcadeLayout(io, save.arcade);
}

}  // namespace zrvsave::codec
