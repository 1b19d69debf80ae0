// Two small facts that other pages need of the saves on the cards. Each is read again only when its save changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zrvstock {

struct CardScan;
struct CardSlot;

enum class SaveDayState : std::uint8_t { NoSave = 0, Read = 1, Unreadable = 2 };

// How many days have passed in the save on a card.
struct SaveDay {
    std::string key;
    std::int64_t dayIndex = -1;  // never negative once read
    SaveDayState state = SaveDayState::NoSave;
};

// Whether the slot holds a save at all is taken from `scan`.
void refreshSlotDay(SaveDay& day, const CardSlot& slot, const CardScan& scan, bool force);

// The car that the extra-cars pack adds. A save that holds it should not be played without the pack.
inline constexpr std::uint64_t kExtraCarId = 229;

// Where the save on a card has that car.
struct ExtraCarSlot {
    std::string key;  // empty it to have the save read again
    std::vector<int> garageSlots;
    bool driving = false;  // the player drives one of them
};

void refreshExtraCarSlot(ExtraCarSlot& extraCars, const CardSlot& slot);

}  // namespace zrvstock
