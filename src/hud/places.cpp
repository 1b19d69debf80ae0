/*
 * Builds the list of positions offered for a HUD box, finds the entry at which the box stands now,
 * and writes a picked entry back into the box. listPlaces turns the presets into box centres
 * through presetChoices and compares each with the box through standsAt; applyPlace then takes one
 * of those entries. The centres depend on the box's size and on the screen's ratio, so a list fits
 * only the values it was built from.
 */
#include "hud/places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "hud/editing.h"

namespace zrvstock {
namespace {

constexpr std::string_view kAutomatic = "Automatic";
constexpr std::string_view kByHand = "Where I put it";
constexpr std::string_view kBelowLapTimes = "Top right, below ZRV's best and last lap";
constexpr std::string_view kBelowClock = "Top centre, below ZRV's race clock";
constexpr float kSamePlace = 0.15F;  // percentage points

// A point of the box, in halves of its size from its centre.
constexpr Vector2 kCentre{0, 0};
constexpr Vector2 kTopLeft{-1, -1};
constexpr Vector2 kTop{0, -1};
constexpr Vector2 kTopRight{1, -1};
constexpr Vector2 kBottom{0, 1};
constexpr Vector2 kBottomRight{1, 1};

// `at` is where `point` of the box goes, in percent of the screen. A box that grows keeps that
// corner or edge in place while its centre moves.
struct PlacePreset {
    std::string_view label;
    Vector2 point;
    HudPosition at;
};

constexpr PlacePreset kUnderLapTimes{kBelowLapTimes, kTopRight, {93.2F, 24.9F}};
constexpr PlacePreset kUnderClock{kBelowClock, kTop, {50, 25.2F}};
constexpr PlacePreset kUnderMap{"Top left, below ZRV's map", kTopLeft, {4, 58.9F}};

constexpr std::array<PlacePreset, 4> kTowerPresets{{
    {"Right side", kCentre, {87, 46}},
    kUnderLapTimes,
    {"Bottom right, above ZRV's panel", kBottomRight, {93.2F, 81.4F}},
    kUnderClock,
}};

constexpr std::array<PlacePreset, 3> kSplitsPresets{{
    {"Middle", kCentre, {50, 40}},
    kUnderClock,
    {"Bottom centre, above ZRV's panel", kBottom, {50, 81.4F}},
}};

constexpr std::array<std::string_view, 6> kRadarPresetLabels{"Bottom right",  "Bottom left",   kUnderLapTimes.label,
                                                             kUnderMap.label, "Bottom centre", "Above ZRV's dash"};

// A preset given by its centre is returned as it stands. For the others, half the box's size is
// taken off towards the centre: a box 0.2 wide and 0.3 high, as fractions of the screen, with its
// top right corner at 93.2, 24.9 gets the centre 0.832, 0.399, which is then kept inside the
// screen.
HudPosition presetCentre(const PlacePreset& preset, HudBox which, const FullHudWidget& box, float ratio) {
    if (preset.point.x == 0 && preset.point.y == 0) return preset.at;
    Vector2 size = hudBoxSize(which, box);
    // Makes the width a fraction of the screen's width, as the height is of its height. The lower
    // bound keeps a ratio of zero from dividing.
    size.x /= std::max(ratio, 0.1F);
    const Vector2 centre{preset.at.x / 100 - preset.point.x * size.x / 2,
                         preset.at.y / 100 - preset.point.y * size.y / 2};
    return storedCentre(keepCentreInside(centre, size));
}

std::vector<PlaceChoice> presetChoices(HudBox which, const FullHudWidget& box, float ratio) {
    std::vector<PlaceChoice> choices;
    if (which == HudBox::Radar) {
        choices.push_back({kAutomatic, std::nullopt});
        // The numbers run from 1 in the order of the labels, and defaultRadarPlacement switches on
        // them. A label that is moved or added needs its case there changed as well.
        for (int preset = 1; const std::string_view label : kRadarPresetLabels)
            choices.push_back({label, defaultRadarPlacement(preset++, box.size, ratio)});
        return choices;
    }
    using Presets = std::span<const PlacePreset>;
    for (const PlacePreset& preset : which == HudBox::Tower ? Presets(kTowerPresets) : Presets(kSplitsPresets))
        choices.push_back({preset.label, presetCentre(preset, which, box, ratio)});
    return choices;
}

bool standsAt(const PlaceChoice& choice, HudBox which, const FullHudWidget& box, float ratio) {
    // An entry without a centre matches just an automatic box, and an automatic box matches no
    // other entry, even if it happens to stand at a preset's place.
    if (!choice.centre || isAutomatic(box)) return !choice.centre && isAutomatic(box);
    // Only the radar has anchors among its presets.
    if (!box.placedByHand && which != HudBox::Radar) return false;
    const auto [x, y] =
        box.placedByHand ? HudPosition{box.x, box.y} : defaultHudBoxPosition(which, box.anchor, box.size, ratio);
    return std::abs(x - choice.centre->x) < kSamePlace && std::abs(y - choice.centre->y) < kSamePlace;
}

}  // namespace

HudPosition defaultRadarPlacement(int preset, int sizePercent, float ratio) {
    const auto anchored = [&](HudAnchor at) { return defaultHudBoxPosition(HudBox::Radar, at, sizePercent, ratio); };
    switch (std::clamp(preset, 1, 6)) {
        case 1: return anchored(HudAnchor::BottomRight);
        case 2: return anchored(HudAnchor::BottomLeft);
        // This widget carries nothing but the size; its other fields keep their defaults, so the
        // place cannot depend on the user's other radar settings.
        case 3: return presetCentre(kUnderLapTimes, HudBox::Radar, {.size = sizePercent}, ratio);
        case 4: return presetCentre(kUnderMap, HudBox::Radar, {.size = sizePercent}, ratio);
        case 5: return anchored(HudAnchor::BottomCentre);
        default: return anchored(HudAnchor::AboveDash);
    }
}

PlaceList listPlaces(HudBox which, const FullHudWidget& box, float ratio) {
    PlaceList list{presetChoices(which, box, ratio)};
    const int presetCount = static_cast<int>(list.choices.size());
    // One past the last preset means that none matched. It is also the index that the entry added
    // below will get, so `chosen` needs no change then.
    list.chosen = presetCount;
    for (int index = 0; const PlaceChoice& choice : list.choices) {
        if (standsAt(choice, which, box, ratio)) list.chosen = index;
        ++index;
    }
    // The radar's own first entry matches whenever the box is automatic, so here "Automatic" is
    // added just for the tower and the split times.
    if (list.chosen == presetCount) list.choices.push_back({isAutomatic(box) ? kAutomatic : kByHand, std::nullopt});
    return list;
}

void applyPlace(FullHudWidget& box, const PlaceChoice& choice) {
    if (choice.label == kAutomatic) makeAutomatic(box);
    if (!choice.centre) return;
    box.placedByHand = true;
    box.x = choice.centre->x;
    box.y = choice.centre->y;
}

}  // namespace zrvstock
