// Practising a code: new presses are matched against it as the game matches them.
#pragma once

#include "cheats/catalogue.h"

namespace zrvcheats {

enum class Flash { None = 0, Done = 1, Wrong = 2 };

class Trainer {
public:
    // What is held at the start counts only once it is pressed anew.
    explicit Trainer(const Code& code, PadMask held = 0) : code_(&code), held_(held) {}

    // Takes the buttons that are down in this frame. `now` is in seconds.
    void update(PadMask held, double now);
    void startOver();

    // The right presses so far. A finished code starts over, so this stays below the code's length.
    int progress() const { return progress_; }

    // The last finished code or wrong press, for as long as it shows.
    Flash flashAt(double now) const;

private:
    Flash match(PadMask press);

    const Code* code_;
    PadMask held_;
    int progress_ = 0;
    Flash flash_ = Flash::None;
    double flashTime_ = 0;
};

}  // namespace zrvcheats
