/*
 * Turns a live controller reading into the mask of PS2 buttons that count as down, and names the
 * inputs for a legend. The analogue inputs pass through latches that the caller keeps from one
 * reading to the next, and are merged with the digital buttons before both become one mask. The
 * legend reads the mapping alone and needs no controller.
 */
#include "cheats/practice_pad.h"

#include <cmath>
#include <string_view>

#include "util/format.h"

namespace zrvstock {
namespace {

// Of a pressure of 0 to 255.
constexpr long kPressedAbove = 9;
constexpr long kHeldAbove = 4;

std::string_view padSourceLabel(const PadMap& map, Ps2Button button, bool playStationWording) {
    // A digital mapping wins over an analogue one, so a button that has both is named after its
    // digital input.
    if (map.buttons[button] > 0) return padControlLabel(map.buttons[button], playStationWording);
    const std::optional<PressureSlot> slot = pressureSlotOf(button);
    return slot && map.pressure[*slot] != kNoSource ? padButtonLabel(map.pressure[*slot], playStationWording)
                                                    : "(none)";
}

// "LT" of "Left trigger (LT)". A text without parentheses stays whole.
std::string_view textInParentheses(std::string_view text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    return close != std::string_view::npos && open < close ? text.substr(open + 1, close - open - 1) : text;
}

}  // namespace

zrvcheats::PadMask padMaskFromButtons(const ButtonFlags& down) {
    zrvcheats::PadMask mask = 0;
    for (const Ps2Button button : enumValues<Ps2Button, kPs2ButtonCount>()) {
        if (down[button]) mask |= zrvcheats::maskOf(button);
    }
    return mask;
}

zrvcheats::PadMask latchedPadMask(const LivePad& pad, TriggerLatches& latches) {
    ButtonFlags down = pad.buttons;
    for (const Ps2Button button : enumValues<Ps2Button, kPs2ButtonCount>()) {
        const std::optional<PressureSlot> slot = pressureSlotOf(button);
        if (!slot) continue;
        bool& latch = latches[*slot];
        // The limit depends on the latch's last state: a pressure of 0.03 rounds to 8 of 255,
        // which keeps a held trigger down but does not press a released one.
        latch = std::lround(pad.pressure[*slot] * 255) > (latch ? kHeldAbove : kPressedAbove);
        if (latch) down[button] = true;
    }
    return padMaskFromButtons(down);
}

std::string padLegend(const PadMap& map, bool playStationWording) {
    using enum Ps2Button;
    const auto label = [&](Ps2Button button) { return padSourceLabel(map, button, playStationWording); };
    return format("%s = Select, %s = Start, %s / %s = L1 / R1, %s / %s = L2 / R2", label(Select), label(Start),
                  label(L1), label(R1), textInParentheses(label(L2)), textInParentheses(label(R2)));
}

}  // namespace zrvstock
