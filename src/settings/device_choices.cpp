/*
 * Writes the choices of second pad, monitor and camera as settings values, and reads the pad's
 * value back. A pad or camera choice whose details are missing or out of range is written as
 * "auto" or "absent". readPad2Word tries the fixed words, then the joystick numbers, then a GUID,
 * and parsePad2Choice turns its empty result into an error text.
 */
#include "settings/device_choices.h"

#include <optional>

#include "settings/value_parsing.h"
#include "util/format.h"

namespace zrvstock {
namespace {

constexpr int kLastJoystick = 3;

std::string joystickText(int number) { return format("joystick:%d", number); }

std::optional<Pad2Reading> readPad2Word(std::string_view word) {
    constexpr std::string_view kGuidPrefix = "guid:";
    // An empty value means off, not auto.
    if (word.empty() || word == "0" || word == "off" || word == "none") return Pad2Reading{Pad2Kind::Off, -1, ""};
    if (word == "auto" || word == "automatic") return Pad2Reading{Pad2Kind::Auto, -1, ""};
    // Compares with the exact text that the writer makes, so "joystick:2" matches but
    // "joystick:02" and "joystick:4" do not.
    for (int number = 0; number <= kLastJoystick; ++number)
        if (word == joystickText(number)) return Pad2Reading{Pad2Kind::Joystick, number, ""};
    if (word.starts_with(kGuidPrefix) && isControllerGuid(word.substr(kGuidPrefix.size())))
        return Pad2Reading{Pad2Kind::Guid, -1, std::string(word.substr(kGuidPrefix.size()))};
    return std::nullopt;
}

}  // namespace

std::string pad2ChoiceText(const Player2Choice& choice) {
    if (choice.mode == Player2Mode::Chosen) {
        // The GUID wins when a joystick number is set as well.
        if (!choice.guid.empty()) return "guid:" + choice.guid;
        if (choice.joystick >= 0 && choice.joystick <= kLastJoystick) return joystickText(choice.joystick);
    }
    return choice.mode == Player2Mode::Off ? "off" : "auto";
}

bool parsePad2Choice(std::string_view text, Pad2Reading& out, std::string& error) {
    const std::optional<Pad2Reading> reading = readPad2Word(asWord(text));
    if (!reading) {
        error = "ZRV_PAD2=" + std::string(text) + " not understood (auto, off, joystick:<0..3>, guid:<32 hex>)";
        return false;
    }
    out = *reading;
    error.clear();
    return true;
}

std::string monitorChoiceText(const MonitorChoice& monitor) {
    // A monitor at 1920, 0 named "Left" gives "1920,0 Left"; without a name the blank is left out
    // too.
    return format("%d,%d", monitor.x, monitor.y) + (monitor.name.empty() ? "" : " " + monitor.name);
}

std::string cameraChoiceText(const Settings& settings) {
    const EyeToyChoice& camera = settings.eyeToy;
    if (camera.mode == EyeToyMode::Image && !camera.imageFile.empty()) return "image:" + camera.imageFile;
    if (camera.mode == EyeToyMode::Webcam && camera.webcamNumber >= 0) return format("webcam:%d", camera.webcamNumber);
    return camera.mode == EyeToyMode::Shirt ? "shirt" : "absent";
}

}  // namespace zrvstock
