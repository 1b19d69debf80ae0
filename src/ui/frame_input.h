// Everything the user did in one frame. Pages read this record and never ask raylib, so tests can script it.
#pragma once

#include <raylib.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <string>

namespace zrvstock::ui {

// A set of raylib key or gamepad button numbers. Numbers outside the range are never in it.
template <int Count>
class ButtonSet {
public:
    bool has(int button) const { return button >= 0 && button < Count && bits_[static_cast<std::size_t>(button)]; }
    void set(int button, bool on = true) {
        if (button >= 0 && button < Count) bits_[static_cast<std::size_t>(button)] = on;
    }
    bool any() const { return bits_.any(); }

private:
    std::bitset<Count> bits_;
};

inline constexpr int kKeyCount = KEY_KB_MENU + 1;
inline constexpr int kPadCount = 4;
inline constexpr int kPadButtonCount = 32;
inline constexpr int kPadAxisCount = 6;

// One of raylib's gamepads, by its GamepadButton and GamepadAxis numbers.
struct PadInput {
    bool connected = false;
    ButtonSet<kPadButtonCount> down;
    ButtonSet<kPadButtonCount> pressed;                         // went down in this frame
    std::array<float, kPadAxisCount> axes{0, 0, 0, 0, -1, -1};  // -1 to 1; the triggers rest at -1

    // 0 for an axis that does not exist.
    float axis(int number) const;
};

// The default is the input of an off-screen render: nothing is hovered, pressed or typed.
struct FrameInput {
    bool valid = false;
    Vector2 mouse{-1000000, -1000000};  // window pixels
    bool leftPressed = false;
    bool leftDown = false;
    bool leftReleased = false;
    bool rightPressed = false;
    float wheel = 0;  // notches, positive when turned up

    ButtonSet<kKeyCount> keysDown;
    ButtonSet<kKeyCount> keysPressed;   // went down in this frame
    ButtonSet<kKeyCount> keysRepeated;  // auto-repeated in this frame
    std::u32string typed;
    bool windowFocused = true;
    std::array<PadInput, kPadCount> pads;

    // A pad at rest for a slot that does not exist.
    const PadInput& pad(int slot) const;
};

// This frame's input from the open window. Call it once a frame: it empties raylib's queue of typed characters.
FrameInput readFrameInput();

}  // namespace zrvstock::ui
