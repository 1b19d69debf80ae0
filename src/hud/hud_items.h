// What can be placed on the race screen: the game's own HUD parts and the launcher's boxes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/hud_placement.h"

namespace zrvstock {

struct GameHudPart {
    std::string_view key;
    std::string_view label;
    HudElement element;
    std::uint32_t hideBit;  // none for the mirror, which has a setting of its own

    // The chase views draw the speedo panel as four pieces that move one by one.
    constexpr bool isPanelPiece() const { return hideBit == kHidePanel && element != HudElement::Panel; }
};

// Both tables are in drawing order: a later row lies on top.
inline constexpr EnumArray<HudElement, GameHudPart, kHudElementCount> gameHudParts{{{
    {"position", "Position", HudElement::Position, kHidePosition},
    {"lap", "Lap counter", HudElement::Lap, kHideLap},
    {"clock", "Race clock", HudElement::Clock, kHideClock},
    {"besttimes", "Best and last lap", HudElement::BestTimes, kHideBestTimes},
    {"map", "Course map", HudElement::Map, kHideMap},
    {"panel", "Speedo panel", HudElement::Panel, kHidePanel},
    {"fuel", "Fuel gauge", HudElement::Fuel, kHidePanel},
    {"warnings", "Warning lights", HudElement::Warnings, kHidePanel},
    {"gbar", "G bar", HudElement::GBar, kHidePanel},
    {"gearspeed", "Gear and speed", HudElement::GearSpeed, kHidePanel},
    {"mirror", "Rear-view mirror", HudElement::Mirror, 0},
}}};

// A box's record in the settings. The start lights have none: they are placed by keys of their own.
using HudSlot = std::optional<HudBox>;
inline constexpr HudSlot kStartLightsSlot;

struct HudBoxRow {
    std::string_view key;
    std::string_view label;
    HudSlot slot;
};

inline constexpr std::array<HudBoxRow, kHudBoxCount + 1> hudBoxes{{
    {"radar", "Radar", HudBox::Radar},
    {"delta", "Delta", HudBox::Delta},
    {"pedals", "Pedals", HudBox::Pedals},
    {"gmeter", "G-meter", HudBox::GMeter},
    {"lights", "Start lights", kStartLightsSlot},
    {"tower", "Timing tower", HudBox::Tower},
    {"map", "Track map", HudBox::Map},
    {"splits", "Split times", HudBox::Splits},
    {"revs", "Rev lights", HudBox::Revs},
    {"speed", "Speed", HudBox::Speed},
    {"gear", "Gear", HudBox::Gear},
    {"lap", "Lap counter", HudBox::Lap},
}};

// A row of either table. A key alone would not do: "map" and "lap" are in both.
struct HudItem {
    enum class Kind { Box, GamePart };

    Kind kind = Kind::Box;
    std::size_t row = 0;

    constexpr bool isBox() const { return kind == Kind::Box; }
    constexpr HudSlot slot() const { return hudBoxes[row].slot; }               // of a box
    constexpr HudElement element() const { return gameHudParts[row].element; }  // of a game part
    constexpr std::string_view key() const { return isBox() ? hudBoxes[row].key : gameHudParts[row].key; }
    constexpr std::string_view label() const { return isBox() ? hudBoxes[row].label : gameHudParts[row].label; }

    bool operator==(const HudItem&) const = default;
};

HudItem boxItem(HudSlot slot);
constexpr HudItem partItem(HudElement element) { return {HudItem::Kind::GamePart, static_cast<std::size_t>(element)}; }

// A key that is in both tables means the box.
std::optional<HudItem> findHudItem(std::string_view key);

}  // namespace zrvstock
