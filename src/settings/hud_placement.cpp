#include "settings/hud_placement.h"

#include <algorithm>
#include <cmath>

#include "settings/value_words.h"

namespace zrvstock {
namespace {

// As fractions of the HUD area's height.
constexpr float kEdgeMargin = 0.02F;
constexpr float kBottomLine = 0.98F;
constexpr float kDashLine = 0.69F;

float toPercent(float fraction) { return std::round(fraction * 1000) / 10; }

float anchoredX(HudAnchor anchor, float width, float ratio) {
    const float fromEdge = (width * 0.5F + kEdgeMargin) / ratio;
    switch (anchor) {
        case HudAnchor::BottomLeft:
        case HudAnchor::TopLeft: return fromEdge;
        case HudAnchor::BottomRight:
        case HudAnchor::TopRight: return 1 - fromEdge;
        default: return 0.5F;
    }
}

float anchoredY(HudAnchor anchor, float height) {
    switch (anchor) {
        case HudAnchor::TopLeft:
        case HudAnchor::TopCentre:
        case HudAnchor::TopRight: return height * 0.5F + kEdgeMargin;
        case HudAnchor::AboveDash: return kDashLine - height * 0.5F;
        default: return kBottomLine - height * 0.5F;
    }
}

// The defaults of earlier launchers differ from today's only in where these two boxes were anchored.
struct OldDefaults {
    HudAnchor radar;
    HudAnchor delta;

    FullHudWidget box(HudBox which) const {
        FullHudWidget old = kDefaultHudBoxes[which];
        if (which == HudBox::Radar) old.anchor = radar;
        if (which == HudBox::Delta) old.anchor = delta;
        return old;
    }
};

constexpr OldDefaults kFirstDefaults{HudAnchor::BottomCentre, HudAnchor::TopCentre};
constexpr OldDefaults kDefaults4b{HudAnchor::BottomRight, HudAnchor::AboveDash};

bool sameAnchoredForm(const FullHudWidget& a, const FullHudWidget& b) {
    return a.on == b.on && a.anchor == b.anchor && a.size == b.size && a.seeThrough == b.seeThrough;
}

}  // namespace

int hudElementIndex(std::string_view name) { return nameIndex(kHudElementNames, name); }

HudPosition defaultHudBoxPosition(HudBox which, HudAnchor anchor, int size, float ratio) {
    const bool anchored = anchor >= HudAnchor::BottomRight && anchor <= HudAnchor::AboveDash;
    if (static_cast<std::size_t>(which) >= kHudBoxCount || !anchored || ratio <= 0) return {};
    const float scale = static_cast<float>(std::clamp(size, kMinHudSize, kMaxHudSize)) / 100;
    const HudBoxInfo& info = kHudBoxInfo[which];
    return anchoredHudPosition(anchor, info.width * scale, info.height * scale, ratio);
}

HudPosition anchoredHudPosition(HudAnchor anchor, float width, float height, float ratio) {
    return {toPercent(anchoredX(anchor, width, ratio)), toPercent(anchoredY(anchor, height))};
}

bool isOldDefaultHudBox(HudDefaultsVersion version, HudBox which, const FullHudWidget& box) {
    if (sameAnchoredForm(box, kDefaultHudBoxes[which])) return false;
    if (version == HudDefaultsVersion::Absent && sameAnchoredForm(box, kFirstDefaults.box(which))) return true;
    return version <= HudDefaultsVersion::Version4b && sameAnchoredForm(box, kDefaults4b.box(which));
}

}  // namespace zrvstock
