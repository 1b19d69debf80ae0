// Two small facts that other pages need of the saves on the cards. Each is read again only when its save changes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_places.h"

namespace zrvstock {

struct CardScan;

enum class SaveDayState : std::uint8_t { NoSave = 0, Read = 1, Unreadable = 2 };

// How many days have passed in the save on a card.
struct SaveDay {
    std::string key;
    std::int64_t dayIndex = -1;  // never negative once read
    SaveDayState state = SaveDayState::NoSave;
};

// What a look at a slot's save day is given: the slot, and what the last scan of the cards found on it.
struct SaveDayAsk {
    CardSlot slot;
    std::string scanned;  // when the scan saw the save on each kind of card last changed
    bool hasZrvSave = false;
};
// Takes nothing from the disk, so the frame may make it.
SaveDayAsk saveDayAsk(const CardSlot& slot, const CardScan& scan);
// Looks at the card, and reads its save again when the card or the scan has changed since `day` was read, or when
// forced; otherwise gives `day` back. Whether the slot holds a save at all is taken from the scan.
SaveDay lookAtSlotDay(SaveDay day, const SaveDayAsk& ask, bool force);
inline void refreshSlotDay(SaveDay& day, const CardSlot& slot, const CardScan& scan, bool force) {
    day = lookAtSlotDay(std::move(day), saveDayAsk(slot, scan), force);
}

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
