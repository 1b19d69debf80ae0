#include "cheats/trainer.h"

#include <array>

namespace zrvcheats {
namespace {

using enum zrvstock::Ps2Button;

// The presses of one frame are taken in this order. L3 and R3 never disturb a code.
constexpr std::array kWatchedButtons{Circle, Cross,  Start,    Select, L1,   R1,   L2,
                                     R2,     Square, Triangle, Up,     Down, Left, Right};

constexpr double kDoneSeconds = 2;
constexpr double kWrongSeconds = 0.6;

// A wrong press is spent: it is not tried again as the code's first.
Flash matchPress(const Code& code, int& progress, PadMask press) {
    const bool right = progress < code.pressCount() && press == code.maskAt(progress);
    if (right && ++progress < code.pressCount()) return Flash::None;
    progress = 0;
    return right ? Flash::Done : Flash::Wrong;
}

}  // namespace

// A finished code outranks a wrong press; of two wrong presses the first stays.
PressMatch matchPresses(const Code& code, int progress, PadMask held, PadMask previous) {
    const int pressed = held & ~previous;
    PressMatch match{progress};
    for (const zrvstock::Ps2Button button : kWatchedButtons) {
        if ((pressed & maskOf(button)) == 0) continue;
        const Flash flash = matchPress(code, match.progress, maskOf(button));
        if (flash == Flash::Done || match.flash == Flash::None) match.flash = flash;
    }
    return match;
}

Flash shownFlash(Flash flash, double age) {
    return age < (flash == Flash::Done ? kDoneSeconds : kWrongSeconds) ? flash : Flash::None;
}

}  // namespace zrvcheats
