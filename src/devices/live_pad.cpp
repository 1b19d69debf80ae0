/*
 * Works out from a pad's raw state and the player's map what the game would receive, and binds a
 * control to the next button or axis that moves. livePadOf turns axes into pressures and stick
 * values, then derives the buttons partly from those pressures. PadCapture waits for one control
 * at a time and keeps the axes' first reading to measure movement against.
 */
#include "devices/live_pad.h"

#include <algorithm>
#include <cmath>

namespace zrvstock {
namespace {

constexpr float kPressureThatHolds = 9.5F / 255;  // from 10 of 255 on, the game counts the button as down
constexpr double kCaptureSeconds = 10;
constexpr float kCaptureTravel = 0.6F;

std::optional<float> axisOf(const GamepadState& pad, int source) {
    if (source < 0 || source > kLastAxisSource) return std::nullopt;
    return pad.axes[static_cast<std::size_t>(source)];
}

float beyondDeadZone(float amount, float deadZone) {
    return amount <= deadZone ? 0 : (amount - deadZone) / (1 - deadZone);
}

float triggerPressure(const PadMap& map, float axis) {
    // With triggerFullAt at 0.5, an axis at 0 is half pulled and already counts as full: 0.5 / 0.5
    // = 1. The lower clamp keeps the divisor away from zero.
    const float travel = (axis + 1) / 2 / std::clamp(map.triggerFullAt, 0.5F, 1.0F);
    return beyondDeadZone(std::clamp(travel, 0.0F, 1.0F), map.triggerStart);
}

float stickValue(const PadMap& map, const GamepadState& pad, StickAxis stick) {
    const bool right = stick == StickAxis::RightX || stick == StickAxis::RightY;
    const float value = axisOf(pad, map.sticks[stick]).value_or(0);
    const float amount = beyondDeadZone(std::abs(value), right ? map.rightStickDeadZone : map.leftStickDeadZone);
    // The dead zone worked on the magnitude, so the sign is put back here; a negative value on an
    // inverted stick comes out positive.
    return (value < 0) != map.stickInverted[stick] ? -amount : amount;
}

std::optional<int> pressedButton(const GamepadState& pad) {
    for (int button = 1; button <= kLastButtonSource; ++button) {
        if (pad.pressed[static_cast<std::size_t>(button)]) return button;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PressureSlot> pressureSlotOf(Ps2Button button) {
    const int slot = padButtonIndex(static_cast<int>(button));
    if (slot < 0) return std::nullopt;
    return static_cast<PressureSlot>(slot);
}

float LivePad::pressureOf(Ps2Button button) const {
    const std::optional<PressureSlot> slot = pressureSlotOf(button);
    return slot ? pressure[*slot] : 0;
}

LivePad livePadOf(const PadMap& map, const GamepadState& pad) {
    LivePad live{.valid = true};
    // Pressures must be filled before the buttons, which read them through pressureOf.
    for (const PressureSlot slot : enumValues<PressureSlot, kPressureSlotCount>()) {
        if (const auto axis = axisOf(pad, map.pressure[slot])) live.pressure[slot] = triggerPressure(map, *axis);
    }
    for (const Ps2Button button : enumValues<Ps2Button, kPs2ButtonCount>()) {
        const int source = map.buttons[button];
        const bool down = source >= 1 && source <= kLastButtonSource && pad.down[static_cast<std::size_t>(source)];
        live.buttons[button] = down || live.pressureOf(button) >= kPressureThatHolds;
    }
    for (const StickAxis stick : enumValues<StickAxis, kStickAxisCount>()) {
        live.sticks[stick] = stickValue(map, pad, stick);
    }
    return live;
}

// Clears the other kind of target too, so at most one of button_ and slot_ is set.
PadCapture& PadCapture::restart(double now) {
    cancel();
    start_ = now;
    return *this;
}

std::optional<int> PadCapture::movedAxis(const GamepadState& pad) {
    // Measuring from the first reading lets a trigger that rests at -1 stay unnoticed until it
    // passes -0.4.
    if (!restingAxes_) restingAxes_ = pad.axes;
    for (std::size_t axis = 0; axis < pad.axes.size(); ++axis) {
        if (std::abs(pad.axes[axis] - (*restingAxes_)[axis]) > kCaptureTravel) return static_cast<int>(axis);
    }
    return std::nullopt;
}

bool PadCapture::update(double now, const std::optional<GamepadState>& pad, PadMap& map) {
    if (now - start_ > kCaptureSeconds) cancel();
    // A missing pad does not end the wait; the time limit does.
    if (!pad || (!button_ && !slot_)) return false;

    const std::optional<int> source = button_ ? pressedButton(*pad) : movedAxis(*pad);
    if (!source) return false;
    (button_ ? map.buttons[*button_] : map.pressure[*slot_]) = *source;
    // Must follow the assignment, which still needs the target that this clears.
    cancel();
    return true;
}

}  // namespace zrvstock
