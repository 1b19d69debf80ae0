// The two dialogs of the wheel tab: calibrating a pedal, and mapping the wheel's buttons.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// The dialog shows two such columns, so 24 buttons in all.
constexpr std::size_t kButtonsPerColumn = 12;
constexpr float kMarkerTextSize = 11.5f;
constexpr float kMarkerLabelGap = 8;

// Shows the axis's whole range as the track, with the stretch between the released reading and the
// current one filled in. Ticks mark the two ends found so far.
void drawTravelBar(Ui& ui, Rectangle track, const PedalCalibration& calibration, int now) {
    // Maps `kAxisMin` to the left end and `kAxisMax` to the right. The cast comes before the
    // division, which as integers would drop the fraction.
    const auto position = [&](int reading) {
        return track.x + static_cast<float>(reading - kAxisMin) / (kAxisMax - kAxisMin) * track.width;
    };
    ui.fillRounded(track, 6, colour::kHover);
    // Taking the smaller reading as the start makes the fill work for pedals whose reading falls
    // when pressed as well as for those where it rises.
    const float from = position(std::min(calibration.released, now));
    const float length = position(std::max(calibration.released, now)) - from;
    // The fill is at least 12 wide, twice the corner radius, so that both rounded ends fit. Half a
    // unit or less counts as no movement and draws nothing.
    if (length > 0.5f) ui.fillRounded({from, track.y, std::max(length, 12.0f), track.height}, 6, colour::kAccent);

    // Each label is centred below its tick. Until the pedal has travelled far, both ticks stand close together, and
    // "full" then stands beside "released", on the side the pedal went or the one with more room, not over it.
    const float releasedAt = position(calibration.released);
    const float fullAt = position(calibration.full);
    // The least distance between the two centres at which the labels keep their gap: half of each
    // width plus 8. Widths of 50 and 20 give 35 + 8 = 43.
    const float apart =
        (ui.measureText("released", kMarkerTextSize) + ui.measureText("full", kMarkerTextSize)) / 2 + kMarkerLabelGap;
    float fullLabel = fullAt;
    if (std::abs(fullAt - releasedAt) < apart) {
        const bool right = fullAt != releasedAt ? fullAt > releasedAt : releasedAt < track.x + track.width / 2;
        fullLabel = releasedAt + (right ? apart : -apart);
    }
    // The ticks stay at the true readings even when the "full" label has been moved aside.
    for (const float at : {releasedAt, fullAt}) ui.fillRect({at - 1, track.y - 4, 2, 20}, colour::kText);
    ui.text("released", releasedAt, track.y + 18, kMarkerTextSize, colour::kTextSecondary, FontStyle::Regular,
            Align::Centre);
    ui.text("full", fullLabel, track.y + 18, kMarkerTextSize, colour::kTextSecondary, FontStyle::Regular,
            Align::Centre);
    ui.text(format("Now %d · released %d · full %d", now, calibration.released, calibration.full), track.x,
            track.y + 46, 13.5f, calibration.usable() ? colour::kOk : colour::kTextSecondary);
}

// True when the dialog is over.
bool drawCalibrationButtons(Ui& ui, const SettingsEditor& settings, PedalAxis& pedal,
                            const PedalCalibration& calibration, Rectangle box) {
    // The three buttons are drawn before any result is used, because a short-circuiting condition
    // would skip drawing the later ones in the frame of a click.
    const bool automatic = ui.button("cal-auto", within(box, {28, 270, 190, 38}), "Automatic instead");
    const bool cancel = ui.button("cal-cancel", within(box, {276, 270, 140, 38}), "Cancel");
    const bool save =
        ui.button("cal-save", within(box, {432, 270, 140, 38}), "Save", ButtonKind::Primary, calibration.usable());
    // Only the flag is cleared; the stored end readings stay but are no longer marked as a
    // calibration.
    if (automatic) settings.set(pedal.calibrated, false);
    // Replaces the whole pedal in one step, keeping its axis. Save is enabled only once `usable()`
    // holds, so an unfinished measurement cannot be stored.
    if (save) settings.set(pedal, {pedal.axis, true, calibration.released, calibration.full});
    // Cancel and Escape close the dialog without writing anything to the settings.
    return automatic || cancel || save || ui.keyPressed(KEY_ESCAPE);
}

// `button` counts from 0 while the label counts from 1. It indexes the wheel's buttons and the
// stored mapping directly, so both need an entry for every row that the dialog draws.
void drawWheelButtonRow(Ui& ui, const SettingsEditor& settings, const GameDevice* wheel, std::size_t button,
                        Rectangle box) {
    // The first 12 buttons go left and the rest right. Button index 14 gets x + 362 and row 14 %
    // 12 = 2, so y + 92 + 72.
    const float x = box.x + (button < kButtonsPerColumn ? 0 : 362);
    const float y = box.y + 92 + 36 * static_cast<float>(button % kButtonsPerColumn);
    // Without a wheel the dots stay unlit, but the mapping can still be edited.
    ui.dot(x + 36, y + 15, wheel && wheel->buttons[button] ? colour::kOk : colour::kHover);
    ui.text(format("Wheel button %d", button + 1), x + 50, y + 6, 13.5f);
    settings.dropdown(ui, format("wb-%d", button), {x + 200, y, 170, 30}, kWheelButtonLabels,
                      settings->wheel.buttons[button], true, 13);
}

}  // namespace

// Runs once per frame while the dialog is open: it takes the current reading into the calibration,
// then draws the result. Nothing reaches the settings before a button is pressed.
void App::drawPedalCalibrationDialog() {
    PedalCalibration& calibration = devicesPage.calibration;
    const bool gas = calibration.pedal == Pedal::Gas;
    PedalAxis& pedal = gas ? settings.wheel.gas : settings.wheel.brake;
    // Pedals plugged into the wheel base have no device of their own, so the wheel's axes are read
    // instead.
    const GameDevice* device = pedalsDevice() ? pedalsDevice() : wheelDevice();
    const int now = wheelAxisValue(device, pedal.axis);
    // A device that is gone or not being read gives no reading, least of all that of a pressed pedal.
    if (!testMode && device && device->live) calibration.observe(now);

    const Rectangle box = drawDialogFrame(ui, 600, 330);
    const Rectangle body = inset(box, 28, 68);
    ui.text(format("Calibrate the %s pedal", gas ? "gas" : "brake"), body.x, box.y + 26, 20, colour::kText,
            FontStyle::Bold);
    // The 14 is the gap under the instructions; adding the height of the wrapped text gives the
    // line for the device's name.
    float y = body.y + 14;
    y += ui.textWrapped(
        "1. Leave the pedal released while this opens.\n2. Press it all the way down once, then let it go.\n3. Save.",
        body.x, body.y, body.width, 14);
    ui.textFitted(format("%s of %s", wheelAxisLabel(pedal.axis), device ? device->name : "?"), body.x, y, body.width,
                  13, colour::kTextDim);
    drawTravelBar(ui, {body.x, y + 24, body.width, 12}, calibration, now);
    if (drawCalibrationButtons(ui, editSettings(), pedal, calibration, box)) modal = Modal::None;
}

void App::drawWheelButtonsDialog() {
    const Rectangle box = drawDialogFrame(ui, 760, 640);
    ui.text("Wheel buttons", box.x + 28, box.y + 24, 20, colour::kText, FontStyle::Bold);
    ui.text("Each wheel button gives a Driving Force Pro button in ZRV. Press one to see which it is.", box.x + 28,
            box.y + 56, 13.5f, colour::kTextSecondary);

    const SettingsEditor editor = editSettings();
    const GameDevice* wheel = wheelDevice();
    // The bound follows `kButtonsPerColumn`, so the rows and the column split in
    // `drawWheelButtonRow` change together.
    for (std::size_t button = 0; button < 2 * kButtonsPerColumn; ++button) {
        drawWheelButtonRow(ui, editor, wheel, button, box);
    }
    if (ui.button("wb-reset", within(box, {28, 584, 230, 36}), "Driving Force Pro layout")) {
        // The default layout comes from a newly made `WheelConfig`. Only the buttons are replaced;
        // axes, pedals and the chosen devices stay as they are.
        editor.set(settings.wheel.buttons, WheelConfig{}.buttons);
    }
    // Each dropdown has already stored its choice, so Done and Escape both just close the dialog
    // and there is nothing to undo.
    if (ui.button("wb-done", within(box, {592, 584, 140, 36}), "Done", ButtonKind::Primary) ||
        ui.keyPressed(KEY_ESCAPE)) {
        modal = Modal::None;
    }
}

}  // namespace zrvstock
