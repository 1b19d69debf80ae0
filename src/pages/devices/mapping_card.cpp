// The card that maps player 1's pad to the DualShock 2: presets, the table of buttons, dead zones and triggers.
#include <algorithm>
#include <array>

#include "pages/devices/devices_sections.h"
#include "platform/clock.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws player 1's mapping: presets, a diagram of the live pad, two columns of bindings, the dead
// zones and the trigger range. A click on a cell only starts a capture for that button or pressure
// slot; the page then feeds input to the capture and marks the settings when it reports a change.
// Presets, sliders and right-clicks write to the settings directly. The positions are fixed steps
// from the card's top, apart from the gaps below the table, which shrink on a short card.
struct ButtonRow {
    Ps2Button button;
    std::string_view name;
};

using ButtonColumn = std::array<ButtonRow, 8>;

// Eight rows of 28 units under a heading of 16 make 240, and the card moves on by 254 after the
// table. A longer column needs a larger step there.
constexpr ButtonColumn kActionButtons{{{Ps2Button::Cross, "Cross"},
                                       {Ps2Button::Circle, "Circle"},
                                       {Ps2Button::Square, "Square"},
                                       {Ps2Button::Triangle, "Triangle"},
                                       {Ps2Button::L1, "L1"},
                                       {Ps2Button::R1, "R1"},
                                       {Ps2Button::L2, "L2"},
                                       {Ps2Button::R2, "R2"}}};
constexpr ButtonColumn kOtherButtons{{{Ps2Button::Up, "Up"},
                                      {Ps2Button::Down, "Down"},
                                      {Ps2Button::Left, "Left"},
                                      {Ps2Button::Right, "Right"},
                                      {Ps2Button::Select, "Select"},
                                      {Ps2Button::Start, "Start"},
                                      {Ps2Button::L3, "L3 (left stick)"},
                                      {Ps2Button::R3, "R3 (right stick)"}}};

struct PercentRow {
    std::string_view id;
    std::string_view label;
    // Points to the field of PadMap that the slider edits, so one function can draw all the rows.
    float PadMap::*fraction;
    SliderRange range;
};

// The ranges are in per cent, the fields are fractions. The sliders let the trigger start reach 30
// at most and its end fall to 50 at least, so the start stays below the end.
constexpr std::array kPercentRows{
    PercentRow{"dz-left", "Left stick dead zone", &PadMap::leftStickDeadZone, {0, 30, 1}},
    PercentRow{"dz-right", "Right stick dead zone", &PadMap::rightStickDeadZone, {0, 30, 1}},
    PercentRow{"dz-trig", "Trigger start", &PadMap::triggerStart, {0, 30, 1}},
    PercentRow{"trig-full", "Trigger full at", &PadMap::triggerFullAt, {50, 100, 1}},
};
// Also sets the width handed to drawTriggerRange, so another slider row narrows that control too.
constexpr int kPercentColumns = static_cast<int>(kPercentRows.size());

constexpr std::string_view kHelp =
    "Click a cell, then press the button or pull the trigger (Esc cancels); right-click clears. What each button does "
    "in a race (accelerate, brake, shift) is chosen in ZRV's own controller options.";
constexpr float kHelpMargin = 8;  // between the help and the card's bottom

void drawPresets(Ui& ui, const SettingsEditor& settings, Rectangle card) {
    const auto preset = [&](std::string_view id, Rectangle rect, std::string_view label) {
        // Marks the settings as changed on a click and passes the click on, so the caller needs
        // only to apply the layout.
        return settings.markIf(ui.button(id, within(card, rect), label, ButtonKind::Secondary, true, 12.5f));
    };
    PadMap& map = settings->padMap;
    if (preset("preset-ds2", {card.width - 392, 12, 180, 30}, "DualShock layout")) map.applyDualShockLayout();
    if (preset("preset-trig", {card.width - 204, 12, 184, 30}, "Triggers = Cross / Square")) map.applyTriggersLayout();
}

// A click starts the capture for `control`, and a right-click clears its source. True while it waits for input.
template <class Control>
bool bindingCell(Ui& ui, const MappingCard& mapping, std::string_view id, Rectangle cell, Control control,
                 int& source) {
    // Test mode disables the cell, and the right-click needs its own test because it looks only at
    // the rectangle.
    const bool enabled = !mapping.testMode;
    if (ui.selectable(id, cell, mapping.capture.waitsFor(control), enabled))
        mapping.capture.begin(control, clockSeconds());
    if (enabled && ui.rightClicked(cell)) mapping.settings.set(source, kNoSource);
    // Asked again after the click is handled, so the cell shows its prompt in the very frame in
    // which the capture starts.
    return mapping.capture.waitsFor(control);
}

void drawCellText(Ui& ui, Rectangle cell, std::string_view text, Color tone) {
    ui.textFitted(text, cell.x + 6, centredTextTop(cell, 12.5f), cell.width - 10, 12.5f, tone);
}

void drawButtonCell(Ui& ui, const MappingCard& mapping, Ps2Button button, Rectangle cell) {
    // A reference into the pad map, so a right-click clears the entry itself and the label below
    // already shows the cleared source.
    int& source = mapping.settings->padMap.buttons[button];
    // "pb-" and "pa-" keep the two kinds of cell apart, since a button and a pressure slot can
    // have the same number.
    if (bindingCell(ui, mapping, format("pb-%d", button), cell, button, source)) {
        return drawCellText(ui, cell, "press...", colour::kWarning);
    }
    drawCellText(ui, cell, padControlLabel(source, mapping.playStationLabels),
                 source < 1 ? colour::kTextDim : colour::kTextSecondary);
}

void drawPressureCell(Ui& ui, const MappingCard& mapping, PressureSlot slot, Rectangle cell) {
    int& source = mapping.settings->padMap.pressure[slot];
    const bool capturing = bindingCell(ui, mapping, format("pa-%d", slot), cell, slot, source);
    // The bar shows the live pressure as a share of the cell's width: 0.5 fills 50 units of a cell
    // of 100. It lies at 18 to 21 in a cell 22 high, and is also drawn while a capture waits.
    if (const float pressure = mapping.live.pressure[slot]; pressure > 0.01f) {
        ui.fillRounded(within(cell, {0, 18, pressure * cell.width, 3}), 1.5f, colour::kOk);
    }
    if (capturing) return drawCellText(ui, cell, "pull...", colour::kWarning);
    // Here 0 is a valid source and only a negative one means that none is set; the cell then reads
    // "full press".
    if (source < 0) return drawCellText(ui, cell, "full press", colour::kTextDim);
    drawCellText(ui, cell, padButtonLabel(source, mapping.playStationLabels), colour::kAccent);
}

void drawButtonColumn(Ui& ui, const MappingCard& mapping, const ButtonColumn& buttons, Rectangle column) {
    const float width = column.width;
    const auto heading = [&](std::string_view text, float offset) {
        ui.text(text, column.x + offset, column.y - 4, 11.5f, colour::kTextDim, FontStyle::Semibold);
    };
    heading("PS2 button", 4);
    heading("Button", 0.36f * width);
    heading("Analog (pressure)", 0.68f * width);

    Rectangle row = within(column, {0, 16, width, 26});
    for (bool striped = true; const auto& [button, name] : buttons) {
        if (striped) ui.fillRounded(row, 6, fade(colour::kControl, 0.5f));
        ui.dot(row.x + 10, row.y + 13, mapping.live.buttons[button] ? colour::kOk : colour::kHover);
        ui.text(name, row.x + 22, row.y + 5, 13);
        const std::optional<PressureSlot> slot = pressureSlotOf(button);
        // A button without a pressure slot gets the room of both cells. In a column of 400, the
        // cell runs from 136 to 400; with a slot it ends at 260 and the pressure cell starts at
        // 268.
        drawButtonCell(ui, mapping, button, within(row, {0.34f * width, 2, (slot ? 0.31f : 0.66f) * width, 22}));
        if (slot) drawPressureCell(ui, mapping, *slot, within(row, {0.67f * width, 2, 0.33f * width, 22}));
        // The rows are 26 high, so a step of 28 leaves 2 units between the stripes.
        row.y += 28;
        striped = !striped;
    }
}

void drawPercentRow(Ui& ui, const SettingsEditor& settings, const PercentRow& row, Rectangle column) {
    float& fraction = settings->padMap.*row.fraction;
    ui.textFitted(row.label, column.x, column.y, column.width - 40, 13, colour::kTextSecondary);
    ui.text(percentText(fraction), rightOf(column), column.y, 13, colour::kText, FontStyle::Regular, Align::Right);
    settings.markIf(percentSlider(ui, row.id, within(column, {4, 20, column.width - 8, 22}), fraction, row.range));
}

// Under the first two slider rows, the range with its room to the right; `quarter` is the width of one of those rows.
void drawTriggerRange(Ui& ui, const SettingsEditor& settings, Rectangle line, float quarter) {
    // Spans two slider rows and the 16 units between them. The note starts 32 units further right,
    // which gives the 48 taken off its width: a line of 800 with quarters of 188 has 392 for the
    // control and 376 for the note.
    const Rectangle control{line.x, line.y, 2 * quarter + 16, 0};
    ui.text("Trigger range (ZRV's pressure at the end point)", line.x, line.y, 13, colour::kTextSecondary);
    // This setting is a whole number of per cent, not a fraction like the four sliders above, so
    // it does not go through percentSlider.
    ui.text(format("%d%%", settings->triggerRange), rightOf(control), line.y, 13, colour::kText, FontStyle::Regular,
            Align::Right);
    settings.slider(ui, "trigger-range", within(control, {4, 20, control.width - 8, 22}), settings->triggerRange,
                    {30, 100, 5});
    ui.textWrapped(
        "Start: how far the trigger goes before ZRV sees it. Full at: where it counts as all the way in. Range: lower "
        "it if ZRV's throttle or brake is full too early.",
        rightOf(control) + 32, line.y + 2, line.width - 48 - 2 * quarter, 11.5f, colour::kTextDim);
}

}  // namespace

void drawMappingCard(Ui& ui, const MappingCard& mapping, Rectangle card) {
    ui.card(card, "DualShock 2 mapping");
    drawPresets(ui, mapping.settings, card);
    drawPadDiagram(ui, within(card, {20, 52, card.width - 40, 196}), mapping.live);
    if (!mapping.live.valid) {
        ui.text(mapping.testMode ? "Live input: off in test mode" : "Live input: no controller", card.x + 24,
                card.y + 54, 12, colour::kTextDim);
    }

    Rectangle line = within(card, {20, 262, card.width - 40, 0});
    drawButtonColumn(ui, mapping, kActionButtons, columnOf(line, 0, 2));
    drawButtonColumn(ui, mapping, kOtherButtons, columnOf(line, 1, 2));

    // A short card takes up to 16 units from the gaps below the table, so that the help stays inside it.
    const float helpHeight = ui.wrappedHeight(kHelp, line.width, 12);
    // How far the help would pass the card's bottom with full gaps. The steps of 254, 54 and 54
    // must match those below, and the help is measured with the width and size it is drawn with.
    const float overflow = line.y + 254 + 54 + 54 + helpHeight + kHelpMargin - bottomOf(card);
    // 0 when everything fits, 1 when 16 units or more are missing. The gaps give 6, 6 and 4 units
    // at most: an overflow of 8 gives 0.5 and takes 3, 3 and 2, exactly the 8 needed. Beyond 16
    // nothing more is taken.
    const float squeeze = std::clamp(overflow / 16, 0.0f, 1.0f);

    line.y += 254 - 6 * squeeze;
    for (int index = 0; const PercentRow& row : kPercentRows) {
        drawPercentRow(ui, mapping.settings, row, columnOf(line, index++, kPercentColumns));
    }
    line.y += 54 - 6 * squeeze;
    // Passes the width of one slider row, so the control lines up with the first two of the row
    // above.
    drawTriggerRange(ui, mapping.settings, line, columnOf(line, 0, kPercentColumns).width);
    ui.textWrapped(kHelp, line.x, line.y + 54 - 4 * squeeze, line.width, 12, colour::kTextDim);
}

}  // namespace zrvstock
