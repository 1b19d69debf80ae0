// Which measurements of a screen the game program takes; for any other it uses its defaults.
#pragma once

#include "settings/extended_settings.h"

namespace zrvstock {

inline bool isPlausibleScreen(const ScreenGeometry& screen) {
    if (screen.widthMm < 50 || screen.heightMm < 30) return false;
    const double ratio = screen.widthMm / screen.heightMm;
    return ratio >= 1 && ratio <= 2.5 && screen.gapMm >= 0 && screen.gapMm <= screen.widthMm / 2;
}

}  // namespace zrvstock
