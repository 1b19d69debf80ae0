// Practising a code: new presses are matched against it as the game matches them.
#pragma once

#include "cheats/catalogue.h"

namespace zrvcheats {

enum class Flash { None = 0, Done = 1, Wrong = 2 };

// What one frame's presses leave behind.
struct PressMatch {
    int progress = 0;           // the right presses so far; a finished code starts over at 0
    Flash flash = Flash::None;  // None leaves the last flash as it was
};

// Matches the buttons that went down since the last frame (down in `held`, up in `previous`) against the code, from
// `progress` right presses. A button held across frames counts once.
PressMatch matchPresses(const Code& code, int progress, PadMask held, PadMask previous);

// The flash as it shows `age` seconds after it began: a finished code for 2 seconds, a wrong press for 0.6.
Flash shownFlash(Flash flash, double age);

}  // namespace zrvcheats
