// The wheel tab, and the cards of its left column: the devices, steering and buttons.
#include <algorithm>
#include <cmath>

#include "devices/wheel_choices.h"
#include "pages/devices/devices_sections.h"
#include "ui/choice_list.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws a row's label, and returns the place of its control.
Rectangle labelledRow(Ui& ui, Rectangle card, float top, std::string_view label, bool enabled, Vector2 size) {
    // Controls start 120 from the card's edge and labels 20. A control of `card.width - 140`
    // therefore ends 20 short of the right edge.
    const Rectangle control = within(card, {120, top, size.x, size.y});
    ui.text(label, card.x + 20, centredTextTop(control, 14), 14, labelColour(enabled));
    return control;
}

// A saved device that is not among the options gets an entry of its own, so the list still shows
// what is stored. Its id stands in when no name was saved.
ChoiceList<> deviceList(const std::vector<WheelOption>& options, const std::string& id, const std::string& name) {
    ChoiceList list;
    for (const WheelOption& option : options) list.add(option.label, option.id, option.chosen);
    list.addIfNoneChosen(notConnected(name.empty() ? id : name), id);
    return list;
}

// Three cases in order: wheel support off, a wheel found, and a wheel wanted but absent. The order
// matters, as a missing wheel is no warning while support is off. Only the position and width of
// `line` are used, so its height may be 0.
void drawWheelStatus(Ui& ui, const WheelTab& tab, Rectangle line) {
    if (!tab.config().on) {
        ui.text("No wheel: ZRV gets the controller only.", line.x, line.y, 13, colour::kTextDim);
    } else if (tab.wheel) {
        // A wheel that is present but not being read gets a dot dimmed by 0.4 towards the hover
        // colour.
        ui.dot(line.x + 6, line.y + 9, mix(colour::kOk, colour::kHover, tab.wheel->live ? 0 : 0.4f));
        ui.textFitted(wheelStatusText(*tab.wheel, tab.pedals), line.x + 20, line.y, line.width - 20, 13,
                      colour::kTextSecondary);
    } else {
        ui.dot(line.x + 6, line.y + 9, colour::kWarning);
        ui.text("Not connected: plug the wheel in and switch the base on.", line.x + 20, line.y, 13, colour::kWarning);
    }
}

void drawDevicesCard(Ui& ui, const WheelTab& tab, Rectangle card) {
    ui.card(card, "Wheel and pedals");
    WheelConfig& config = tab.config();
    const GameDevices devices = tab.scanner.devices;
    const float width = card.width - 140;

    // This list stays enabled while `config.on` is false, unlike the rows below it, so a wheel can
    // be picked from the off state.
    ChoiceList wheels = deviceList(wheelOptions(config, devices), config.device, config.deviceName);
    if (const auto id = wheels.dropdown(ui, "wheel-dev", labelledRow(ui, card, 52, "Wheel base", true, {width, 34}))) {
        chooseWheel(config, *id, devices);
        // `chooseWheel` writes to the config directly and not through the editor, so the change
        // has to be reported separately. The pedals below need the same.
        tab.settings.markChanged();
    }
    // Built after a wheel pick has been handled, so its options already follow the new config in
    // the same frame.
    ChoiceList pedals = deviceList(pedalsOptions(config, devices, tab.wheel), config.pedals, config.pedalsName);
    const Rectangle pedalsBox = labelledRow(ui, card, 96, "Pedals", config.on, {width, 34});
    if (const auto id = pedals.dropdown(ui, "pedal-dev", pedalsBox, config.on)) {
        choosePedals(config, *id, devices);
        tab.settings.markChanged();
    }
    tab.settings.segmented(ui, "model", labelledRow(ui, card, 140, "ZRV sees", config.on, {width, 32}),
                           kWheelModelLabels, config.model, config.on, 12.5f);
    drawWheelStatus(ui, tab, within(card, {20, 184, card.width - 40, 0}));
}

void drawSteeringCard(Ui& ui, const WheelTab& tab, Rectangle card) {
    ui.card(card, "Steering");
    WheelConfig& config = tab.config();
    const float right = rightOf(card);
    ui.centreBar(within(card, {20, 56, card.width - 220, 10}), steeringOf(config, tab.wheel).fraction);
    ui.text(steeringText(config, tab.wheel), right - 20, card.y + 52, 13, colour::kTextSecondary, FontStyle::Regular,
            Align::Right);

    // A stored name without an index is shown as the first axis. The setting itself stays
    // untouched until the user picks an entry, and the clamp keeps a negative index away from the
    // dropdown.
    int axis = std::max(wheelAxisIndex(config.steerAxis), 0);
    const Rectangle axisBox = labelledRow(ui, card, 82, "Axis", config.on, {150, 32});
    if (ui.dropdown("steer-axis", axisBox, {kWheelAxisNames, wheelAxisLabel}, axis, config.on)) {
        // The dropdown works with positions but the name is stored, so the index is turned back
        // into its entry in `kWheelAxisNames`.
        tab.settings.set(config.steerAxis, kWheelAxisNames[static_cast<std::size_t>(axis)]);
    }
    ui.text("Invert", right - 120, centredTextTop(axisBox, 14), 14, labelColour(config.on));
    tab.settings.toggle(ui, "steer-invert", right - 60, card.y + 87, config.steerInvert, config.on);

    // Whole degrees from 90 to 2880 in steps of 10. The control is narrower than in the rows above
    // to leave space for the value at the right.
    tab.settings.slider(ui, "rotation", labelledRow(ui, card, 128, "Rotation", config.on, {card.width - 220, 24}),
                        config.rotation, {90, 2880, 10}, config.on);
    ui.text(format("%d°", config.rotation), right - 20, card.y + 130, 14, colour::kText, FontStyle::Semibold,
            Align::Right);
    ui.textWrapped(rotationHint(config), card.x + 20, card.y + 162, card.width - 40, 12, colour::kTextDim);
}

void drawButtonsCard(Ui& ui, const WheelTab& tab, Rectangle card) {
    ui.card(card, "Buttons");
    WheelConfig& config = tab.config();
    ui.textFitted(buttonMapText(config), card.x + 20, card.y + 57, card.width - 190, 13.5f);
    if (ui.button("edit-buttons", within(card, {card.width - 160, 50, 140, 32}), "Edit buttons...",
                  ButtonKind::Secondary, config.on)) {
        tab.modal = Modal::WheelButtons;
    }
    ui.textFitted(pressedButtonsText(config, tab.wheel), card.x + 20, card.y + 94, card.width - 40, 13,
                  colour::kTextSecondary);

    // The list has None in front, so its positions are one higher than the stored number: -1 is
    // None at 0, and hat 0 is "POV hat 1" at 1. The shift is taken back when storing.
    int entry = config.hat + 1;
    if (ui.dropdown("hat", labelledRow(ui, card, 124, "D-pad", config.on, {200, 32}),
                    {"None", "POV hat 1", "POV hat 2", "POV hat 3", "POV hat 4"}, entry, config.on)) {
        tab.settings.set(config.hat, entry - 1);
    }
}

}  // namespace

void drawWheelTab(Ui& ui, const WheelTab& tab, Rectangle area) {
    // The left column gets 48% of the width, rounded down to a whole unit so that the card edges
    // do not fall between two.
    const auto [left, right] = splitColumns(area, std::floor(0.48f * area.width));
    const auto [devices, belowDevices] = splitRows(left, 232);
    const auto [steering, buttons] = splitRows(belowDevices, 206);
    // The pedals card's last text starts at 50 + 2 * 86 + 27 = 249, which 270 just holds. A change
    // to `kPedalHeight` has to be matched here; the force feedback card gets what is left.
    const auto [pedals, forces] = splitRows(right, 270);
    // The devices card goes first, so the cards after it already draw with a choice made there in
    // the same frame.
    drawDevicesCard(ui, tab, devices);
    drawSteeringCard(ui, tab, steering);
    drawButtonsCard(ui, tab, buttons);
    drawPedalsCard(ui, tab, pedals);
    drawForceFeedbackCard(ui, tab, forces);
}

}  // namespace zrvstock
