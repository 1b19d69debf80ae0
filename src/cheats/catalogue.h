// The game's six button codes.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "cheats/pad_mask.h"

namespace zrvstock {
struct CheatSettings;
}

namespace zrvcheats {

// A code as the game shipped it. What the launcher's switches change of its texts is in code_texts.h.
struct Code {
    std::string_view id;
    std::string_view title;
    std::string_view shortTitle;  // for file names
    std::string_view placeShort;
    std::string_view placeLong;
    std::string_view effect;
    std::string_view memoryAid;  // retells the presses, group by group
    std::string_view dayEffect;
    std::string_view history;
    std::string_view extraNote;
    bool needsDay367 = false;
    bool hiddenMenu = false;
    std::span<const PadMask> masks;   // one button for each press
    std::span<const int> groupSizes;  // how the memory aid splits the presses

    constexpr int pressCount() const { return static_cast<int>(masks.size()); }
    constexpr PadMask maskAt(int press) const { return masks[static_cast<std::size_t>(press)]; }
    constexpr bool isMission() const { return id == "mission"; }
};

using CodeList = std::vector<const Code*>;

inline constexpr int kCodeCount = 6;
extern const std::array<Code, kCodeCount> catalogue;

// The code at an index of the catalogue, or the nearest one.
const Code& codeAt(int index);

}  // namespace zrvcheats

namespace zrvstock {

// Null unless a code has exactly this id.
const zrvcheats::Code* findCheatCard(std::string_view id);

// In the order in which they were ticked, without repeats and without ids that name no code.
zrvcheats::CodeList tickedCheatCards(const CheatSettings& cheats);

}  // namespace zrvstock
