/*
 * Lists the differences between two saves as pairs of a name and a detail. One list is passed
 * through the career, garage, calendar and Arcade comparisons in turn, and a last test by encoding
 * catches bytes that no field accounts for. The names are more than labels: the load checks match
 * them against the changes that an edit is expected to make, so a reworded name must be changed on
 * both sides.
 */
#include "save/save_compare.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "save/save_writer.h"
#include "util/format.h"

namespace zrvsave {
namespace {

// Gathers the changes in the order in which they are found; equal values leave no trace.
struct Changes {
    std::vector<FieldChange> list;

    template <class T>
    void compare(std::string name, const T& before, const T& after, std::string detail = {}) {
        if (before != after) list.push_back({std::move(name), std::move(detail)});
    }
    // Both numbers must have the same type, or the template does not match. Credits that go from
    // 500 to 300 get the detail "500 -> 300".
    template <class T>
    void compareNumbers(std::string name, T before, T after) {
        compare(std::move(name), before, after, std::to_string(before) + " -> " + std::to_string(after));
    }
};

// Bits, not values: a stored NaN that stays as it is has not changed.
std::uint32_t bitsOf(float value) { return std::bit_cast<std::uint32_t>(value); }

// The names are the same for each setting copy and each car; only the detail in `where` tells them
// apart. An edit that expects "rigidity flag" therefore allows it in all copies.
void compareBlocks(Changes& changes, const ParameterBlock& before, const ParameterBlock& after,
                   const std::string& where) {
    changes.compare("colour table", before.colourReference, after.colourReference, where);
    changes.compare("colour", before.colourNumber, after.colourNumber, where);
    changes.compare("fitted parts", before.parts, after.parts, where);
    changes.compare("car settings", before.settings, after.settings, where);
    changes.compare(field::kRigidityFlag, before.increaseRigidity, after.increaseRigidity, where);
}

void compareCars(Changes& changes, const CarRecord& before, const CarRecord& after, const std::string& car) {
    for (std::size_t i = 0; i < before.blocks.size(); ++i) {
        compareBlocks(changes, before.blocks[i], after.blocks[i], format("%s, setting copy %zu", car, i + 1));
    }
    changes.compare("active setting copy", before.activeBlockNumber, after.activeBlockNumber, car);
    changes.compare("odometer", before.odometerMetres, after.odometerMetres, car);
    // Bought parts are compared a byte at a time, while the name is made from a bit number. A
    // change in byte 2 is named after bit 16, as "owned parts bit 16-23".
    for (std::size_t i = 0; i < before.ownedParts.size(); ++i) {
        if (before.ownedParts[i] != after.ownedParts[i]) changes.list.push_back({field::ownedParts(i * 8), car});
    }
    // Compared as bits, 0.0 and -0.0 count as different, just as they are different bytes in the
    // file.
    changes.compare(field::kOil, bitsOf(before.oil), bitsOf(after.oil), car);
    changes.compare(field::kDirt, bitsOf(before.dirt), bitsOf(after.dirt), car);
    changes.compare(field::kBodyWear, bitsOf(before.bodyWear), bitsOf(after.bodyWear), car);
    changes.compare("condition fixed", before.conditionFixed, after.conditionFixed, car);
}

void compareGarages(Changes& changes, const SaveData& before, const SaveData& after) {
    changes.compare("garage file", before.garage.has_value(), after.garage.has_value());
    // When only one save has a garage file, the line above already says so, and there is no second
    // header or credit figure to compare.
    if (before.garage && after.garage) {
        changes.compare("garage header", before.garage->stamp, after.garage->stamp);
        changes.compareNumbers(field::kCredits, before.garage->credits, after.garage->credits);
    }
    changes.compareNumbers("riding slot", before.ridingSlot, after.ridingSlot);
    // The car in the riding slot has its current record outside the garage records, so it is
    // compared separately.
    compareCars(changes, before.currentCar, after.currentCar, "the car you drive");

    changes.compareNumbers("garage index size", before.garageIndex.size(), after.garageIndex.size());
    // Only the entries that both indexes have are compared; a difference in length has been
    // reported just before.
    for (std::size_t i = 0; i < std::min(before.garageIndex.size(), after.garageIndex.size()); ++i) {
        const GarageEntry& entry = after.garageIndex[i];
        if (entry != before.garageIndex[i]) {
            changes.list.push_back({field::garageEntry(entry.slot), format("car %llu", entry.carId)});
        }
        // Both records are looked up under the slot number of the newer entry. A record on one
        // side only gives "car record"; the fields are compared when both sides have one.
        const auto was = before.garageRecords.find(entry.slot);
        const auto is = after.garageRecords.find(entry.slot);
        const bool hadRecord = was != before.garageRecords.end();
        const bool hasRecord = is != after.garageRecords.end();
        if (!hadRecord && !hasRecord) continue;
        const std::string car = format("garage slot %d", entry.slot);
        changes.compare("car record", hadRecord, hasRecord, car);
        if (hadRecord && hasRecord) compareCars(changes, was->second, is->second, car);
    }
}

void compareCalendars(Changes& changes, const SaveData& before, const SaveData& after) {
    // Entries are matched by position. One added at the end of ten gives the count "10 -> 11" and
    // a new entry "number 11", while one inserted earlier also shows up as changes to the entries
    // behind it. Entries cut from the end show only in the count.
    changes.compareNumbers(field::kCalendarCount, before.calendar.size(), after.calendar.size());
    for (std::size_t i = 0; i < after.calendar.size(); ++i) {
        if (i >= before.calendar.size()) {
            changes.list.push_back({field::kNewCalendarEntry, format("number %zu", i + 1)});
        } else if (before.calendar[i] != after.calendar[i]) {
            changes.list.push_back({"earlier calendar entry", format("number %zu", i + 1)});
        }
    }
    changes.compareNumbers(field::kToday, before.dayIndex, after.dayIndex);
}

void compareCareers(Changes& changes, const SaveData& before, const SaveData& after) {
    changes.compare("save stamp", before.stamp, after.stamp);
    changes.compare(field::kPlayerName, before.saveName, after.saveName);
    changes.compare("career figures", before.career, after.career);
    changes.compare("race records", before.raceRecords, after.raceRecords);
    changes.compare("championship", before.championship, after.championship);
    changes.compare("best times", before.bestTimes, after.bestTimes);
    // An absent part differs from a present one, so both saves must have been read with it or both
    // without it.
    changes.compare("licences and missions", before.progress, after.progress);
}

void compareArcades(Changes& changes, const ArcadePart& before, const ArcadePart& after) {
    changes.compare(field::kArcadeCars, before.cars, after.cars);
    changes.compare("Arcade course list", before.courses, after.courses);
    changes.compare("Arcade course records", before.courseRecords, after.courseRecords);
    changes.compare("Arcade machine records", before.machineRecords, after.machineRecords);
    changes.compare("favourite cars", before.favouriteCars, after.favouriteCars);
    changes.compare("favourite courses", before.favouriteCourses, after.favouriteCourses);
}

}  // namespace

// The closing space belongs to the name, and whoever compares names must keep it. With it, the
// name for slot 1 is not the beginning of the name for slot 12.
std::string field::garageEntry(int slot) { return format("garage index %d ", slot); }

// The integer division rounds down to the start of the byte: bit 13 gives 8, and so the name
// "owned parts bit 8-15", the same as for bits 8 to 15 in general.
std::string field::ownedParts(std::size_t bit) {
    return format("owned parts bit %zu-%zu", bit / 8 * 8, bit / 8 * 8 + 7);
}

std::vector<FieldChange> compareSaves(const SaveData& before, const SaveData& after) {
    Changes changes;
    compareCareers(changes, before, after);
    compareGarages(changes, before, after);
    compareCalendars(changes, before, after);
    compareArcades(changes, before.arcade, after.arcade);
    // The new fields written over the old files give the new files, unless something besides the fields changed.
    if (encodeSave(after, before.files) != after.files) changes.list.push_back({"remaining bytes", ""});
    // A member of a local object is not moved by a plain return, so without the move the list
    // would be copied.
    return std::move(changes.list);
}

}  // namespace zrvsave
