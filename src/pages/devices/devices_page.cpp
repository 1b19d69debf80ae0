// The Controllers page's frame, and what its tabs need from the App.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/app.h"
#include "devices/usb_ids.h"
#include "pages/devices/devices_sections.h"
#include "platform/clock.h"
#include "platform/shell.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the title, the tab selector and the tab that is open, and connects the cards to the App.
// The cards do not receive the App itself: each gets the settings editor and the state it needs,
// and some return a click that is acted on here, such as saving the design or syncing the webcam
// choice. The capture of a pad button is started in the mapping card but is cancelled and advanced
// here, after the cards are drawn.
struct TabText {
    std::string_view label;
    std::string_view subtitle;
};

// Indexed with the numeric value of DevicesTab, so the entries must stay in the order of that
// enum.
constexpr std::array kTabs{
    TabText{
        "Controller",
        "Your controllers as PS2 DualShock 2s: player 1 and player 2. Live input shows what ZRV gets from player 1."},
    TabText{"Wheel & pedals", "Your wheel and pedals: ZRV sees a Logitech Driving Force Pro on USB port 1."},
    TabText{"EyeToy camera", "The PS2 EyeToy camera: what ZRV sees when it looks for one."},
};

constexpr std::uint32_t kPrintWidth = 1600;

void drawControllersTab(App& app, Rectangle area) {
    // The left column takes 39 per cent of the area up to 400 units: 900 gives 351, 1200 gives
    // 400.
    const auto [left, right] = splitColumns(area, std::floor(std::min(0.39f * area.width, 400.0f)));
    const auto [connected, players] = splitRows(left, 286);
    const GameDeviceScanner& scanner = app.gameDevices;
    drawConnectedCard(app.ui, scanner, connected);
    drawPlayersCard(app.ui,
                    {.settings = app.editSettings(),
                     .devices = scanner.devices,
                     .joysticks = listGlfwJoysticks(scanner),
                     .slots = app.listControllers(),
                     .programHasPlayer2 = app.gameFeatures.player2},
                    players);

    PadCapture& capture = app.devicesPage.capture;
    // Null when the mapped pad is not among the connected devices; the card then uses the labels
    // that are not PlayStation's.
    const GameDevice* pad = findPadDevice(scanner.devices, app.settings.padMap.deviceGuid);
    drawMappingCard(app.ui,
                    {.settings = app.editSettings(),
                     .capture = capture,
                     .live = app.readLivePad(),
                     .playStationLabels = pad && pad->vendorId == kSonyVendor,
                     .testMode = app.testMode},
                    right);
    // Escape is handled before the update, so a capture that is cancelled cannot still take an
    // input in the same frame.
    if (app.ui.keyPressed(KEY_ESCAPE)) capture.cancel();
    // The capture works on the pad map directly and not through an editor, so the change has to be
    // marked here.
    if (capture.update(clockSeconds(), app.player1Gamepad(), app.settings.padMap)) app.markSettingsChanged();
}

WheelTab wheelTabOf(App& app) {
    // While the wheel is off, both device pointers are null, even with the devices plugged in. The
    // tab has to test them before use.
    const bool on = app.settings.wheel.on;
    return {.settings = app.editSettings(),
            .state = app.devicesPage,
            .modal = app.modal,
            .scanner = app.gameDevices,
            .wheel = on ? app.wheelDevice() : nullptr,
            .pedals = on ? app.pedalsDevice() : nullptr,
            .gameBusy = app.isGameBusy(),
            .testMode = app.testMode};
}

void saveDesignPicture(App& app) {
    // No dialog opens in test mode or when no design has been read.
    if (app.testMode || app.devicesPage.design.pixels.empty()) return;
    const Path path =
        saveFileDialog(GetWindowHandle(), "Save the ZR shirt design to print", {{"PNG picture (*.png)", "*.png"}},
                       app.install.root / "ZRV shirt design (print).png", "png");
    // An empty path means that no file was chosen, which ends the save without a message.
    if (path.empty()) return;
    // `why` is declared in the `if`, so it is still in scope in the `else` branch that reports it.
    if (std::string why; writePng(app.devicesPage.designImage(kPrintWidth), path, &why)) {
        app.setStatus("Saved " + pathToUtf8(path.filename()) +
                          ": print it (keep the black border) or show it full screen on a phone.",
                      ThemeSlot::Ok);
    } else {
        app.setStatus("Could not save " + pathToUtf8(path) + ": " + why + ".", ThemeSlot::Error);
    }
}

void drawEyeToyTab(App& app, Rectangle area) {
    const auto [left, right] = splitColumns(area, std::floor(0.52f * area.width));
    // True only for a pick of Webcam or of a camera's name. Choosing Off or the shirt picture is
    // saved by the card but causes no sync or new scan here.
    if (drawCameraCard(app.ui, app.editSettings(), app.webcams.result(), app.webcams.consent(), left)) {
        app.syncWebcamChoice();
        app.devicesPage.lastWebcamScan.expire();
    }
    if (drawCameraHelpCard(app.ui, app.devicesPage, right)) saveDesignPicture(app);
}

}  // namespace

void App::drawDevicesPage() {
    // A reference, so the selector changes the page's own state and the switch below already draws
    // the newly chosen tab.
    DevicesTab& tab = devicesPage.tab;
    drawPageTitle("Controllers", kTabs[static_cast<std::size_t>(tab)].subtitle);
    const float right = ui.logicalWidth - kPageMargin;
    if (ui.segmented("ctl-tab", {right - 450, 30, 450, 36}, {kTabs, &TabText::label}, tab, true, 14)) {
        // Only the Controllers tab advances the capture. One left waiting would stay pending on
        // the other tabs and take up input again on return.
        devicesPage.capture.cancel();
        if (tab == DevicesTab::EyeToy) devicesPage.lastWebcamScan.expire();
    }

    // 104 units are kept above the cards and 48 below them.
    const Rectangle area{kPageLeft, 104, right - kPageLeft, ui.logicalHeight - 48 - 104};
    switch (tab) {
        case DevicesTab::Controllers: return drawControllersTab(*this, area);
        case DevicesTab::Wheel: return drawWheelTab(ui, wheelTabOf(*this), area);
        case DevicesTab::EyeToy: return drawEyeToyTab(*this, area);
    }
}

}  // namespace zrvstock
