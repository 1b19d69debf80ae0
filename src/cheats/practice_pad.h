// A PC controller seen as the game sees it, through player 1's mapping.
#pragma once

#include <string>

#include "cheats/pad_mask.h"
#include "devices/live_pad.h"
#include "settings/pad_map.h"

namespace zrvstock {

using ButtonFlags = EnumArray<Ps2Button, bool, kPs2ButtonCount>;

zrvcheats::PadMask padMaskFromButtons(const ButtonFlags& down);

// Which analogue inputs count as pressed. They let go lower than they take hold, so that a trigger cannot flutter.
using TriggerLatches = EnumArray<PressureSlot, bool, kPressureSlotCount>;

zrvcheats::PadMask latchedPadMask(const LivePad& pad, TriggerLatches& latches);

// Names the inputs for Select, Start and the four shoulder buttons.
std::string padLegend(const PadMap& map, bool playStationWording);

}  // namespace zrvstock
