/*
 * Copies raylib's mouse, keyboard and gamepad state into one FrameInput, and answers lookups by
 * pad or axis number without ever reading out of range. readFrameInput first polls each key, then
 * drains raylib's key and character queues, and last reads every pad slot.
 */
#include "ui/frame_input.h"

namespace zrvstock::ui {
namespace {

PadInput readPad(int slot) {
    PadInput pad;
    pad.connected = IsGamepadAvailable(slot);
    // An absent pad keeps the defaults, so its triggers read -1, at rest, and not 0, which would
    // be half pressed.
    if (!pad.connected) return pad;
    for (int button = 0; button < kPadButtonCount; ++button) {
        pad.down.set(button, IsGamepadButtonDown(slot, button));
        pad.pressed.set(button, IsGamepadButtonPressed(slot, button));
    }
    for (int axis = 0; float& value : pad.axes) value = GetGamepadAxisMovement(slot, axis++);
    return pad;
}

}  // namespace

float PadInput::axis(int number) const {
    return number >= 0 && number < kPadAxisCount ? axes[static_cast<std::size_t>(number)] : 0;
}

const PadInput& FrameInput::pad(int slot) const {
    // Static, because the function returns a reference that must outlive the call.
    static constexpr PadInput kAtRest{};
    return slot >= 0 && slot < kPadCount ? pads[static_cast<std::size_t>(slot)] : kAtRest;
}

FrameInput readFrameInput() {
    FrameInput input;
    // Tells a real frame from a default record, where this stays false.
    input.valid = true;
    input.windowFocused = IsWindowFocused();
    input.mouse = GetMousePosition();
    input.leftPressed = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    input.leftDown = IsMouseButtonDown(MOUSE_BUTTON_LEFT);
    input.leftReleased = IsMouseButtonReleased(MOUSE_BUTTON_LEFT);
    input.rightPressed = IsMouseButtonPressed(MOUSE_BUTTON_RIGHT);
    input.wheel = GetMouseWheelMove();
    for (int key = 0; key < kKeyCount; ++key) {
        input.keysDown.set(key, IsKeyDown(key));
        input.keysPressed.set(key, IsKeyPressed(key));
        input.keysRepeated.set(key, IsKeyPressedRepeat(key));
    }
    // A tap so short that the key is up again by the end of the frame shows only in raylib's queue.
    while (const int key = GetKeyPressed()) input.keysPressed.set(key);
    while (const int character = GetCharPressed()) input.typed.push_back(static_cast<char32_t>(character));
    for (int slot = 0; PadInput & pad : input.pads) pad = readPad(slot++);
    return input;
}

}  // namespace zrvstock::ui
