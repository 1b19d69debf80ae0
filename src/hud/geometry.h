// Where every item lands on a race picture. The game places them by the same rules.
#pragma once

#include <raylib.h>

#include <optional>

#include "hud/hud_items.h"
#include "hud/race_pictures.h"
#include "settings/settings.h"

namespace zrvstock {

inline constexpr int kMinStartLights = 3;
inline constexpr int kMaxStartLights = 5;
inline constexpr int kCarsInARace = 6;
inline constexpr float kLapWithTimeWidening = 1.7F;  // of the lap counter that also shows the race time

// What one frame's picture means for the items on it. It holds copies, so a rescan of the pictures cannot harm it.
// With only its area given, it is a chase view on which the game's parts are not edited.
struct HudScene {
    using PartRects = EnumArray<HudElement, std::optional<Rectangle>, kHudElementCount>;

    Rectangle area{};  // the picture, in design units
    bool chaseView = true;
    bool panelPieces = false;  // the four pieces stand for the speedo panel
    int course = kBuiltInCourse;

    // These are fractions of the picture.
    PartRects places{};     // where the game draws each part
    PartRects cutOuts{};    // where the selected picture has the part's pixels, if it may lend them
    Rectangle anyMirror{};  // the mirror's place for a view that has none
};

// An own picture shows the game's parts as the newest chase view has them.
HudScene makeHudScene(const HudPictureList& pictures, bool ownPicture, Rectangle area);

int startLightCount(const Settings& settings);
int startLightRows(const Settings& settings);

float hudSizeFactor(int sizePercent);
float hudBoxOpacity(const FullHudWidget& box);
inline bool isAutomatic(const FullHudWidget& box) { return !box.placedByHand && box.anchor == HudAnchor::Automatic; }

// As fractions of the picture's height, in both directions: a box keeps its shape on any screen.
Vector2 hudBoxSize(HudBox which, const FullHudWidget& box);

// The tower may keep room for more rows than a race has cars. This is the height of those that are filled, at size 100.
float towerFilledHeight(const FullHudWidget& tower);

bool isBoxOn(const Settings& settings, HudSlot slot);
bool isPartShown(const Settings& settings, HudElement element);
// Switched on and, for the panel and its pieces, the form that this scene has.
bool isVisible(const Settings& settings, const HudScene& scene, HudItem item);

Rectangle hudBoxRect(const Settings& settings, const HudScene& scene, HudSlot slot);
Rectangle gamePartRect(const Settings& settings, const HudScene& scene, HudElement element);  // no width: not drawn
Rectangle hudItemRect(const Settings& settings, const HudScene& scene, HudItem item);

// The visible item that lies on top at a point.
std::optional<HudItem> hudItemAt(const Settings& settings, const HudScene& scene, Vector2 point);

// Between design units and fractions of the picture.
Vector2 centreFraction(const HudScene& scene, Rectangle rect);
Rectangle scaledInto(Rectangle area, Rectangle fractions);

// A centre that keeps an item of that size inside the picture, or in its middle when it is too large. All fractions.
Vector2 keepCentreInside(Vector2 centre, Vector2 size);
HudPosition storedCentre(Vector2 fraction);

}  // namespace zrvstock
