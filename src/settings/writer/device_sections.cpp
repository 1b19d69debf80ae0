// The sections on what is plugged into the console: pads, wheel, memory cards, USB stick and camera.
#include <algorithm>

#include "settings/device_choices.h"
#include "settings/writer/sections.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

// The whole pad mapping travels as one value, so writeInputProfile has to deliver it as rows on a
// single line.
void writeController(SettingsText& out, const Settings& s) {
    out.comment("# ---- Controller: the DualShock 2 in port 1 ----");
    out.setSwitch("HVR_VIBRATION", s.vibration);
    out.comment("# The mapping: input-profile rows separated by ';' (the KIRX_INPUT_PROFILE file");
    out.comment("# syntax; KIRX_INPUT needs the runtime-settings patch).");
    out.set("KIRX_INPUT", writeInputProfile(s.padMap));
    out.endSection();
}

// Writes the choice for port 2 as a live setting or, when nobody asked for "off", as an example in
// a comment.
void writePlayer2(SettingsText& out, const Player2Choice& player2) {
    out.comment("# ---- Player 2: the DualShock 2 in port 2 ----");
    out.comment("# auto = the second controller, as when a pad is plugged into port 2 (a lone controller always");
    out.comment("# stays player 1's; a wheel or pedal set is never player 2's); off = nothing in port 2;");
    out.comment(
        "# guid:<id> = that controller (the launcher keeps its name on ZRVL_PAD2_NAME below). Without the line");
    out.comment("# ZRV.exe's own default applies (off: nothing in port 2).");
    // Off that was never written explicitly leaves the key unset, so the default of ZRV.exe
    // applies. An explicit Off goes to the other branch and is written as a setting, as are the
    // other modes.
    if (player2.mode == Player2Mode::Off && !player2.writtenExplicitly)
        out.comment("# ZRV_PAD2=auto");
    else
        out.set("ZRV_PAD2", pad2ChoiceText(player2));
    out.endSection();
}

// Only KIRX_WHEEL depends on wheel.on. The other keys are written even when the wheel is off, so
// the file keeps its device, calibration and force feedback for when it is turned on again.
void writeWheel(SettingsText& out, const WheelConfig& wheel) {
    out.comment("# ---- Wheel and pedals: ZRV sees a Logitech Driving Force Pro on USB port 1 ----");
    out.comment("# KIRX_WHEEL=dinput uses the wheel below (DirectInput); without it, no wheel.");
    if (wheel.on)
        out.set("KIRX_WHEEL", "dinput");
    else
        out.comment("# KIRX_WHEEL=dinput");
    // An empty device or pedal set is replaced by the same word that a fresh WheelConfig holds.
    out.set("KIRX_WHEEL_DEVICE", wheel.device.empty() ? "auto" : wheel.device);
    out.set("KIRX_WHEEL_PEDALS", wheel.pedals.empty() ? "wheel" : wheel.pedals);
    out.set("KIRX_WHEEL_MODEL", wheelModelKey(wheel.model));
    out.setNumber("KIRX_WHEEL_ROTATION", wheel.rotation);
    // Inversion has its own key because the steer row from writeWheelLines names only the axis.
    out.setSwitch("KIRX_WHEEL_STEER_INVERT", wheel.steerInvert);
    out.comment("# Force feedback starts off; strength 0..1 (0.25 = 25%; 10% for a first test).");
    out.setSwitch("KIRX_WHEEL_FFB", wheel.ffb);
    // ffbGainText limits the strength to 0..1, so 1.5 is written as full strength.
    out.set("KIRX_WHEEL_FFB_GAIN", ffbGainText(wheel.ffbGain));
    out.setSwitch("KIRX_WHEEL_FFB_INVERT", wheel.ffbInvert);
    out.comment("# Axes, pedal calibration, buttons, effects: wheel config lines separated by ';'");
    out.comment("# (the KIRX_WHEEL_CONFIG file syntax; KIRX_WHEEL_LINES needs the runtime-settings patch).");
    out.set("KIRX_WHEEL_LINES", writeWheelLines(wheel));
    out.endSection();
}

// A file counts only when it is both chosen and named. With usesFile set but an empty path, or
// with a path left over while usesFile is false, the slot gets its word for no file: "folder" for
// slot 1 and "none" for slot 2.
std::string cardText(const MemoryCardChoice& card, const char* withoutFile) {
    return card.usesFile && !card.path.empty() ? card.path : withoutFile;
}

// Both slots are written each time, so an unused slot 2 shows as "none" and not as a missing line.
void writeMemoryCards(SettingsText& out, const Settings& s) {
    out.comment("# ---- Memory cards ----");
    out.comment("# Slot 1: folder = the folder card game\\mc0 (as today), or a PCSX2-style .ps2 card file");
    out.comment("# (a relative path is taken from game\\). Slot 2: none = empty, or a .ps2 card file.");
    out.comment("# ZRV_MC0 / ZRV_MC1 need the ps2-card patch; without it slot 1");
    out.comment("# is the folder card and slot 2 is empty.");
    out.set("ZRV_MC0", cardText(s.card1, "folder"));
    out.set("ZRV_MC1", cardText(s.card2, "none"));
    out.endSection();
}

void writeUsbStick(SettingsText& out, const Settings& s) {
    out.comment("# ---- USB stick: ZRV's photo export (game\\usb0\\ZRV unless ZRV_USB_ROOT is set) ----");
    out.setSwitch("ZRV_USB", s.usb);
    // Kept apart from the ZRV_USB switch: a chosen root is passed on even while the stick is off.
    out.setUnlessEmpty("ZRV_USB_ROOT", s.usbRoot);
    out.endSection();
}

void writeEyeToy(SettingsText& out, const Settings& s) {
    out.comment("# ---- EyeToy camera: ZRV used it for one thing, the Velk Aero (ZR Mode, USA, Velk dealer) ----");
    out.comment("# absent = no camera (default); shirt = the built-in ZR shirt picture (read from the disc,");
    out.comment("# no camera needed); webcam:<n> = Windows video capture device n (Media Foundation's order;");
    out.comment("# the launcher keeps n on ZRVL_EYETOY_CAMERA below); image:<file> = a still picture.");
    out.comment("# ZRV_EYETOY needs the EyeToy service.");
    // A negative number marks a webcam that is chosen but has no place in the device order. The
    // note goes in front of the setting to explain its value to someone reading the file.
    if (s.eyeToy.mode == EyeToyMode::Webcam && s.eyeToy.webcamNumber < 0)
        out.comment("# The chosen webcam was not connected when this was written: no camera until it is.");
    out.set("ZRV_EYETOY", cameraChoiceText(s));
    out.endSection();
}

}  // namespace

// The order of calls is the order of the sections in the file. Each writer closes its own section
// with endSection, so a new one can be put between them without touching its neighbours.
void writeDeviceSettings(SettingsText& out, const Settings& settings) {
    writeController(out, settings);
    writePlayer2(out, settings.player2);
    writeWheel(out, settings.wheel);
    writeMemoryCards(out, settings);
    writeUsbStick(out, settings);
    writeEyeToy(out, settings);
}

}  // namespace zrvstock
