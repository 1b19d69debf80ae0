// What the game would get from player 1 right now, and binding a control by pressing it.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "settings/pad_map.h"

namespace zrvstock {

// A PC pad in one frame, by raylib's button and axis numbers.
struct GamepadState {
    using Buttons = std::bitset<kLastButtonSource + 1>;
    using Axes = std::array<float, kLastAxisSource + 1>;

    Buttons down;
    Buttons pressed;                // went down in this frame
    Axes axes{0, 0, 0, 0, -1, -1};  // -1 to 1; the triggers rest at -1
};

struct LivePad {
    bool valid = false;
    EnumArray<Ps2Button, bool, kPs2ButtonCount> buttons{};
    EnumArray<PressureSlot, float, kPressureSlotCount> pressure{};  // 0 to 1
    EnumArray<StickAxis, float, kStickAxisCount> sticks{};          // -1 to 1

    float pressureOf(Ps2Button button) const;  // 0 for a button that has none
};

std::optional<PressureSlot> pressureSlotOf(Ps2Button button);

LivePad livePadOf(const PadMap& map, const GamepadState& pad);

// The cell of the mapping table that waits for a button to be pressed or a trigger to be pulled.
class PadCapture {
public:
    void begin(Ps2Button button, double now) { restart(now).button_ = button; }
    void begin(PressureSlot slot, double now) { restart(now).slot_ = slot; }
    void cancel() { *this = {}; }

    bool waitsFor(Ps2Button button) const { return button_ == button; }
    bool waitsFor(PressureSlot slot) const { return slot_ == slot; }

    // Call it every frame, with player 1's pad if there is one. True when it has changed the map.
    bool update(double now, const std::optional<GamepadState>& pad, PadMap& map);

private:
    PadCapture& restart(double now);
    std::optional<int> movedAxis(const GamepadState& pad);

    std::optional<Ps2Button> button_;
    std::optional<PressureSlot> slot_;
    double start_ = 0;
    std::optional<GamepadState::Axes> restingAxes_;  // as they were when the pad was first seen
};

}  // namespace zrvstock
