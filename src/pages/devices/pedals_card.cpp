// The card of the two pedals: their axes, their live travel and the dead zone.
#include "pages/devices/devices_sections.h"
#include "ui/choice_list.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// The height of one pedal's block, whose last line of text starts 60 units down.
constexpr float kPedalHeight = 86;

// The pedal's name becomes part of the dropdown's id, so that the gas and brake lists keep
// separate ids.
void drawAxisChoice(Ui& ui, const WheelTab& tab, std::string_view name, PedalAxis& pedal, Rectangle box) {
    ChoiceList axes;
    // None starts out as chosen, so an entry is marked even when the stored axis matches none of
    // the names below.
    axes.add("None", "none", true);
    for (const char* axis : kWheelAxisNames) axes.add(wheelAxisLabel(axis), axis, axis == pedal.axis);
    if (const auto picked = axes.dropdown(ui, format("pedal-axis-%s", name), box, tab.config().on)) {
        pedal.axis = *picked;
        // The released and full readings were taken on the previous axis, so the pedal goes back
        // to automatic until it is calibrated again.
        tab.settings.set(pedal.calibrated, false);
    }
}

void drawPedalCalibration(Ui& ui, const WheelTab& tab, Pedal which, Rectangle rows) {
    WheelConfig& config = tab.config();
    const bool gas = which == Pedal::Gas;
    const std::string_view name = gas ? "Gas" : "Brake";
    // A reference into the settings, so a choice made in this row changes the stored pedal and not
    // a copy.
    PedalAxis& pedal = gas ? config.gas : config.brake;
    const GameDevice* device = tab.pedalSource();

    ui.text(name, rows.x, rows.y + 7, 15, labelColour(config.on), FontStyle::Semibold);
    drawAxisChoice(ui, tab, name, pedal, within(rows, {70, 0, 150, 32}));
    // Calibrating needs a device to read and an axis with a valid index; without either the button
    // is disabled.
    if (ui.button(format("cal-%s", name), within(rows, {rows.width - 130, 0, 130, 32}), "Calibrate...",
                  ButtonKind::Secondary, device && wheelAxisIndex(pedal.axis) >= 0)) {
        // Assigning a new value, with only the pedal named, resets the other fields to their
        // defaults. Readings left over from an earlier calibration would otherwise count in this
        // one.
        tab.state.calibration = {.pedal = which};
        tab.modal = Modal::CalibratePedal;
    }

    // The bar shows travel after the dead zone, so moving the slider below changes it at once.
    // Without a device the text is a dash, to keep a missing pedal apart from one at 0%.
    const float travel = pedalTravel(pedal, config.pedalDeadZone, device);
    ui.progressBar(within(rows, {0, 44, rows.width - 70, 10}), travel, gas ? colour::kOk : colour::kError);
    ui.text(device ? percentText(travel) : "-", rightOf(rows), rows.y + 40, 13, colour::kText, FontStyle::Regular,
            Align::Right);
    ui.textFitted(pedal.calibrated ? format("Calibrated: released at %d, full at %d", pedal.released, pedal.full)
                                   : "Automatic: keep your foot off it while ZRV starts",
                  rows.x, rows.y + 60, rows.width, 12, colour::kTextDim);
}

}  // namespace

void drawPedalsCard(Ui& ui, const WheelTab& tab, Rectangle card) {
    ui.card(card, "Pedals");
    // The loop moves this rectangle down by one block per pedal, so it ends at 50 + 2 * 86 = 222,
    // where the dead zone row starts.
    Rectangle row = within(card, {20, 50, card.width - 40, kPedalHeight});
    for (const Pedal pedal : {Pedal::Gas, Pedal::Brake}) {
        drawPedalCalibration(ui, tab, pedal, row);
        row.y += kPedalHeight;
    }

    WheelConfig& config = tab.config();
    ui.text("Dead zone", row.x, row.y + 2, 13.5f, config.on ? colour::kTextSecondary : colour::kTextDim);
    // The setting is a fraction while the slider works in percent: 0 to 20 in steps of 1 is stored
    // as 0 to 0.2. `percentSlider` writes only when the slider reports a change, and `markIf`
    // receives that result.
    tab.settings.markIf(percentSlider(ui, "pedal-dz", within(row, {90, 0, card.width - 190, 24}), config.pedalDeadZone,
                                      {0, 20, 1}, config.on));
    ui.text(percentText(config.pedalDeadZone), rightOf(row), row.y + 2, 13.5f, colour::kTextSecondary,
            FontStyle::Regular, Align::Right);
    ui.text("ZRV's Driving Force Pro has two pedals: a clutch pedal is not used.", row.x, row.y + 27, 12,
            colour::kTextDim);
}

}  // namespace zrvstock
