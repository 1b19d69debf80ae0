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

}  // namespace

void Trainer::update(PadMask held, double now) {
    const int pressed = held & ~held_;
    held_ = held;

    Flash shown = Flash::None;
    for (const zrvstock::Ps2Button button : kWatchedButtons) {
        if ((pressed & maskOf(button)) == 0) continue;
        const Flash flash = match(maskOf(button));
        if (flash == Flash::Done || shown == Flash::None) shown = flash;
    }
    if (shown == Flash::None) return;
    flash_ = shown;
    flashTime_ = now;
}

// A wrong press is spent: it is not tried again as the code's first.
Flash Trainer::match(PadMask press) {
    const bool right = press == code_->maskAt(progress_);
    if (right && ++progress_ < code_->pressCount()) return Flash::None;
    progress_ = 0;
    return right ? Flash::Done : Flash::Wrong;
}

void Trainer::startOver() {
    progress_ = 0;
    flash_ = Flash::None;
}

Flash Trainer::flashAt(double now) const {
    return now - flashTime_ < (flash_ == Flash::Done ? kDoneSeconds : kWrongSeconds) ? flash_ : Flash::None;
}

}  // namespace zrvcheats
