// The entries of the Position lists of the radar, the timing tower and the split times.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "settings/hud_placement.h"

namespace zrvstock {

struct PlaceChoice {
    std::string_view label;
    std::optional<HudPosition> centre;  // none for "Automatic" and "Where I put it"
};

struct PlaceList {
    std::vector<PlaceChoice> choices;
    int chosen = 0;  // a box at none of the presets gets one more entry
};

// For a screen of this width-to-height ratio.
PlaceList listPlaces(HudBox which, const FullHudWidget& box, float ratio);
void applyPlace(FullHudWidget& box, const PlaceChoice& choice);

// The centre of the radar at preset 1 to 6 of its list.
HudPosition defaultRadarPlacement(int preset, int sizePercent, float ratio);

}  // namespace zrvstock
