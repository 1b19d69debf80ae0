// Back up and Restore for a slot, whichever kind of card it holds, with the outcome worded for the status line.
#pragma once

#include <string>

#include "cards/card_places.h"

namespace zrvstock {

struct SlotOutcome {
    enum class Kind {
        Done,
        Refused,  // no file was looked at
        Failed,
    };

    Kind kind = Kind::Done;
    std::string text;
};

// Empty when the backup is of the kind of card that the slot is set to; otherwise what to do about it.
std::string backupMismatch(const CardSlot& slot, const Path& backup);

// Both take only the slots 1 and 2.
SlotOutcome backupSlot(const CardPlaces& places, int slot);
SlotOutcome restoreSlot(const CardPlaces& places, int slot, const Path& backup);

}  // namespace zrvstock
