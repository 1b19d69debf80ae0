// The launcher's HUD boxes as the game draws them, with the values of a made-up moment of a race.
#pragma once

#include <raylib.h>

#include "app/state/hud_state.h"
#include "settings/settings.h"

namespace zrvstock {

// Where a sample goes, in window pixels, and how solid its black panel is.
struct SampleBox {
    const Font& font;
    Rectangle rect{};
    float opacity = 1;

    // The point at these fractions of the box's width and height.
    Vector2 at(float across, float down) const { return {rect.x + across * rect.width, rect.y + down * rect.height}; }
};

// Any box, as the settings have it, on a race picture that is this many pixels high.
void drawBoxSample(const Font& font, Rectangle rect, HudSlot slot, const Settings& settings, const HudState& state,
                   float pictureHeight);

// `labelSize` is the box's height on a screen of 1080 lines: a small radar has no room for its rings' metres.
void drawRadarSample(const SampleBox& box, const Settings& settings, float labelSize);
float radarOpacity(const Settings& settings);

void drawDeltaSample(const SampleBox& box, bool numberOnly);
void drawPedalsSample(const SampleBox& box);
void drawGMeterSample(const SampleBox& box, bool dotOnly);
void drawRevLightsSample(const SampleBox& box, bool lightsOnly);
void drawSpeedSample(const SampleBox& box);
void drawGearSample(const SampleBox& box);
void drawLapSample(const SampleBox& box, bool withRaceTime);

// `unit` is the length in pixels that the tower's measures are fractions of.
void drawTowerSample(const SampleBox& box, const FullHudWidget& tower, const TowerDrivers& drivers, float unit);
void drawSplitsSample(const SampleBox& box);
void drawMapSample(const SampleBox& box, const FullHudWidget& widget, const CourseMap& map);

// Lamps 1 to `lit` of every row are on.
void drawStartLightsSample(Rectangle area, int count, int rows, int lit);

// By the game's car number; the player's car is gold.
Color carColour(int car);

}  // namespace zrvstock
