// The buttons of a PS2 pad as the bits of one number.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/pad_map.h"

namespace zrvcheats {

using PadMask = std::uint16_t;

constexpr PadMask maskOf(zrvstock::Ps2Button button) { return static_cast<PadMask>(1U << static_cast<int>(button)); }

// "?" unless exactly one bit is set.
std::string_view buttonName(PadMask mask);

}  // namespace zrvcheats
