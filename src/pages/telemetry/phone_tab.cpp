// The Phone or tablet tab: the switch for the home network, and the address as a QR code.
#include <algorithm>

#include "pages/telemetry/telemetry_tabs.h"

namespace zrvstock {

using namespace ui;

namespace {

// Turns the pages for phones on or off and shows the address to open as a QR code. The left card
// edits the lanPages setting and then brings the mirror setting up to date; the right card is
// drawn after it and reads lanPages again, so both agree within the frame. The address, its code
// and the adapter's name come from state.phone, which App::drawTelemetryPage refreshes before it
// draws this tab. While the switch is off the code stays in place but faded, with a line that says
// what to turn on.
void drawSwitchCard(const TeleFrame& frame, Rectangle card) {
    Ui& ui = frame.ui;
    const Rectangle inner = inset(card, 20, 0);
    bool& phonesOn = frame.settings->lanPages;
    ui.card(card, "Phone or tablet");
    ui.text("Phones and tablets on this home network", inner.x, card.y + 51, 14);
    if (frame.settings.toggle(ui, "tele-phone-on", rightOf(card) - 64, card.y + 48, phonesOn, !frame.busy)) {
        updateTelemetryMirror(frame.settings, frame.state.layouts);
    }

    float y = card.y + 84;
    const auto paragraph = [&](std::string_view text, Color tone = colour::kTextSecondary) {
        y += ui.textWrapped(text, inner.x, y, inner.width, 13, tone) + 12;
    };
    if (phonesOn) {
        paragraph("On: ZRV serves the pages to this home network while it runs (port 8770). Nothing goes online.");
    } else {
        paragraph("Off: the pages stay on this PC (the telemetry monitor only).", colour::kTextDim);
    }
    paragraph("The phone picks its layout from how you hold it: upright or sideways, and switches when it turns. Both "
              "layouts are on the Layouts tab.");
    paragraph(phoneMirrorText(frame.state.layouts));
    gameMirrorRow(frame, inner.x, y, inner.width);
    ui.textWrapped("Windows may ask once whether ZRV may use the network: allow it on private networks.", inner.x,
                   y + 40, inner.width, 12.5f, colour::kTextDim);
}

void drawQrCode(Ui& ui, const QrCode& qr, Rectangle square, bool faded) {
    constexpr int kQuietZone = 4;  // modules

    ui.fillRounded(square, 10, fade(colour::kWhite, faded ? 0.25f : 1));
    // A code of size 0 has no modules to draw, so the message takes its place on the white ground.
    if (qr.size == 0) {
        ui.text("No home network found", centreOf(square).x, centreOf(square).y - 8, 14, colour::kError,
                FontStyle::Semibold, Align::Centre);
        return;
    }
    // The quiet zone counts on both sides. A code of 25 modules in a square of 346 gives (346 -
    // 16) / 33 = 10 units a module; the symbol then starts 48 in and is 250 wide.
    const float pitch = (square.width - 16) / static_cast<float>(qr.size + 2 * kQuietZone);
    const Rectangle symbol = inset(square, 8 + kQuietZone * pitch);
    const float side = faded ? pitch : pitch + 0.35f;  // an overlap closes the seams, but shows in faded ink
    const Color ink = fade(colour::kBlack, faded ? 0.35f : 1);
    for (int row = 0; row < qr.size; ++row) {
        for (int column = 0; column < qr.size; ++column) {
            // Light modules need no drawing, as the white ground shows through.
            if (!qr.isDark(row, column)) continue;
            ui.fillRect(
                within(symbol, {static_cast<float>(column) * pitch, static_cast<float>(row) * pitch, side, side}), ink);
        }
    }
}

void drawScanCard(Ui& ui, const PhoneAccess& phone, bool phonesOn, Rectangle card) {
    // Keeps the code square and leaves 190 units of height: 50 above it for the title and 140
    // below for the texts. A card of 420 by 600 gives a side of 360, set by the width.
    const float side = std::min(card.width - 60, card.height - 190);
    const Rectangle square{centreOf(card).x - side / 2, card.y + 50, side, side};
    ui.card(card, "Scan to connect");
    drawQrCode(ui, phone.qr, square, !phonesOn);
    ui.text(phone.qrText.empty() ? "No address" : phone.qrText, centreOf(card).x, bottomOf(square) + 14, 17,
            phonesOn ? colour::kText : colour::kTextDim, FontStyle::Semibold, Align::Centre);

    const Rectangle inner = inset(card, 24, 0);
    float y = bottomOf(square) + 42;
    y += ui.textWrapped("Scan with the phone's camera. It opens the mirror, track map and timing in the phone's "
                        "browser. Same Wi-Fi as this PC.",
                        inner.x, y, inner.width, 12.5f, phonesOn ? colour::kTextSecondary : colour::kTextDim);
    y += 4;
    if (!phonesOn) {
        ui.textWrapped("Turn on \"Phones and tablets on this home network\" first.", inner.x, y, inner.width, 12.5f,
                       colour::kWarning);
    } else if (!phone.lanAdapter.empty()) {
        ui.textFitted("Network: " + phone.lanAdapter, inner.x, y, inner.width, 12, colour::kTextDim);
    }
}

}  // namespace

void drawTelemetryPhoneTab(const TeleFrame& frame, Rectangle area) {
    // The scan card gets 42 percent of the width, up to 420: an area 900 wide gives it 378 and the
    // switch card 506.
    const auto [left, right] = splitColumns(area, area.width - std::min(area.width * 0.42f, 420.0f) - 16);
    drawSwitchCard(frame, left);
    drawScanCard(frame.ui, frame.state.phone, frame.settings->lanPages, right);
}

}  // namespace zrvstock
