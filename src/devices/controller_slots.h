// Which of the connected controllers each player gets, decided as the game decides it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "devices/game_device.h"

namespace zrvstock {

struct Pad2Reading;
struct PadMap;
struct Player2Choice;

inline constexpr int kNoSlot = -1;
inline constexpr int kGamepadSlotCount = 4;  // the later slots can be read only as raw joysticks

struct ControllerSlot {
    bool present = false;
    bool gamepad = false;  // GLFW knows its layout
    std::string key;       // its 32-digit id, in lower case
    std::string name;

    bool isGamepad() const { return present && gamepad; }
    // A wheel or pedals, which never become player 2 automatically.
    bool isWheelLike(std::uint32_t wheelVidPid) const;
};

// By joystick number.
using ControllerSlots = std::array<ControllerSlot, kJoystickSlotCount>;

ControllerSlots controllerSlotsFromJoysticks(std::span<const JoystickEntry> joysticks);
// Where GLFW is not asked: the numbers that it would give these devices.
ControllerSlots controllerSlotsFromDevices(GameDevices devices);

// One of the four inputs that the rows of player 1's mapping can name.
struct PadSource {
    bool raw = false;
    int joystick = kNoSlot;
    std::string guid;  // in place of a number

    int joystickSlot(const ControllerSlots& slots) const;
};

struct PadSources {
    std::array<PadSource, 4> sources{{{.joystick = 0}, {.joystick = 1}, {.joystick = 2}, {.joystick = 3}}};
    unsigned usedMask = 0;  // bit i: some control reads source i

    unsigned slotMask(const ControllerSlots& slots) const;  // bit i: player 1 takes slot i
};

constexpr bool maskHas(unsigned mask, int bit) { return (mask >> bit & 1U) != 0; }

PadSources padSourcesOf(const PadMap& padMap);

struct Player2Slot {
    int slot = kNoSlot;
    std::string reason;  // why there is none
};

// The reasons that have a sentence of their own on the page.
inline constexpr const char* kPlayer1HasNoController = "player 1 has no controller";
inline constexpr const char* kNoSecondController = "no second controller";
inline constexpr const char* kControllerIdIsShared = "more than one connected controller has that id";

Player2Slot resolvePlayer2(const Pad2Reading& value, const ControllerSlots& slots, unsigned player1Mask,
                           std::uint32_t wheelVidPid);
Player2Slot resolveControllerChoice(const Player2Choice& choice, const PadMap& padMap, const ControllerSlots& slots,
                                    std::string_view wheelId);

}  // namespace zrvstock
