// The card that lists the connected game devices.
#include <algorithm>

#include "pages/devices/devices_sections.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Lists the connected game devices in a view of at most five rows and draws only the rows that
// touch it. Each row is built afresh from the scanner's current list, so nothing is kept here but
// the scroll position, which the Ui holds under the id "devices-list". With no devices, a hint
// replaces the list.
constexpr float kRowsInView = 5;
constexpr float kRowHeight = 44;
constexpr float kScrollbarRoom = 8;

// Grey without live input, half-strength green while live but idle, full green while at least one
// button is held. Only buttons count, so a turned wheel or a moved stick alone does not light the
// dot.
Color activityColour(const GameDevice& device) {
    if (!device.live) return colour::kTextDim;
    return std::ranges::count(device.buttons, true) > 0 ? colour::kOk : mix(colour::kOk, colour::kHover, 0.5f);
}

void drawDeviceRow(Ui& ui, const GameDevice& device, Rectangle row) {
    const bool forDriving = device.kind == DeviceKind::Wheel || device.kind == DeviceKind::Pedals;
    ui.icon(forDriving ? Icon::SteeringWheel : Icon::Gamepad, within(row, {20, 6, 24, 24}),
            device.kind == DeviceKind::Controller ? colour::kAccent : colour::kText);
    // The text starts 56 units in and stops 44 before the right edge, which keeps it clear of the
    // dot at 26.
    ui.textFitted(device.name, row.x + 56, row.y + 2, row.width - 100, 14, colour::kText, FontStyle::Semibold);
    ui.textFitted(
        format("%s · %s%s", vidPidText(device), device.kindName(), device.forceFeedback ? " · force feedback" : ""),
        row.x + 56, row.y + 21, row.width - 100, 12.5f, colour::kTextSecondary);
    ui.dot(rightOf(row) - 26, row.y + 18, activityColour(device));
}

void drawNoDevices(Ui& ui, const GameDeviceScanner& scanner, Rectangle card) {
    ui.icon(Icon::Gamepad, within(card, {20, 54, 22, 22}), colour::kTextDim);
    const Rectangle text = within(card, {52, 54, card.width - 72, 0});
    const float height =
        ui.textWrapped("No game controllers found. Plug one in (or switch it on): the list updates by itself.", text.x,
                       text.y, text.width, 13.5f, colour::kTextSecondary);
    if (scanner.enabled) return;
    ui.textWrapped("Test mode reads only the list of devices; live input is shown in a normal session.", text.x,
                   text.y + height + 14, text.width, 12.5f, colour::kTextDim);
}

}  // namespace

void drawConnectedCard(Ui& ui, const GameDeviceScanner& scanner, Rectangle card) {
    ui.card(card, "Connected", scanner.status);
    if (scanner.devices.empty()) return drawNoDevices(ui, scanner, card);

    // Five rows show at once; any more scroll.
    const Rectangle list = within(card, {0, 50, card.width, std::min(card.height - 58, kRowsInView * kRowHeight)});
    // In a card 286 high, the list gets the smaller of 228 and 220, which is exactly five rows. A
    // lower card shows less and scrolls sooner.
    const std::size_t count = scanner.devices.size();
    const float total = kRowHeight * static_cast<float>(count);
    const float offset = ui.beginScroll("devices-list", list);
    // The rows give up 8 units only when there is something to scroll: five rows of 44 fill 220
    // exactly and keep the full width, six need 264.
    const float width = list.width - (total > list.height ? kScrollbarRoom : 0);
    // Cutting off the fraction gives the first row that is at least partly in view: an offset of
    // 100 starts at row 2, whose top lies 12 units above the list.
    for (auto index = static_cast<std::size_t>(offset / kRowHeight); index < count; ++index) {
        const Rectangle row{list.x, list.y - offset + kRowHeight * static_cast<float>(index), width, kRowHeight};
        if (row.y >= bottomOf(list)) break;
        drawDeviceRow(ui, scanner.devices[index], row);
    }
    // Takes the height of all rows, not just the drawn ones, or the last rows could not be
    // reached. The `break` above leaves only the loop, so the scroll area is closed in every case.
    ui.endScroll("devices-list", total);
}

}  // namespace zrvstock
