// Undoing what an old memory-card bug did: it appended each later save to the files instead of replacing them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/save_data.h"

namespace zrvsave {

// How the error of a save without appended data begins.
inline constexpr std::string_view kNothingToRepair = "nothing to repair";

enum class HeaderRepair {
    None,         // no header was appended
    NewestMoved,  // the newest appended header that matches the game data goes to the start
    StartKept     // the appended ones are older than the header at the start
};

struct RepairReport {
    std::uint32_t gameDataCopies = 1;
    std::uint64_t garageSizeBefore = 0;
    int appendedHeaders = 0;
    int appendedRecords = 0;
    HeaderRepair header = HeaderRepair::None;
    std::vector<int> movedSlots;  // ascending, each once
    std::uint64_t creditsBefore = 0;
    std::uint64_t creditsAfter = 0;
};

// Builds, from the files that the save was loaded from, all its files as they should be: the newest intact copy of the
// game data alone, and the garage at its proper size with what was appended moved to its place.
bool repairSave(const SaveData& save, SaveFiles& repaired, std::string& error, RepairReport& report);

// The save with the garage that the repair leaves it: what a repaired save is checked against.
SaveData matchGarageHeader(const SaveData& save);

}  // namespace zrvsave
