/*
 * Changes a loaded save in memory; nothing is written to a file here. Each edit makes its checks
 * before its first change, which is what leaves a refused save untouched. The car edits share one
 * lookup, so for the riding slot they change the current car's record, while adding a car updates
 * the index, the Arcade list, the calendar, the day and, if there is a price, the credits.
 */
#include "save/save_edits.h"

#include <algorithm>
#include <utility>

#include "disc/fail.h"
#include "save/codec/codec.h"
#include "util/format.h"

namespace zrvsave {
namespace {

// Counted in bytes, so a name with letters of several bytes holds fewer than 31 of them.
constexpr std::size_t kLongestName = 31;

// On failure the reason replaces whatever the note held before.
CarRecord* recordToEdit(SaveData& save, int slot, std::string& note) {
    CarRecord* car = save.carRecord(slot);
    if (!car) note = format("garage slot %d holds no car with a full record", slot);
    return car;
}

// An entry that is occupied but not in the garage is still somebody's car, and a car put into an empty riding slot
// would take over the current car's record.
GarageEntry* firstFreeEntry(SaveData& save) {
    const auto free = std::ranges::find_if(save.garageIndex, [&](const GarageEntry& entry) {
        return entry.occupied == 0 && entry.slot != save.ridingSlot;
    });
    // Points into the garage index, so it is valid only until that vector grows or shrinks.
    return free == save.garageIndex.end() ? nullptr : &*free;
}

bool isInArcadeList(const SaveData& save, std::uint64_t carId) {
    return std::ranges::find(save.arcade.cars, carId) != save.arcade.cars.end();
}

// Covers all that addCar relies on, since addCar has no way back once it has begun to write.
bool canAdd(SaveData& save, const NewCar& car, std::string& note) {
    if (!save.loaded || !save.garage) return fail(note, "the save has no garage file");
    if (!firstFreeEntry(save)) return fail(note, "the garage is full");
    // The credits are unsigned: taking 150 from 100 would wrap round to a huge sum. A price equal
    // to the credits is allowed.
    if (car.price && *car.price > save.garage->credits) return fail(note, "not enough credits");
    // The index entry keeps the day in 32 bits, the save in 64.
    if (!std::in_range<std::int32_t>(save.dayIndex)) return fail(note, "the save's day is out of range");
    if (save.calendar.size() >= codec::kCalendarCapacity) return fail(note, "the calendar has no room left");
    // A car that is already listed needs no new place, so a full list does not stop it.
    if (!isInArcadeList(save, car.carId) && save.arcade.cars.size() >= codec::kArcadeCarCapacity) {
        return fail(note, "the Arcade car list has no room left");
    }
    return true;
}

}  // namespace

bool changeOil(SaveData& save, int slot, std::string& note) {
    CarRecord* car = recordToEdit(save, slot, note);
    if (!car) return false;
    // The note quotes the old value, so it must be written before the value is replaced.
    note += format("garage slot %d: oil %.0f -> %.0f", slot, car->oil, kFreshOil);
    car->oil = kFreshOil;
    return true;
}

bool washCar(SaveData& save, int slot, std::string& note) {
    CarRecord* car = recordToEdit(save, slot, note);
    if (!car) return false;
    note += format("garage slot %d: dirtiness %.3f -> 0", slot, car->dirt);
    car->dirt = 0;
    return true;
}

bool removeRigidity(SaveData& save, int slot, std::string& note) {
    CarRecord* car = recordToEdit(save, slot, note);
    if (!car) return false;
    if (!car->hasIncreaseRigidity()) return fail(note, format("garage slot %d does not have Increase Rigidity", slot));
    // The flag is kept in each setting copy and the purchase in a separate bit; both must go
    // together.
    for (ParameterBlock& block : car->blocks) block.increaseRigidity = false;
    car->setOwnsPart(kIncreaseRigidityPartBit, false);
    note += format("garage slot %d: Increase Rigidity removed", slot);
    return true;
}

bool refreshRigidity(SaveData& save, int slot, std::string& note) {
    CarRecord* car = recordToEdit(save, slot, note);
    if (!car) return false;
    note += format("garage slot %d: body wear %.0f -> 0 m", slot, car->bodyWear);
    car->bodyWear = 0;
    return true;
}

bool setCredits(SaveData& save, std::uint64_t amount, std::string& note) {
    if (!save.loaded || !save.garage) return fail(note, "the save has no garage file");
    note += format("credits %llu -> %llu", save.garage->credits, amount);
    save.garage->credits = amount;
    return true;
}

bool renamePlayer(SaveData& save, std::string_view name, std::string& note) {
    if (!save.loaded) return fail(note, "the save was not read");
    if (name.empty() || name.size() > kLongestName || name.find('\0') != name.npos) {
        return fail(note, "the name cannot be stored (1 to 31 bytes, no NUL)");
    }
    note += format("player name \"%s\" -> \"%s\"", save.saveName, name);
    save.saveName = name;
    return true;
}

int addCar(SaveData& save, const NewCar& car, std::string& note) {
    if (!canAdd(save, car, note)) return -1;

    GarageEntry& entry = *firstFreeEntry(save);
    // The right side is built first, so the slot number survives. Fields not named return to their
    // defaults, so `recordKept` becomes false: a record left in the garage file is not this car's.
    // A negative power is stored as 0 instead of wrapping round.
    entry = {.slot = entry.slot,
             .carId = car.carId,
             .state = 1,
             .occupied = 1,
             .colourNumber = car.colourIndex,
             .powerHundredths = static_cast<std::uint32_t>(std::max(car.powerHundredths, 0)),
             .weightKg = car.weightKg.value_or(0),
             .dayAdded = static_cast<std::int32_t>(save.dayIndex),
             .odometerAtPurchase = car.odometerMetres};
    if (!isInArcadeList(save, car.carId)) save.arcade.cars.push_back(car.carId);
    // The entry and the calendar both take the day before it advances. With day index 41 the car
    // is added on 41 and the save moves to 42.
    save.calendar.push_back({save.dayIndex, car.acquiredKind.value_or(AcquiredKind::Got), car.carId});
    ++save.dayIndex;

    // Colours are noted from 1, so index 0 reads as colour 1; the 64-bit sum cannot overflow.
    note += format("garage slot %d: car %llu added in colour %d; one day passes", entry.slot, car.carId,
                   car.colourIndex + std::int64_t{1});
    // The separator is appended while the argument is evaluated, so the credits text follows it in
    // the same note.
    if (car.price) setCredits(save, save.garage->credits - *car.price, note += "; ");
    return entry.slot;
}

}  // namespace zrvsave
