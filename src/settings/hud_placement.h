// Where the game's own HUD parts and the launcher's HUD boxes sit. Their texts are in hud_values.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "settings/enum_array.h"

namespace zrvstock {

inline constexpr int kMinHudSize = 40;  // percent
inline constexpr int kMaxHudSize = 250;
inline constexpr int kMaxHudSeeThrough = 90;

// ---- The game's own HUD ----

enum class HudElement { Position, Lap, Clock, BestTimes, Map, Panel, Fuel, Warnings, GBar, GearSpeed, Mirror };
inline constexpr std::size_t kHudElementCount = 11;
inline constexpr EnumArray<HudElement, const char*, kHudElementCount> kHudElementNames{
    {"position", "lap", "clock", "besttimes", "map", "panel", "fuel", "warnings", "gbar", "gearspeed", "mirror"}};

// The number of the element with exactly this name, or -1.
int hudElementIndex(std::string_view name);

struct HudElementLayout {
    bool moved = false;
    float x = 50;  // the centre, in percent of the HUD area
    float y = 50;
    int size = 100;  // percent

    bool operator==(const HudElementLayout&) const = default;
};
using HudElementLayouts = EnumArray<HudElement, HudElementLayout, kHudElementCount>;

// Bits of ExtendedSettings::hudHide.
inline constexpr std::uint32_t kHidePosition = 1U << 0;
inline constexpr std::uint32_t kHideLap = 1U << 1;
inline constexpr std::uint32_t kHideClock = 1U << 2;
inline constexpr std::uint32_t kHideBestTimes = 1U << 3;
inline constexpr std::uint32_t kHidePanel = 1U << 4;
inline constexpr std::uint32_t kHideMap = 1U << 5;

// ---- The launcher's boxes ----

enum class HudBox { Radar, Delta, Pedals, GMeter, Tower, Map, Splits, Revs, Speed, Gear, Lap };
inline constexpr std::size_t kHudBoxCount = 11;
inline constexpr auto kHudBoxes = enumValues<HudBox, kHudBoxCount>();

enum class HudAnchor { BottomRight, BottomLeft, TopRight, TopLeft, BottomCentre, TopCentre, AboveDash, Automatic };
enum class MapDetail { Detailed = 0, Simple = 1 };
enum class TowerNames { Car = 0, Short = 1, Driver = 2 };

// Bits of FullHudWidget::towerColumns.
inline constexpr std::uint32_t kTowerGap = 1U << 0;
inline constexpr std::uint32_t kTowerInterval = 1U << 1;
inline constexpr std::uint32_t kTowerBest = 1U << 2;
inline constexpr std::uint32_t kTowerLast = 1U << 3;
inline constexpr int kMinTowerRows = 4;
inline constexpr int kMaxTowerRows = 16;

struct FullHudWidget {
    bool on = false;
    HudAnchor anchor = HudAnchor::BottomRight;
    int size = 100;             // percent
    int seeThrough = 20;        // percent
    bool placedByHand = false;  // x and y count instead of the anchor
    float x = 50;               // the centre, in percent of the HUD area
    float y = 50;
    int style = 0;  // 0 the box's first style, 1 its second
    MapDetail mapDetail = MapDetail::Detailed;
    TowerNames towerNames = TowerNames::Car;
    std::uint32_t towerColumns = kTowerGap | kTowerInterval | kTowerBest;
    int towerRows = 8;

    bool operator==(const FullHudWidget&) const = default;
};
using HudBoxes = EnumArray<HudBox, FullHudWidget, kHudBoxCount>;

inline constexpr HudBoxes kDefaultHudBoxes{{{
    {.on = true, .anchor = HudAnchor::Automatic},
    {.on = true, .anchor = HudAnchor::Automatic},
    {.anchor = HudAnchor::BottomRight},
    {.anchor = HudAnchor::BottomLeft},
    {.placedByHand = true, .x = 87, .y = 46},
    {.placedByHand = true, .x = 12, .y = 44},
    {.placedByHand = true, .x = 50, .y = 40},
    {.placedByHand = true, .x = 50, .y = 92},
    {.placedByHand = true, .x = 84, .y = 90},
    {.placedByHand = true, .x = 78.5F, .y = 90},
    {.placedByHand = true, .x = 30, .y = 7.5F},
}}};

struct HudBoxInfo {
    const char* keyName;  // follows "ZRV_HUD_" and "ZRVL_HUD_"
    float width;          // at size 100, as fractions of the HUD area's height
    float height;
    std::array<const char*, 2> styleWords;  // null for a box without styles

    constexpr bool hasStyles() const { return styleWords[0] != nullptr; }
};

inline constexpr EnumArray<HudBox, HudBoxInfo, kHudBoxCount> kHudBoxInfo{{{
    {"RADAR", 0.24F, 0.24F, {"round", "square"}},
    {"DELTA", 0.30F, 0.07F, {"bar", "number"}},
    {"PEDALS", 0.05F, 0.16F, {}},
    {"GMETER", 0.16F, 0.16F, {"trail", "dot"}},
    {"TOWER", 0, 0, {}},
    {"MAP", 0.30F, 0.215F, {"locked", "rotating"}},
    {"SPLITS", 0.40F, 0.075F, {}},
    {"REVS", 0.40F, 0.05F, {"bar", "lights"}},
    {"SPEED", 0.17F, 0.085F, {}},
    {"GEAR", 0.085F, 0.085F, {}},
    {"LAP", 0.17F, 0.085F, {"lap", "clock"}},
}}};

// The boxes of ExtendedSettings::storedBoxes, in its order.
inline constexpr std::array kStoredHudBoxes{HudBox::Speed, HudBox::Revs, HudBox::Gear, HudBox::Map, HudBox::Tower};

struct HudPosition {
    float x = 50;  // percent
    float y = 50;

    bool operator==(const HudPosition&) const = default;
};

// The centre of an anchored box in a picture of this width-to-height ratio.
HudPosition defaultHudBoxPosition(HudBox which, HudAnchor anchor, int size, float ratio);
// The same for any box, by its width and height as fractions of the picture's height.
HudPosition anchoredHudPosition(HudAnchor anchor, float width, float height, float ratio);

// What ZRVL_HUD_DEFAULTS says of the launcher that wrote a file.
enum class HudDefaultsVersion { Absent = 0, Version4b = 1, Version6 = 2, Later = 3 };

// Whether the box is only what that launcher gave everyone, and so not a choice of the user's.
bool isOldDefaultHudBox(HudDefaultsVersion version, HudBox which, const FullHudWidget& box);

// ---- The radar ----

enum class RadarColour { You, Other, Close, Alongside, Background };
using RadarColours = EnumArray<RadarColour, std::uint32_t, 5>;  // 0xRRGGBB
inline constexpr RadarColours kDefaultRadarColours{{0x78DCFF, 0xFFE65A, 0xFFE65A, 0xFF8C00, 0x000000}};

}  // namespace zrvstock
