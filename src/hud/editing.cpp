/*
 * Applies edits of the HUD layout to the caller's settings: moves, resizes, nudges, mouse frames,
 * switches and resets. Edits of an item split by its kind, into boxes and the game's own parts,
 * and end in the move function of that kind when a place has to be stored. Places come in as
 * fractions of the picture and are stored as percentages. An item's rectangle is worked out from
 * the settings as they are at that moment, so the order of reading a place, changing a size and
 * storing the place again matters throughout.
 */
#include "hud/editing.h"

#include <algorithm>
#include <cmath>

#include "settings/value_parsing.h"

namespace zrvstock {
namespace {

constexpr float kDragThreshold = 0.25F;  // design units; less would turn every click into a placement by hand
constexpr float kNudgeStep = 0.005F;     // of the picture
constexpr float kShiftNudgeStep = 0.02F;

// The limit depends on the item's own size, given here as a share of the picture, so `rect` must
// already have the size that the item will keep.
HudPosition heldInside(const HudScene& scene, Vector2 centre, Rectangle rect) {
    return storedCentre(keepCentreInside(centre, {rect.width / scene.area.width, rect.height / scene.area.height}));
}

bool moveHudItem(Settings& settings, const HudScene& scene, HudItem item, Vector2 centre) {
    if (!item.isBox()) return moveGamePart(settings, scene, item.element(), centre);
    moveHudBox(settings, scene, item.slot(), centre);
    return true;
}

Vector2 offsetFromCentre(Rectangle rect, Vector2 point) {
    return {point.x - (rect.x + rect.width / 2), point.y - (rect.y + rect.height / 2)};
}

// `target` is where the item's centre should go. While both distances are within the threshold
// nothing is stored, so a click without a drag leaves an automatic box automatic.
bool followPointer(Settings& settings, const HudScene& scene, HudItem item, Vector2 target) {
    const Vector2 way = offsetFromCentre(hudItemRect(settings, scene, item), target);
    if (std::abs(way.x) <= kDragThreshold && std::abs(way.y) <= kDragThreshold) return false;
    // A rectangle without width or height has its centre at its corner, which turns the point
    // itself into a fraction.
    return moveHudItem(settings, scene, item, centreFraction(scene, {target.x, target.y, 0, 0}));
}

// Only a box can be resized without touching its place. The game's parts go the usual way in
// either mode.
bool wheelHudItem(Settings& settings, const HudScene& scene, HudItem item, int delta, WheelResize how) {
    if (how == WheelResize::AboutItsCentre || !item.isBox()) return resizeHudItem(settings, scene, item, delta);
    // An empty slot stands for the start lights, whose box is stored apart from the others.
    int& size = item.slot() ? settings.hudBoxes[*item.slot()].size : settings.startLightsBox.size;
    size = std::clamp(size + delta, kMinHudSize, kMaxHudSize);
    return true;
}

}  // namespace

void moveHudBox(Settings& settings, const HudScene& scene, HudSlot slot, Vector2 centre) {
    const auto [x, y] = heldInside(scene, centre, hudBoxRect(settings, scene, slot));
    if (!slot) {
        settings.startLightsBox = {x, y, settings.startLightsBox.size};
        return;
    }
    FullHudWidget& box = settings.hudBoxes[*slot];
    // From here on the stored place counts and no longer the anchor.
    box.placedByHand = true;
    box.x = x;
    box.y = y;
}

bool moveGamePart(Settings& settings, const HudScene& scene, HudElement element, Vector2 centre) {
    const Rectangle rect = gamePartRect(settings, scene, element);
    // A part without a width has nothing to take hold of, so the settings stay as they are.
    if (rect.width <= 0) return false;
    const auto [x, y] = heldInside(scene, centre, rect);
    HudElementLayout& layout = settings.hudElements[element];
    // The size is read before `moved` is set. A part not moved so far counts as 100, whatever its
    // stored size says, and that 100 is what gets stored.
    layout = {true, x, y, gamePartSize(layout)};
    return true;
}

void resizeHudBox(Settings& settings, const HudScene& scene, HudSlot slot, int delta) {
    // The centre is taken before the size changes, so that a box placed by hand can be put back
    // around it.
    const Vector2 centre = centreFraction(scene, hudBoxRect(settings, scene, slot));
    int& size = slot ? settings.hudBoxes[*slot].size : settings.startLightsBox.size;
    size = std::clamp(size + delta, kMinHudSize, kMaxHudSize);
    // Moving an anchored box here would mark it as placed by hand and cut it loose from its
    // anchor.
    if (!slot || settings.hudBoxes[*slot].placedByHand) moveHudBox(settings, scene, slot, centre);
}

bool resizeGamePart(Settings& settings, const HudScene& scene, HudElement element, int delta) {
    const Rectangle before = gamePartRect(settings, scene, element);
    if (before.width <= 0) return false;
    HudElementLayout& layout = settings.hudElements[element];
    // These three steps depend on their order. The old size must be read while `moved` still tells
    // whether it counts, and `moved` must be set before the move, which would otherwise store 100
    // over the new size.
    layout.size = std::clamp(gamePartSize(layout) + delta, kMinHudSize, kMaxHudSize);
    layout.moved = true;
    moveGamePart(settings, scene, element, centreFraction(scene, before));
    return true;
}

bool resizeHudItem(Settings& settings, const HudScene& scene, HudItem item, int delta) {
    if (!item.isBox()) return resizeGamePart(settings, scene, item.element(), delta);
    resizeHudBox(settings, scene, item.slot(), delta);
    return true;
}

bool nudgeHudItem(Settings& settings, const HudScene& scene, HudItem item, ArrowNudge nudge) {
    if (nudge.dx == 0 && nudge.dy == 0) return false;
    const float step = nudge.shift ? kShiftNudgeStep : kNudgeStep;
    // The step starts from where the item is drawn now, so an automatic box moves on from its
    // present place. One press with shift takes a centre at 0.50 to 0.52.
    const auto [x, y] = centreFraction(scene, hudItemRect(settings, scene, item));
    return moveHudItem(settings, scene, item,
                       {x + static_cast<float>(nudge.dx) * step, y + static_cast<float>(nudge.dy) * step});
}

PointerOutcome applyPointer(Settings& settings, const HudScene& scene, HudDrag& drag, const HudPointer& pointer,
                            std::optional<HudItem> under, WheelResize wheel) {
    PointerOutcome outcome;
    if (under && pointer.pressed && CheckCollisionPointRec(pointer.at, scene.area)) {
        // The offset keeps the grabbed spot under the pointer. Without it the item's centre would
        // jump to the pointer on the first frame.
        drag = {under, offsetFromCentre(hudItemRect(settings, scene, *under), pointer.at)};
        outcome.picked = true;
    }
    // This comes before the follow step, so a frame without the button held never moves anything.
    // The held item keeps following even when the pointer is no longer over it.
    if (!pointer.held) drag.hudDragKey.reset();
    if (drag.hudDragKey) {
        const Vector2 target{pointer.at.x - drag.hudDragOffset.x, pointer.at.y - drag.hudDragOffset.y};
        outcome.changed = followPointer(settings, scene, *drag.hudDragKey, target);
    }
    if (under && pointer.wheel != 0) {
        outcome.picked = true;
        // Adds to the outcome instead of replacing it, so a move made in the same frame is still
        // reported.
        outcome.changed |=
            wheelHudItem(settings, scene, *under, pointer.wheel > 0 ? kHudSizeStep : -kHudSizeStep, wheel);
    }
    return outcome;
}

HudPosition shownBoxPosition(const Settings& settings, const HudScene& scene, HudBox which) {
    const FullHudWidget& box = settings.hudBoxes[which];
    // A stored place is already in percent, while the one worked out below is a fraction and needs
    // the factor of 100.
    if (box.placedByHand) return {box.x, box.y};
    const auto [x, y] = centreFraction(scene, hudBoxRect(settings, scene, which));
    return {x * 100, y * 100};
}

int gamePartSize(const HudElementLayout& layout) { return layout.moved ? layout.size : 100; }

void makeAutomatic(FullHudWidget& box) {
    box.placedByHand = false;
    box.anchor = HudAnchor::Automatic;
}

void setBoxOn(Settings& settings, HudSlot slot, bool on) {
    (slot ? settings.hudBoxes[*slot].on : settings.startLights) = on;
}

void setPartShown(Settings& settings, HudElement element, bool shown) {
    // A set bit hides the part, so showing it clears the bit.
    const std::uint32_t bit = gameHudParts[element].hideBit;
    settings.hudHide = shown ? settings.hudHide & ~bit : settings.hudHide | bit;
    // The mirror also has a place of its own, which has to change along with its bit: hidden from
    // the screen, it goes to the page.
    if (element == HudElement::Mirror) settings.mirror = shown ? MirrorPlace::Screen : MirrorPlace::Page;
}

bool isGameHudHidden(const Settings& settings) {
    return std::ranges::none_of(gameHudParts,
                                [&](const GameHudPart& part) { return isPartShown(settings, part.element); });
}

void setGameHudHidden(Settings& settings, bool hidden) {
    for (const GameHudPart& part : gameHudParts) setPartShown(settings, part.element, !hidden);
}

void setRadarBackground(Settings& settings, int percent) {
    settings.radarBackground = std::clamp(percent, 0, 100);
    // A background of 30 gives a see-through of 70. The cap means that the two need not add up to
    // 100 for a faint background.
    settings.hudBoxes[HudBox::Radar].seeThrough = std::min(100 - settings.radarBackground, kMaxHudSeeThrough);
}

void setRadarColour(Settings& settings, RadarColour which, std::uint32_t colour) {
    settings.radarColours[which] = colour;
    // Choosing the colour for other cars overwrites the one for close cars, so a separate close
    // colour must be set afterwards.
    if (which == RadarColour::Other) settings.radarColours[RadarColour::Close] = colour;
}

void setShortestWait(StartDelay& delay, float seconds) {
    delay.shortest = roundToTenth(seconds);
    // Raising the shortest wait to 3 when the longest is 2 lifts the longest to 3 as well, so the
    // range never turns round.
    delay.longest = std::max(delay.longest, delay.shortest);
}

void setLongestWait(StartDelay& delay, float seconds) {
    delay.longest = roundToTenth(seconds);
    delay.shortest = std::min(delay.shortest, delay.longest);
}

void resetHudLayout(Settings& settings) {
    settings.hudBoxes = kDefaultHudBoxes;
    settings.startLightsBox = {};
    settings.startLook = StartLook::OneRow;
    settings.hudHide = 0;
    settings.hudElements = {};
    // Only a mirror on the page is brought back to the screen. Any other setting of it is kept.
    if (settings.mirror == MirrorPlace::Page) settings.mirror = MirrorPlace::Screen;
}

void resetRadar(Settings& settings) {
    const ExtendedSettings defaults;
    settings.hudBoxes[HudBox::Radar] = defaults.hudBoxes[HudBox::Radar];
    settings.radarShow = defaults.radarShow;
    settings.radarRange = defaults.radarRange;
    settings.radarCars = defaults.radarCars;
    settings.radarLabels = defaults.radarLabels;
    settings.radarColours = defaults.radarColours;
    // Comes after the radar's box has been replaced, because it writes the see-through into that
    // box.
    setRadarBackground(settings, defaults.radarBackground);
}

void resetTiming(Settings& settings) {
    for (const HudBox which : {HudBox::Tower, HudBox::Splits}) {
        // The defaults replace the whole box, so the switch is saved first and put back: a reset
        // does not turn a box on or off.
        const bool on = settings.hudBoxes[which].on;
        settings.hudBoxes[which] = kDefaultHudBoxes[which];
        settings.hudBoxes[which].on = on;
    }
}

}  // namespace zrvstock
