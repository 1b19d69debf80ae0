// The controllers on offer for each player, and what to tell the user about the choice.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "devices/controller_slots.h"
#include "settings/settings.h"

namespace zrvstock {

struct Player1Option {
    std::string label;
    std::string guid;
};

// "Automatic", then each connected pad id once.
std::vector<Player1Option> player1Options(GameDevices devices, std::span<const JoystickEntry> joysticks);
// Empty when the choice will work as it reads.
std::string player1Warning(const PadMap& map, GameDevices devices, std::span<const JoystickEntry> joysticks);

struct Player2Option {
    std::string label;
    Player2Choice choice;  // what picking it stores
};

// "Off", "Automatic", then each connected pad id once.
std::vector<Player2Option> player2Options(const ControllerSlots& slots, const PadMap& player1);
std::string unlistedPlayer2Label(const Player2Choice& choice);

struct Player2Status {
    enum class Tone { Plain, Found, Warning };
    std::string text;
    Tone tone = Tone::Plain;
};

Player2Status player2Status(const Settings& settings, const ControllerSlots& slots, bool programHasPlayer2);

}  // namespace zrvstock
