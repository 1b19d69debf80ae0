/*
 * Turns settings and the picture list into rectangles, in design units, for the boxes and game
 * parts of the HUD. makeHudScene first condenses the pictures into a HudScene, and the later
 * functions read that scene together with the settings and change neither. Sizes are held as
 * fractions of the picture's height in both directions, centres as fractions of its width and
 * height, so aspectOf converts wherever the two meet. hudItemRect leads to the box or the part
 * calculation, and hudItemAt tests a point against its results, so a hit matches the rectangle.
 */
#include "hud/geometry.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "hud/tower.h"

namespace zrvstock {
namespace {

// In fractions of the picture, and centred across it: 0.296875 + 0.40625 / 2 = 0.5.
constexpr Rectangle kUsualMirror{0.296875F, 0.044643F, 0.40625F, 0.129464F};

// As fractions of the picture's height.
constexpr float kEdgeMargin = 0.02F;
// The automatic delta's lower edge when the scene is not a chase view.
constexpr float kAboveDash = 0.69F;
// The lower edge of the other automatic boxes while a chase view shows the speedo panel.
constexpr float kAbovePanel = 0.86F;
constexpr float kBelowMirror = 0.25F;
constexpr float kStartLampCell = 0.06F;

// Takes the first chase view in the list. An own picture without one falls back to the selected
// picture, which may be null.
const HudPicture* partsPicture(const HudPictureList& list, bool ownPicture) {
    const auto chase = std::ranges::find_if(list.hudPictures, &HudPicture::isChaseView);
    return ownPicture && chase != list.hudPictures.end() ? &*chase : list.selected();
}

Rectangle anyMirror(const HudPictureList& list) {
    for (const HudPicture& picture : list.hudPictures)
        if (const auto mirror = findRect(picture.parts, gameHudParts[HudElement::Mirror].key)) return *mirror;
    return kUsualMirror;
}

// Exactly one form of the panel passes, so the whole panel and its four pieces are never visible
// together.
bool hasFormOf(const HudScene& scene, const GameHudPart& part) {
    return scene.panelPieces ? part.element != HudElement::Panel : !part.isPanelPiece();
}

float aspectOf(const HudScene& scene) { return scene.area.width / scene.area.height; }
Vector2 fractionOf(HudPosition percent) { return {percent.x / 100, percent.y / 100}; }

// One larger than the picture starts at its left or top edge.
Rectangle placedInside(Rectangle area, Vector2 centre, float width, float height) {
    const auto start = [](float from, float room, float fraction, float length) {
        // With a room of 1000, a length of 200 and a fraction of 0.95, the start is 850 and is
        // held at 800. The inner max keeps the upper limit from falling below zero, which
        // std::clamp does not allow.
        return from + std::clamp(room * fraction - length / 2, 0.0F, std::max(room - length, 0.0F));
    };
    return {start(area.x, area.width, centre.x, width), start(area.y, area.height, centre.y, height), width, height};
}

Vector2 startLightsSize(const Settings& settings) {
    const float cell = kStartLampCell * hudSizeFactor(settings.startLightsBox.size);
    // Gaps of a quarter cell lie between the lamps and at both ends: five lamps are 5 + 0.25 * 6 =
    // 6.5 cells wide, 0.39 at size 100.
    const auto count = static_cast<float>(startLightCount(settings));
    return {cell * (count + 0.25F * (count + 1)), cell * static_cast<float>(startLightRows(settings))};
}

// In the chase views the delta hangs below the mirror and the start lights, where those are at the top centre.
float automaticDeltaTop(const Settings& settings, const HudScene& scene) {
    const float top = settings.mirror == MirrorPlace::Both ? kBelowMirror : kEdgeMargin;
    if (!settings.startLights) return top;
    const Vector2 size = startLightsSize(settings);
    // Limits the centre as placedInside will, so the delta avoids the place where the lights
    // really land. The width is divided by the aspect to become a fraction of the picture's width.
    const Vector2 centre = keepCentreInside(fractionOf({settings.startLightsBox.x, settings.startLightsBox.y}),
                                            {size.x / aspectOf(scene), size.y});
    const float lightsTop = centre.y - size.y / 2;
    const bool inTheWay = lightsTop < 0.12F && std::abs(centre.x - 0.5F) < 0.25F;
    // One row at size 100 whose top is at 0.02 ends at 0.08, so the delta starts at 0.09, or stays
    // at 0.25 below the mirror.
    return inTheWay ? std::max(top, lightsTop + size.y + 0.01F) : top;
}

Vector2 automaticCentre(const Settings& settings, const HudScene& scene, HudBox which, Vector2 size) {
    if (which == HudBox::Delta) {
        return {0.5F, scene.chaseView ? automaticDeltaTop(settings, scene) + size.y / 2 : kAboveDash - size.y / 2};
    }
    const bool overPanel = scene.chaseView && isPartShown(settings, HudElement::Panel);
    // Lower right corner. A width of 0.24 on a 16:9 picture puts the centre at 1 - 0.14 / 1.778,
    // about 0.92 across.
    return {1 - (size.x / 2 + kEdgeMargin) / aspectOf(scene), (overPanel ? kAbovePanel : 1 - kEdgeMargin) - size.y / 2};
}

Vector2 boxCentre(const Settings& settings, const HudScene& scene, HudBox which, Vector2 size) {
    const FullHudWidget& box = settings.hudBoxes[which];
    // A place set by hand wins over whatever anchor the box still has.
    if (box.placedByHand) return fractionOf({box.x, box.y});
    if (box.anchor >= HudAnchor::Automatic) return automaticCentre(settings, scene, which, size);
    // The tower's size follows its rows and columns, so the table of sizes has none for it.
    if (which == HudBox::Tower) return fractionOf(anchoredHudPosition(box.anchor, size.x, size.y, aspectOf(scene)));
    return fractionOf(defaultHudBoxPosition(which, box.anchor, box.size, aspectOf(scene)));
}

float towerHeight(int rows) { return static_cast<float>(rows) * kTowerRowHeight + kTowerHeaderHeight; }

// The size before the box's own percentage is applied. Callers go through hudBoxSize, which scales
// both directions alike.
Vector2 baseSize(HudBox which, const FullHudWidget& box) {
    if (which == HudBox::Tower) return {towerWidth(box), towerHeight(towerRowCount(box))};
    if (which == HudBox::Map && box.style == 1) return {0.24F, 0.24F};
    const HudBoxInfo& info = kHudBoxInfo[which];
    return {which == HudBox::Lap && box.style == 1 ? info.width * kLapWithTimeWidening : info.width, info.height};
}

}  // namespace

HudScene makeHudScene(const HudPictureList& pictures, bool ownPicture, Rectangle area) {
    const HudPicture* selected = pictures.selected();
    // Without a selected picture the scene counts as a chase view, and with no layout either it is
    // returned with no places.
    HudScene scene{.area = area,
                   .chaseView = ownPicture || !selected || selected->isChaseView(),
                   .anyMirror = anyMirror(pictures)};
    const HudPicture* layout = partsPicture(pictures, ownPicture);
    if (!layout) return scene;
    scene.course = layout->course;
    // Must be set before the loop, because hasFormOf reads it to choose between the panel and its
    // pieces. The fuel gauge stands for all four pieces.
    scene.panelPieces = findRect(layout->parts, gameHudParts[HudElement::Fuel].key).has_value();
    for (const GameHudPart& part : gameHudParts) {
        if (!hasFormOf(scene, part)) continue;
        scene.places[part.element] = findRect(layout->parts, part.key);
        // Pixels can be cut only from the picture that is selected. When the layout comes from
        // another picture, its places are used but no cut-outs are given.
        if (scene.places[part.element] && layout == selected) scene.cutOuts[part.element] = layout->findPart(part.key);
    }
    return scene;
}

int startLightCount(const Settings& settings) {
    return std::clamp(settings.startCount, kMinStartLights, kMaxStartLights);
}

int startLightRows(const Settings& settings) { return settings.startLook == StartLook::TwoRows ? 2 : 1; }

float hudSizeFactor(int sizePercent) {
    return static_cast<float>(std::clamp(sizePercent, kMinHudSize, kMaxHudSize)) / 100;
}

float hudBoxOpacity(const FullHudWidget& box) {
    // Turns transparency into opacity: 30 gives 0.7. The clamp keeps the result at or below 1.
    return 1 - static_cast<float>(std::clamp(box.seeThrough, 0, kMaxHudSeeThrough)) / 100;
}

Vector2 hudBoxSize(HudBox which, const FullHudWidget& box) {
    const Vector2 base = baseSize(which, box);
    const float factor = hudSizeFactor(box.size);
    return {base.x * factor, base.y * factor};
}

float towerFilledHeight(const FullHudWidget& tower) {
    // Rows beyond the number of cars add nothing, and fewer rows than cars give the full tower
    // height.
    return towerHeight(std::min(towerRowCount(tower), kCarsInARace));
}

bool isBoxOn(const Settings& settings, HudSlot slot) {
    return slot ? settings.hudBoxes[*slot].on : settings.startLights;
}

bool isPartShown(const Settings& settings, HudElement element) {
    // Tested first because the mirror's hide bit is 0, so the mask below would report it as shown
    // whatever the setting. The panel's pieces share its bit and are hidden with it.
    if (element == HudElement::Mirror) return settings.mirror != MirrorPlace::Page;
    return (settings.hudHide & gameHudParts[element].hideBit) == 0;
}

bool isVisible(const Settings& settings, const HudScene& scene, HudItem item) {
    if (item.isBox()) return isBoxOn(settings, item.slot());
    return isPartShown(settings, item.element()) && hasFormOf(scene, gameHudParts[item.element()]);
}

Rectangle hudBoxRect(const Settings& settings, const HudScene& scene, HudSlot slot) {
    const Vector2 size = slot ? hudBoxSize(*slot, settings.hudBoxes[*slot]) : startLightsSize(settings);
    const Vector2 centre = slot ? boxCentre(settings, scene, *slot, size)
                                : fractionOf({settings.startLightsBox.x, settings.startLightsBox.y});
    // Both directions are multiplied by the height, since the size is in fractions of the height.
    // The start lights take this path too, with an empty slot.
    return placedInside(scene.area, centre, size.x * scene.area.height, size.y * scene.area.height);
}

Rectangle gamePartRect(const Settings& settings, const HudScene& scene, HudElement element) {
    const bool mirrorInEveryView = element == HudElement::Mirror && settings.mirror == MirrorPlace::Both;
    // The borrowed mirror place serves only when the setting asks for the mirror in both places.
    // Any other part without a place gets an empty rectangle and is not drawn.
    const Rectangle place = scene.places[element].value_or(mirrorInEveryView ? scene.anyMirror : Rectangle{});
    if (place.width <= 0 || place.height <= 0) return {};
    const Rectangle base = scaledInto(scene.area, place);
    const HudElementLayout& layout = settings.hudElements[element];
    if (!layout.moved) return base;
    const float factor = hudSizeFactor(layout.size);
    // The moved size is relative to the game's own size for this part, so a size of 100 changes
    // only the position.
    return placedInside(scene.area, fractionOf({layout.x, layout.y}), base.width * factor, base.height * factor);
}

Rectangle hudItemRect(const Settings& settings, const HudScene& scene, HudItem item) {
    return item.isBox() ? hudBoxRect(settings, scene, item.slot()) : gamePartRect(settings, scene, item.element());
}

std::optional<HudItem> hudItemAt(const Settings& settings, const HudScene& scene, Vector2 point) {
    const auto isHit = [&](HudItem item) {
        return isVisible(settings, scene, item) && CheckCollisionPointRec(point, hudItemRect(settings, scene, item));
    };
    // Boxes are drawn over the game's parts, so they are tried first, and each table is walked
    // backwards to meet its topmost row first.
    for (const HudBoxRow& box : hudBoxes | std::views::reverse)
        if (isHit(boxItem(box.slot))) return boxItem(box.slot);
    for (const GameHudPart& part : gameHudParts | std::views::reverse)
        if (isHit(partItem(part.element))) return partItem(part.element);
    return std::nullopt;
}

Vector2 centreFraction(const HudScene& scene, Rectangle rect) {
    const auto [x, y, width, height] = scene.area;
    return {(rect.x + rect.width / 2 - x) / width, (rect.y + rect.height / 2 - y) / height};
}

Rectangle scaledInto(Rectangle area, Rectangle fractions) {
    return {area.x + fractions.x * area.width, area.y + fractions.y * area.height, fractions.width * area.width,
            fractions.height * area.height};
}

Vector2 keepCentreInside(Vector2 centre, Vector2 size) {
    const auto keep = [](float fraction, float length) {
        const float half = std::min(length / 2, 0.5F);
        return std::clamp(fraction, half, 1 - half);
    };
    return {keep(centre.x, size.x), keep(centre.y, size.y)};
}

HudPosition storedCentre(Vector2 fraction) {
    // Rounds to a tenth of a percent: 0.12345 becomes 123 and then 12.3. fractionOf turns the
    // stored value back into a fraction.
    return {std::round(fraction.x * 1000) / 10, std::round(fraction.y * 1000) / 10};
}

}  // namespace zrvstock
