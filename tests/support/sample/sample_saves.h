// The saves of the sample install: one career on slot 1, and two copies of a later day of it under "copies".
#pragma once

#include "support/save_builder.h"

namespace zrvtest {

// What the cars in the first garage slots are there to show.
enum SampleSlot {
    kSampleDirtySlot,     // dirty, and its oil change is due
    kSampleDrivenSlot,    // the car being driven: tuned, with a worn body
    kSampleRigidSlot,     // Increase Rigidity on a fresh body
    kSampleUndrivenSlot,  // no record
    kSampleExtraCarSlot,
    kSampleFixedSlot,  // a race car whose condition the game keeps
};

// Slot 1's save: "Robin" on Day 84 with 186,450 credits and 12 cars.
SaveBuilder sampleSave();

// Card folders, relative to the install. Both hold the same game on Day 85 with Arcade records; in the damaged one that
// save was appended to slot 1's, so its repair gives the clean one.
inline constexpr std::string_view kSampleDamagedCopy = "copies/damaged";
inline constexpr std::string_view kSampleCleanCopy = "copies/clean";

}  // namespace zrvtest
