// The launcher's sixteen colours, by name and by slot, and the two ways of blending them.
#pragma once

#include <raylib.h>

#include <algorithm>
#include <array>
#include <cstddef>

namespace zrvstock::ui {

namespace colour {

inline constexpr Color kBackground{11, 16, 22, 255};        // slot 0
inline constexpr Color kPanel{14, 20, 27, 255};             // slot 1: the sidebar
inline constexpr Color kCard{18, 25, 33, 255};              // slot 2
inline constexpr Color kControl{26, 34, 44, 255};           // slot 3: buttons, boxes, chips
inline constexpr Color kHover{36, 46, 58, 255};             // slot 4: also the tracks of sliders and bars
inline constexpr Color kBorder{38, 48, 60, 255};            // slot 5
inline constexpr Color kText{232, 237, 242, 255};           // slot 6
inline constexpr Color kTextSecondary{148, 160, 174, 255};  // slot 7: labels and hints
inline constexpr Color kTextDim{100, 112, 128, 255};        // slot 8: notes and disabled text
inline constexpr Color kAccent{56, 200, 190, 255};          // slot 9
inline constexpr Color kAccentDark{22, 82, 78, 255};        // slot 10: switched on but disabled
inline constexpr Color kRed{215, 38, 46, 255};              // slot 11
inline constexpr Color kRedLight{236, 64, 70, 255};         // slot 12
inline constexpr Color kOk{63, 185, 80, 255};               // slot 13
inline constexpr Color kWarning{227, 179, 65, 255};         // slot 14
inline constexpr Color kError{248, 81, 73, 255};            // slot 15

inline constexpr Color kOnAccent{6, 24, 26, 255};  // text on an accent fill
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kNone{0, 0, 0, 0};

}  // namespace colour

// For state that stores a colour's meaning, such as the status line. Drawing code uses the names above.
enum class ThemeSlot {
    Background = 0,
    Panel = 1,
    Card = 2,
    Control = 3,
    Hover = 4,
    Border = 5,
    Text = 6,
    TextSecondary = 7,
    TextDim = 8,
    Accent = 9,
    AccentDark = 10,
    Red = 11,
    RedLight = 12,
    Ok = 13,
    Warning = 14,
    Error = 15,
};

constexpr std::array<Color, 16> theme() {
    using namespace colour;
    return {kBackground, kPanel,  kCard,       kControl, kHover,    kBorder, kText,    kTextSecondary,
            kTextDim,    kAccent, kAccentDark, kRed,     kRedLight, kOk,     kWarning, kError};
}

constexpr Color theme(ThemeSlot slot) { return theme()[static_cast<std::size_t>(slot)]; }

// An opaque colour from 0xRRGGBB.
constexpr Color rgb(unsigned value) {
    return {static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value), 255};
}

constexpr Color withAlpha(Color base, int alpha) {
    return {base.r, base.g, base.b, static_cast<unsigned char>(std::clamp(alpha, 0, 255))};
}

// The colour with its alpha multiplied by a factor of 0 to 1.
constexpr Color fade(Color base, float factor) {
    return withAlpha(base, static_cast<int>(base.a * std::clamp(factor, 0.0f, 1.0f)));
}

// From `a` at t = 0 to `b` at t = 1, alpha included.
constexpr Color mix(Color a, Color b, float t) {
    const auto channel = [share = std::clamp(t, 0.0f, 1.0f)](float from, float to) {
        return static_cast<unsigned char>(from + (to - from) * share + 0.5f);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

constexpr bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace zrvstock::ui
