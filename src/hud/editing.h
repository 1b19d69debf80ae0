// The edits of the HUD layout. Each keeps sizes in their range and centres inside the picture, to a tenth of a percent.
// Those that can do nothing return whether they did something.
#pragma once

#include "hud/geometry.h"
#include "hud/hud_drag.h"
#include "util/arrow_nudge.h"

namespace zrvstock {

inline constexpr int kHudSizeStep = 5;  // percentage points

// Centres are fractions of the picture.
void moveHudBox(Settings& settings, const HudScene& scene, HudSlot slot, Vector2 centre);
bool moveGamePart(Settings& settings, const HudScene& scene, HudElement element, Vector2 centre);

// An anchored box grows about its anchor, everything else about its centre.
void resizeHudBox(Settings& settings, const HudScene& scene, HudSlot slot, int delta);
bool resizeGamePart(Settings& settings, const HudScene& scene, HudElement element, int delta);
bool resizeHudItem(Settings& settings, const HudScene& scene, HudItem item, int delta);

bool nudgeHudItem(Settings& settings, const HudScene& scene, HudItem item, ArrowNudge nudge);

// One frame of the mouse, in design units.
struct HudPointer {
    Vector2 at{};
    bool pressed = false;
    bool held = false;
    float wheel = 0;
};

// How the wheel resizes the item under the pointer.
enum class WheelResize {
    AboutItsCentre,  // as resizeHudItem does: a box placed by hand is held inside the picture and stored again
    SizeOnly,        // the stored place stays as it is; the drawn box is kept inside the picture
};

struct PointerOutcome {
    bool picked = false;  // the item under the pointer was pressed or wheeled
    bool changed = false;
};

// A press takes hold of the item under the pointer, the held item follows, and the wheel resizes.
PointerOutcome applyPointer(Settings& settings, const HudScene& scene, HudDrag& drag, const HudPointer& pointer,
                            std::optional<HudItem> under, WheelResize wheel = WheelResize::AboutItsCentre);

// What the Across and Down sliders show.
HudPosition shownBoxPosition(const Settings& settings, const HudScene& scene, HudBox which);
int gamePartSize(const HudElementLayout& layout);

void makeAutomatic(FullHudWidget& box);
void setBoxOn(Settings& settings, HudSlot slot, bool on);
void setPartShown(Settings& settings, HudElement element, bool shown);
bool isGameHudHidden(const Settings& settings);
void setGameHudHidden(Settings& settings, bool hidden);

// These keep a second value in step: the radar's see-through, its colour for close cars, the delay's other end.
void setRadarBackground(Settings& settings, int percent);
void setRadarColour(Settings& settings, RadarColour which, std::uint32_t colour);
void setShortestWait(StartDelay& delay, float seconds);
void setLongestWait(StartDelay& delay, float seconds);

void resetHudLayout(Settings& settings);
void resetRadar(Settings& settings);
void resetTiming(Settings& settings);

}  // namespace zrvstock
