// What the HUD samples are drawn with: soft-edged shapes and text of any size, in window pixels.
#pragma once

#include <raylib.h>

#include <string>

#include "hud/polygon.h"

namespace zrvstock {

namespace sample_colour {

inline constexpr Color kGrey{150, 158, 172, 255};
inline constexpr Color kOffWhite{235, 238, 244, 255};
inline constexpr Color kGreen{70, 220, 110, 255};
inline constexpr Color kRed{255, 70, 60, 255};
inline constexpr Color kAmber{255, 184, 48, 255};
inline constexpr Color kGold{242, 179, 61, 255};
inline constexpr Color kPurple{190, 110, 255, 255};
inline constexpr Color kInk{20, 22, 26, 255};  // text on a light fill

constexpr Color white(unsigned char alpha = 255) { return {255, 255, 255, alpha}; }
constexpr Color black(unsigned char alpha = 255) { return {0, 0, 0, alpha}; }

}  // namespace sample_colour

// The colour with its alpha multiplied by an opacity of 0 to 1, rounded.
Color atOpacity(Color colour, float opacity);

// Every edge fades out over one pixel. Whatever is thinner than a pixel is drawn fainter instead.
void fillPolygon(const SamplePolygon& polygon, Color colour);
void strokePolygon(const SamplePolygon& polygon, float width, Color colour);
void fillLine(Vector2 from, Vector2 to, float width, Color colour);
void fillDisc(Vector2 centre, float radius, Color colour);
void fillCross(Vector2 centre, float reach, float width, Color colour);

// `roundness` is the corners' radius as a share of the shorter side.
void fillBox(Rectangle rect, float roundness, Color colour);
inline void fillBar(Rectangle rect, Color colour) { fillBox(rect, 0.5F, colour); }
void drawSamplePanel(Rectangle rect, float opacity);

// Which point of a text stands at its x.
inline constexpr float kTextLeft = 0;
inline constexpr float kTextCentre = 0.5F;
inline constexpr float kTextRight = 1;

struct SampleText {
    Vector2 at{};  // y is the line's middle
    float size = 0;
    Color colour = sample_colour::kOffWhite;
    float anchor = kTextCentre;
    float maxWidth = 1e9F;  // a wider text shrinks
};

float measureSampleText(const Font& font, const std::string& text, float size);
void drawSampleText(const Font& font, const std::string& text, const SampleText& style);

// For a text that must keep its size: it loses whole characters from its end, but never its first, and then ends in
// "...".
std::string fitSampleText(const Font& font, std::string text, float size, float maxWidth);

}  // namespace zrvstock
