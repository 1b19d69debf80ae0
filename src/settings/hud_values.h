// The HUD placements as values of the settings file. Writing clamps; reading refuses what is out of range.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/hud_placement.h"

namespace zrvstock {

// ZRV_HUD_MOVE and ZRV_HUD_HIDE. The readers start afresh, keep every good entry and say whether all were good.
std::string hudMoveText(const HudElementLayouts& elements);
bool parseHudMove(std::string_view text, HudElementLayouts& elements);
std::string hudHideText(std::uint32_t hidden);
bool parseHudHide(std::string_view text, std::uint32_t& hidden);

// ZRV_HUD_<BOX>: "off", or "on," and the placement. The picture's ratio turns an anchor into a position.
std::string hudBoxText(HudBox which, const FullHudWidget& box, float ratio);
// The placement alone, which ZRVL_HUD_<BOX> keeps for a box that is off.
std::string hudBoxPlacementText(HudBox which, const FullHudWidget& box, float ratio);
std::string towerColumnsText(std::uint32_t columns);

// A placement split at its commas, without a leading "on". A refused one leaves the box untouched, and neither form
// changes whether the box is on.
bool parseHudBox(HudBox which, std::span<const std::string> parts, FullHudWidget& box);  // x, y, size, see-through...
bool parseHudBoxAnchor(std::span<const std::string> parts, FullHudWidget& box);          // anchor, size, see-through

// ZRVL_NB_HUD_<BOX>: "off", or "on," and the anchored form.
std::string anchoredHudBoxText(const FullHudWidget& box);

std::string radarColoursText(const RadarColours& colours);

}  // namespace zrvstock
