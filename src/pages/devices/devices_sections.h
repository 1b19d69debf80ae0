// The cards and tabs of the Controllers page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/page.h"
#include "app/settings_editor.h"
#include "app/state/devices_state.h"
#include "devices/controller_slots.h"
#include "devices/game_device_scanner.h"
#include "devices/webcams.h"
#include "ui/card_parts.h"

namespace zrvstock {

// ---- Controller

void drawConnectedCard(ui::Ui& ui, const GameDeviceScanner& scanner, Rectangle card);

struct PlayersCard {
    SettingsEditor settings;
    GameDevices devices;
    std::vector<JoystickEntry> joysticks;
    ControllerSlots slots;
    bool programHasPlayer2 = true;
};

void drawPlayersCard(ui::Ui& ui, const PlayersCard& players, Rectangle card);

struct MappingCard {
    SettingsEditor settings;
    PadCapture& capture;
    LivePad live;
    bool playStationLabels = false;
    bool testMode = false;
};

void drawMappingCard(ui::Ui& ui, const MappingCard& mapping, Rectangle card);
void drawPadDiagram(ui::Ui& ui, Rectangle rect, const LivePad& pad);

// ---- Wheel & pedals

struct WheelTab {
    SettingsEditor settings;
    DevicesState& state;
    Modal& modal;
    GameDeviceScanner& scanner;
    const GameDevice* wheel = nullptr;  // these two are null while the wheel is off
    const GameDevice* pedals = nullptr;
    bool gameBusy = false;
    bool testMode = false;

    WheelConfig& config() const { return settings->wheel; }
    const GameDevice* pedalSource() const { return pedals ? pedals : wheel; }
};

void drawWheelTab(ui::Ui& ui, const WheelTab& tab, Rectangle area);
void drawPedalsCard(ui::Ui& ui, const WheelTab& tab, Rectangle card);
void drawForceFeedbackCard(ui::Ui& ui, const WheelTab& tab, Rectangle card);

// ---- EyeToy camera

// True when Webcam or one of the webcams was picked.
bool drawCameraCard(ui::Ui& ui, SettingsEditor settings, const WebcamScanResult& scan, const CameraConsent& consent,
                    Rectangle card);
// True when the design is to be saved.
bool drawCameraHelpCard(ui::Ui& ui, const DevicesState& state, Rectangle card);

// ---- Shared

// A slider in per cent, of a fraction.
bool percentSlider(ui::Ui& ui, std::string_view id, Rectangle rect, float& fraction, ui::SliderRange range,
                   bool enabled = true, Color fill = ui::colour::kNone);
std::string percentText(float fraction);

}  // namespace zrvstock
