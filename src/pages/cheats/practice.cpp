/*
 * Reads the pad or the keyboard as a mask of held buttons and feeds it to the matcher, keeping the
 * progress through the code in app.cheatsPage. startCheatPractice has to come first: it picks the
 * code, clears the progress and takes the first reading. Each later update compares what is held
 * now with what was held before. A valid live pad takes precedence, and the keyboard stands in
 * only when the pad map allows it. A busy game ends the practice.
 */
#include "pages/cheats/practice.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "app/app.h"
#include "devices/usb_ids.h"
#include "platform/clock.h"

namespace zrvstock {

using namespace ui;

namespace {

// KEY_NULL marks a button with no second key, and readKeyboard must skip it rather than look it
// up.
struct KeyBinding {
    Ps2Button button;
    int key;
    int otherKey = KEY_NULL;
};

// The game's own keys for controller 1.
constexpr auto kKeyBindings = std::to_array<KeyBinding>({
    {Ps2Button::Up, KEY_UP, KEY_W},
    {Ps2Button::Down, KEY_DOWN, KEY_S},
    {Ps2Button::Left, KEY_LEFT, KEY_A},
    {Ps2Button::Right, KEY_RIGHT, KEY_D},
    {Ps2Button::Select, KEY_TAB},
    {Ps2Button::Start, KEY_ENTER},
    {Ps2Button::L1, KEY_Q},
    {Ps2Button::R1, KEY_E},
    {Ps2Button::L2, KEY_LEFT_SHIFT},
    {Ps2Button::R2, KEY_RIGHT_SHIFT},
    {Ps2Button::Cross, KEY_X, KEY_SPACE},
    {Ps2Button::Circle, KEY_C},
    {Ps2Button::Square, KEY_Z, KEY_KP_0},
    {Ps2Button::Triangle, KEY_V, KEY_KP_1},
});

// Either key sets the same flag, so holding Up and W together counts as one held button, not two
// presses.
zrvcheats::PadMask readKeyboard(const FrameInput& input) {
    ButtonFlags down{};
    for (const auto& [button, key, otherKey] : kKeyBindings) {
        down[button] = input.keysDown.has(key) || (otherKey != KEY_NULL && input.keysDown.has(otherKey));
    }
    return padMaskFromButtons(down);
}

zrvcheats::PadMask readPracticePad(App& app) {
    if (app.testMode || app.gameDevices.demo) return 0;
    // Taken by reference from the page's state, so that the trigger latches carry over from frame
    // to frame.
    TriggerLatches& latches = app.cheatsPage.practiceTriggerLatch;
    if (const LivePad pad = app.readLivePad(); pad.valid) return latchedPadMask(pad, latches);
    // Without a valid pad the latches are dropped, so that a trigger held when the pad vanished
    // does not still count when one returns.
    latches = {};
    return app.settings.padMap.keyboardAsPlayer1 ? readKeyboard(app.ui.input) : 0;
}

// An empty guid accepts the first controller in the list.
std::string demoControllerName(GameDevices devices, std::string_view guid) {
    const auto found = std::ranges::find_if(devices, [guid](const GameDevice& device) {
        return device.kind == DeviceKind::Controller && (guid.empty() || device.sdlGuid == guid);
    });
    return found == devices.end() ? "your controller" : found->name;
}

// Nothing while the keyboard stands in for it.
std::optional<std::string> practiceInputName(const App& app) {
    if (app.gameDevices.demo) return demoControllerName(app.gameDevices.devices, app.settings.padMap.deviceGuid);
    const int slot = app.liveInputDevice();
    if (slot == kNoSlot) return std::nullopt;
    return app.listControllers()[static_cast<std::size_t>(slot)].name;
}

}  // namespace

void startCheatPractice(App& app, bool practise) {
    CheatsState& state = app.cheatsPage;
    state.practiceOn = practise && !app.isGameBusy();
    state.practiceCode = &zrvcheats::codeAt(state.selectedCheat);
    state.practiceProgress = 0;
    state.practiceFlash = zrvcheats::Flash::None;
    // Far enough in the past for the flash to count as long over.
    state.practiceFlashTime = -100;
    state.practiceTriggerLatch = {};
    // Buttons already held at the start go into the previous mask, so they do not count as the
    // first press.
    if (state.practiceOn && !app.testMode) state.practicePrevMask = readPracticePad(app);
}

void updateCheatPractice(App& app) {
    CheatsState& state = app.cheatsPage;
    if (!state.practiceOn || app.testMode) return;
    if (app.isGameBusy()) {
        state.practiceOn = false;
        return;
    }
    const zrvcheats::PadMask held = readPracticePad(app);
    // Stored before the check for a code, so that the next frame compares with this one in any
    // case.
    const zrvcheats::PadMask previous = std::exchange(state.practicePrevMask, held);
    if (state.practiceCode == nullptr) return;

    const zrvcheats::PressMatch match =
        zrvcheats::matchPresses(*state.practiceCode, state.practiceProgress, held, previous);
    state.practiceProgress = static_cast<std::uint8_t>(match.progress);
    // Returning here keeps an earlier flash and its start time, so it can run its course while
    // further frames bring nothing new.
    if (match.flash == zrvcheats::Flash::None) return;
    state.practiceFlash = match.flash;
    state.practiceFlashTime = clockSeconds();
}

PracticeInput describePracticeInput(const App& app) {
    const std::optional<std::string> controller = practiceInputName(app);
    if (!controller) {
        return {"the keyboard",
                "Keys: arrows, Tab = Select, Enter = Start, Q / E = L1 / R1, Left / Right Shift = L2 / R2"};
    }
    const PadMap& map = app.settings.padMap;
    const GameDevice* chosen = findPadDevice(app.gameDevices.devices, map.deviceGuid);
    // The chosen pad may not be in the list, so the pointer is tested before the vendor is read.
    const bool playStationWording = chosen != nullptr && chosen->vendorId == kSonyVendor;
    return {*controller + " (player 1)", "Your pad: " + padLegend(map, playStationWording)};
}

}  // namespace zrvstock
