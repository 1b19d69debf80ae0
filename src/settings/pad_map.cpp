/*
 * Provides the two preset layouts of a PadMap and the lookups from input numbers to pressure slots
 * and labels. The trigger layout starts from the default one and then changes a few entries, so
 * new defaults in the header reach both. The lookups accept any number and answer an unknown one
 * with a fixed value.
 */
#include "settings/pad_map.h"

#include <span>

namespace zrvstock {
namespace {

struct InputLabel {
    const char* xbox;
    const char* playStation;
};

constexpr InputLabel kButtonLabels[] = {
    {"-", "-"},
    {"D-pad Up", "D-pad Up"},
    {"D-pad Right", "D-pad Right"},
    {"D-pad Down", "D-pad Down"},
    {"D-pad Left", "D-pad Left"},
    {"Y", "Triangle"},
    {"B", "Circle"},
    {"A", "Cross"},
    {"X", "Square"},
    {"LB", "L1"},
    {"LT", "L2"},
    {"RB", "R1"},
    {"RT", "R2"},
    {"View", "Create"},
    {"Guide", "PS"},
    {"Menu", "Options"},
    {"Left stick press", "L3"},
    {"Right stick press", "R3"},
};

constexpr InputLabel kAxisLabels[] = {
    {"Left stick X", "Left stick X"},   {"Left stick Y", "Left stick Y"},    {"Right stick X", "Right stick X"},
    {"Right stick Y", "Right stick Y"}, {"Left trigger (LT)", "L2 trigger"}, {"Right trigger (RT)", "R2 trigger"},
};

const char* inputLabel(std::span<const InputLabel> labels, int number, bool playStationStyle) {
    const auto index = static_cast<std::size_t>(number);
    // A negative number such as kNoSource turns into a huge index in the cast, so this one
    // comparison rejects both ends.
    if (index >= labels.size()) return "-";
    return playStationStyle ? labels[index].playStation : labels[index].xbox;
}

}  // namespace

void PadMap::applyDualShockLayout() {
    const PadMap defaults;
    buttons = defaults.buttons;
    pressure = defaults.pressure;
    sticks = defaults.sticks;
    stickInverted = defaults.stickInverted;
}

void PadMap::applyTriggersLayout() {
    applyDualShockLayout();
    buttons[Ps2Button::L2] = kNoSource;
    buttons[Ps2Button::R2] = kNoSource;
    // Frees the trigger axes from L2 and R2, which would otherwise be pressed along with Square
    // and Cross.
    pressure.fill(kNoSource);
    pressure[PressureSlot::Cross] = kRightTriggerAxis;
    pressure[PressureSlot::Square] = kLeftTriggerAxis;
}

int padButtonIndex(int button) {
    // Indexed by Ps2Button and holding PressureSlot numbers, so it must follow the order of both
    // enums: L2 is button 8 and gives slot 10.
    constexpr std::array<int, kPs2ButtonCount> kSlots{-1, -1, -1, -1, 2, 0, 3, 1, 10, 11, 8, 9, 4, 5, 6, 7};
    const auto index = static_cast<std::size_t>(button);
    return index < kSlots.size() ? kSlots[index] : -1;
}

const char* padControlLabel(int button, bool playStationStyle) {
    return inputLabel(kButtonLabels, button, playStationStyle);
}

const char* padButtonLabel(int axis, bool playStationStyle) { return inputLabel(kAxisLabels, axis, playStationStyle); }

}  // namespace zrvstock
