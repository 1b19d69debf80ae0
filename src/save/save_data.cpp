/*
 * Answers questions about a save from its decoded fields: whether it passes the checks, needs
 * repair, what day it is and which record belongs to a car.
 */
#include "save/save_data.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "util/format.h"

namespace zrvsave {

bool SaveData::passesLoadChecks() const { return loaded && integrity.intact() && (!garage || garage->headerMatches); }

// Repair is about surplus data only; a garage file that is too short does not count.
bool SaveData::needsRepair() const {
    const bool garageTooLong =
        garage && (garage->actualSize > garage->expectedSize || !garage->appendedRecords.empty());
    return loaded && (gameDataCopies > 1 || garageTooLong);
}

int SaveData::garageCarCount() const {
    return static_cast<int>(std::ranges::count_if(garageIndex, &GarageEntry::holdsCar));
}

std::optional<std::string> SaveData::date() const {
    using namespace std::chrono;
    constexpr sys_days kFirstDay = 2005y / April / 2;
    constexpr days kEarliest = sys_days{0y / January / 1} - kFirstDay;
    constexpr days kLatest = sys_days{9999y / December / 31} - kFirstDay;
    // Tested before the conversion, as the calendar types hold far fewer years than the 64-bit day
    // index. Index 30 gives 2005-05-02.
    if (dayIndex < kEarliest.count() || dayIndex > kLatest.count()) return std::nullopt;
    const year_month_day today{kFirstDay + days{dayIndex}};
    return format("%04d-%02u-%02u", int{today.year()}, unsigned{today.month()}, unsigned{today.day()});
}

const CarRecord* SaveData::carRecord(int slot) const {
    const auto entry = std::ranges::find(garageIndex, slot, &GarageEntry::slot);
    if (!loaded || entry == garageIndex.end() || !entry->holdsCar()) return nullptr;
    if (slot == ridingSlot) return &currentCar;
    const auto stored = garageRecords.find(slot);
    return stored == garageRecords.end() ? nullptr : &stored->second;
}

// Without as_const this overload would call itself forever. The cast is allowed because the save
// itself is not const here.
CarRecord* SaveData::carRecord(int slot) { return const_cast<CarRecord*>(std::as_const(*this).carRecord(slot)); }

}  // namespace zrvsave
