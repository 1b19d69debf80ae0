// The card that chooses what the game sees when it looks for its camera.
#include <algorithm>

#include "pages/devices/devices_sections.h"
#include "settings/device_choices.h"
#include "ui/choice_list.h"
#include "util/text.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the card on which the camera mode and the webcam are picked, and the status and settings
// lines below them. drawCameraCard works from top to bottom: each helper moves or returns `y`, so
// the order of the calls is also the layout. Choices are written through the SettingsEditor as
// soon as they are clicked, and the later helpers read the same settings, so they follow a click
// within one call. The returned flag tells the page that the webcam choice was touched, which the
// page answers with a sync and an expired scan time.
struct ModeRow {
    EyeToyMode mode;
    std::string_view label;
    std::string description;
};

// The picture row exists only while the mode is Image. Once another row is clicked, the next call
// returns three rows and the picture can no longer be picked here. That row builds its description
// from the file name, which is why `description` owns its text while `label` only views a literal.
std::vector<ModeRow> modeRows(const EyeToyChoice& choice) {
    std::vector<ModeRow> rows{
        {EyeToyMode::Absent, "Off",
         "No camera, as a PS2 without an EyeToy. ZRV hides the Velk dealer until you have the car."},
        {EyeToyMode::Shirt, "Built-in ZR shirt picture",
         "No camera and no printout needed: ZRV sees the ZR shirt design (read from your disc) and gives you the car a "
         "few seconds after its EyeToy screen opens."},
        {EyeToyMode::Webcam, "Webcam",
         "The original way: hold the ZR shirt design up to your webcam, printed or on a phone screen."},
    };
    if (choice.mode == EyeToyMode::Image) {
        rows.push_back({EyeToyMode::Image, "Picture file", "Set in the settings file: " + choice.imageFile});
    }
    return rows;
}

// Moves `y` on to the next row. True when it is clicked while not yet selected.
bool drawModeRow(Ui& ui, const ModeRow& row, bool selected, Rectangle card, float& y) {
    // 88 is the 58 units left of the text plus 30 to the card's right edge.
    const float textWidth = card.width - 88;
    // Measured with the same width and size as the textWrapped call below; if they differ, the
    // text no longer fits its row. 44 is the 35 units above the description and 9 below it, and a
    // short description still gets a row of 60.
    const float height = std::max(ui.wrappedHeight(row.description, textWidth, 12.5f) + 44, 60.0f);
    const bool clicked =
        ui.selectable(format("eyetoy-%s", row.label), {card.x + 12, y, card.width - 24, height}, selected);
    ui.ring(card.x + 36, y + 22, 7, 8.8f, selected ? colour::kAccent : colour::kTextDim);
    if (selected) ui.circle(card.x + 36, y + 22, 4.4f, colour::kAccent);
    ui.text(row.label, card.x + 58, y + 11, 15, colour::kText, FontStyle::Semibold);
    ui.textWrapped(row.description, card.x + 58, y + 35, textWidth, 12.5f, colour::kTextSecondary);
    y += height + 8;
    // A click on the row already selected counts as nothing, so it neither writes the settings nor
    // asks for a new scan.
    return clicked && !selected;
}

bool drawWebcamChoice(Ui& ui, const SettingsEditor& settings, const WebcamScanResult& scan, Rectangle card, float y) {
    EyeToyChoice& choice = settings->eyeToy;
    // The saved name wins, even when that camera is absent. With no saved name, the preferred
    // camera of the scan is shown as the choice, but `cameraName` stays empty until the user picks
    // one.
    std::string wanted = choice.cameraName;
    if (const int preferred = preferredWebcam(scan.cameras); wanted.empty() && preferred >= 0) {
        wanted = scan.cameras[static_cast<std::size_t>(preferred)].name;
    }
    ChoiceList cameras;
    for (const WebcamEntry& camera : scan.cameras) {
        // Names are compared trimmed and without regard to case. An infrared camera is left out
        // even when its name is the saved one, and then the entry added below stands for it.
        if (!camera.infrared) cameras.add(camera.name, camera.name, equalsNoCase(trim(camera.name), trim(wanted)));
    }
    const char* nothing = scan.finished() ? "No webcam found" : "Looking for webcams...";
    // Stands in when no listed camera matched: either the scan's state with an empty value, or the
    // missing camera's name, which keeps the saved choice visible.
    cameras.addIfNoneChosen(wanted.empty() ? nothing : notConnected(wanted), wanted);

    const bool inUse = choice.mode == EyeToyMode::Webcam;
    ui.text("Webcam", card.x + 20, y + 8, 14, labelColour(inUse));
    const auto picked =
        cameras.dropdown(ui, "eyetoy-cam", {card.x + 120, y, card.width - 140, 34}, inUse && !wanted.empty());
    if (!picked || picked->empty()) return false;
    settings.set(choice.cameraName, *picked);
    return true;
}

// Both colours default to the warning colour, so a line made from its text alone is a warning;
// calmer lines name their colours.
struct StatusLine {
    std::string text;
    Color dot = colour::kWarning;
    Color ink = colour::kWarning;
};

// The order of the tests matters. A scan error is told in every mode, and an unfinished scan is
// told before a camera can be called not connected.
StatusLine webcamStatus(const EyeToyChoice& choice, const WebcamScanResult& scan) {
    if (!scan.error.empty()) return {"Windows' camera list cannot be read: " + scan.error + "."};
    if (choice.mode != EyeToyMode::Webcam) {
        return {"Used only when Webcam is chosen. The Logitech BRIO is offered first.", colour::kTextDim,
                colour::kTextSecondary};
    }
    if (!scan.finished()) return {"Looking for webcams...", colour::kTextDim, colour::kTextSecondary};
    const WebcamEntry* camera = chosenWebcam(choice, scan);
    if (!camera) return {"Not connected: ZRV gets no camera (and no Velk dealer) until it is plugged in."};
    return {format("Connected (%s). ZRV opens it as Windows camera #%d, only on its EyeToy screen.", usbIdText(*camera),
                   camera->index),
            colour::kOk, colour::kTextSecondary};
}

// Returns the line below it.
float drawStatusLine(Ui& ui, const StatusLine& status, Rectangle card, float y) {
    ui.dot(card.x + 26, y + 9, status.dot);
    return y + ui.textWrapped(status.text, card.x + 40, y, card.width - 60, 13, status.ink);
}

void drawSettingsLines(Ui& ui, const Settings& settings, Rectangle card, float y) {
    ui.text("In the settings file", card.x + 20, y, 12.5f, colour::kTextDim);
    const float x = card.x + 150;
    const float width = card.width - 170;
    const std::string line = "ZRV_EYETOY=" + cameraChoiceText(settings);
    ui.badge(x, y - 4, ui.ellipsize(line, width - 18, 12.5f, FontStyle::Semibold, Cut::Middle), colour::kHover,
             colour::kText, 12.5f);

    const EyeToyChoice& choice = settings.eyeToy;
    // A camera that is merely preferred has no saved name yet, so this second line appears only
    // after a pick in Webcam mode.
    if (choice.mode != EyeToyMode::Webcam || choice.cameraName.empty()) return;
    ui.textFitted("ZRVL_EYETOY_CAMERA=" + choice.cameraName + " (the launcher's own: the camera's name)", x, y + 26,
                  width, 12, colour::kTextDim);
}

}  // namespace

bool drawCameraCard(Ui& ui, SettingsEditor settings, const WebcamScanResult& scan, const CameraConsent& consent,
                    Rectangle card) {
    ui.card(card, "EyeToy camera", scan.demoList ? "Demo cameras" : "");
    EyeToyChoice& choice = settings->eyeToy;
    bool webcamPicked = false;
    float y = card.y + 52;
    for (const ModeRow& row : modeRows(choice)) {
        if (!drawModeRow(ui, row, row.mode == choice.mode, card, y)) continue;
        settings.set(choice.mode, row.mode);
        webcamPicked = row.mode == EyeToyMode::Webcam;
    }
    drawCardRule(ui, card, y);

    // `|=` still makes the call when the flag is already true; with `||` the webcam row would not
    // be drawn in the frame in which Webcam is clicked.
    webcamPicked |= drawWebcamChoice(ui, settings, scan, card, y + 16);
    // The dropdown runs from y + 16 to y + 50, which leaves 12 units above the status.
    y = drawStatusLine(ui, webcamStatus(choice, scan), card, y + 62);
    if (cameraAccessDenied(consent)) {
        y = drawStatusLine(ui, {"Windows blocks the camera for desktop apps: Settings > Privacy & security > Camera."},
                           card, y + 8);
    }
    y += 12;
    y += ui.textWrapped(
        "Infrared (Windows Hello) cameras are never offered: ZRV needs a colour picture. Windows' camera list is only "
        "read here; no camera is switched on.",
        card.x + 20, y, card.width - 40, 12, colour::kTextDim);
    drawCardRule(ui, card, y + 14);
    drawSettingsLines(ui, *settings, card, y + 28);
    return webcamPicked;
}

}  // namespace zrvstock
