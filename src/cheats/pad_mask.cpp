/*
 * Names a mask's one button by using its bit position as an index: 0x1000 has bit 12 set and reads
 * Triangle.
 */
#include "cheats/pad_mask.h"

#include <array>
#include <bit>

namespace zrvcheats {

std::string_view buttonName(PadMask mask) {
    static constexpr std::array<std::string_view, zrvstock::kPs2ButtonCount> kNames{
        "Select", "L3", "R3", "Start", "Up",       "Right",  "Down",  "Left",
        "L2",     "R2", "L1", "R1",    "Triangle", "Circle", "Cross", "Square"};
    // Zero must be caught here, as countr_zero would give 16, past the last name.
    return std::has_single_bit(mask) ? kNames[static_cast<std::size_t>(std::countr_zero(mask))] : "?";
}

}  // namespace zrvcheats
