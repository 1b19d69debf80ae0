// What the game's live pages show, and where: three views, each a list of boxes placed in percent of the page.
#pragma once

#include <raylib.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zrvstock {

enum class TeleKind {
    Tower = 0,
    LapBox = 1,
    LapTimes = 2,
    Map = 3,
    Splits = 4,
    Mirror = 5,
    Speed = 6,
    Gear = 7,
    Tacho = 8,
    Position = 9,
    Delta = 10,
    Radar = 11,
    Pedals = 12,
    GMeter = 13,
};

struct TeleKindInfo {
    TeleKind kind;
    std::string_view key;
    std::string_view label;
    std::array<std::string_view, 2> styles;  // empty for a kind without styles
    float width;                             // of a new box on the monitor
    float height;

    constexpr bool hasStyles() const { return !styles[0].empty(); }
};

inline constexpr std::array<TeleKindInfo, 14> kTeleKinds{{
    {TeleKind::Tower, "tower", "Timing tower", {}, 32, 33},
    {TeleKind::LapBox, "lapbox", "Lap counter", {"Lap", "Lap and race time"}, 20, 13},
    {TeleKind::LapTimes, "laptimes", "Lap times", {"Your laps", "Best of each car"}, 32, 29},
    {TeleKind::Map, "map", "Track map", {"Locked", "Rotating"}, 40, 60},
    {TeleKind::Splits, "splits", "Sector splits", {}, 32, 9},
    {TeleKind::Mirror, "mirror", "Rear-view mirror", {}, 42.5f, 29},
    {TeleKind::Speed, "speed", "Speed", {}, 20, 18.5f},
    {TeleKind::Gear, "gear", "Gear", {}, 11, 18.5f},
    {TeleKind::Tacho, "tacho", "Tacho", {"Dial", "Rev lights"}, 20.5f, 50},
    {TeleKind::Position, "position", "Position", {}, 20.5f, 13},
    {TeleKind::Delta, "delta", "Delta", {"Bar and number", "Number only"}, 20.5f, 13},
    {TeleKind::Radar, "radar", "Radar", {"Round", "Square"}, 20, 35},
    {TeleKind::Pedals, "pedals", "Pedals", {}, 8, 25},
    {TeleKind::GMeter, "gmeter", "G-meter", {"Trail", "Dot"}, 15, 27},
}};

constexpr const TeleKindInfo& teleKindInfo(TeleKind kind) { return kTeleKinds[static_cast<std::size_t>(kind)]; }

// The key's row in kTeleKinds, or -1.
int teleKindIndex(std::string_view key);

enum class TeleTowerName { Car = 0, Short = 1, Driver = 2 };
enum class TeleMapDetail { Detailed = 0, Simple = 1 };
enum class TeleSpeedUnits { Game = 0, Kmh = 1, Mph = 2 };

// Bits of TeleBox::cols.
inline constexpr std::uint32_t kTeleColumnGap = 1U << 0;
inline constexpr std::uint32_t kTeleColumnInterval = 1U << 1;
inline constexpr std::uint32_t kTeleColumnBest = 1U << 2;
inline constexpr std::uint32_t kTeleColumnLast = 1U << 3;

struct TeleBox {
    TeleKind kind = TeleKind::Tower;
    float x = 0;
    float y = 0;
    float w = 10;
    float h = 10;
    int style = 0;
    TeleTowerName name = TeleTowerName::Car;
    std::uint32_t cols = kTeleColumnGap | kTeleColumnInterval | kTeleColumnBest;
    TeleMapDetail detail = TeleMapDetail::Detailed;
    bool names = true;  // of the map's corners
    TeleSpeedUnits units = TeleSpeedUnits::Game;
    int range = 0;  // the radar's, up to 100; 0: not set

    Rectangle rect() const { return {x, y, w, h}; }
    void place(Rectangle rect);

    bool operator==(const TeleBox&) const = default;
};

// In drawing order: the last box lies on top.
using TeleBoxes = std::vector<TeleBox>;

enum class TeleView { Monitor = 0, PhoneUpright = 1, PhoneSideways = 2 };
inline constexpr std::array kTeleViews{TeleView::Monitor, TeleView::PhoneUpright, TeleView::PhoneSideways};

struct TeleLayouts {
    bool bgBlack = false;
    std::array<TeleBoxes, kTeleViews.size()> views;

    TeleBoxes& operator[](TeleView view) { return views[static_cast<std::size_t>(view)]; }
    const TeleBoxes& operator[](TeleView view) const { return views[static_cast<std::size_t>(view)]; }

    bool operator==(const TeleLayouts&) const = default;
};

TeleBoxes defaultTeleView(TeleView view);
TeleLayouts defaultTeleLayouts();

// A box in a size that suits the view, on the grid near its middle.
TeleBox newTeleBox(TeleKind kind, TeleView view);

// The index of the first box of that kind, or -1.
int findTeleBox(std::span<const TeleBox> boxes, TeleKind kind);

bool hasMirror(const TeleLayouts& layouts, TeleView view);

}  // namespace zrvstock
