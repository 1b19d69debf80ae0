// The choices of player 2's controller and of the EyeToy camera as values of the settings file.
#pragma once

#include <string>
#include <string_view>

#include "settings/settings.h"

namespace zrvstock {

enum class Pad2Kind { Auto = 0, Off = 1, Joystick = 2, Guid = 3 };

struct Pad2Reading {
    Pad2Kind kind = Pad2Kind::Off;
    int joystick = -1;
    std::string guid;

    bool operator==(const Pad2Reading&) const = default;
};

// The value of ZRV_PAD2. A refused text leaves `out` as it was.
std::string pad2ChoiceText(const Player2Choice& choice);
bool parsePad2Choice(std::string_view text, Pad2Reading& out, std::string& error);

// The value of ZRV_MONITOR of a chosen monitor.
std::string monitorChoiceText(const MonitorChoice& monitor);

// The value of ZRV_EYETOY.
std::string cameraChoiceText(const Settings& settings);

}  // namespace zrvstock
