// Which controller input stands for which button and stick of player 1's pad, and its form as input-profile rows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settings/enum_array.h"

namespace zrvstock {

// In the console's order, which is also the order of the bits of a pad mask.
enum class Ps2Button { Select, L3, R3, Start, Up, Right, Down, Left, L2, R2, L1, R1, Triangle, Circle, Cross, Square };
enum class PressureSlot { Right, Left, Up, Down, Triangle, Circle, Cross, Square, L1, R1, L2, R2 };
enum class StickAxis { RightX, RightY, LeftX, LeftY };

inline constexpr std::size_t kPs2ButtonCount = 16;
inline constexpr std::size_t kPressureSlotCount = 12;
inline constexpr std::size_t kStickAxisCount = 4;

// Sources are raylib's gamepad button and axis numbers.
inline constexpr int kNoSource = -1;
inline constexpr int kLastButtonSource = 17;
inline constexpr int kLeftTriggerAxis = 4;
inline constexpr int kRightTriggerAxis = 5;
inline constexpr int kLastAxisSource = 5;

struct PadMap {
    std::string deviceGuid;  // 32 hexadecimal digits; empty: the first game device
    EnumArray<Ps2Button, int, kPs2ButtonCount> buttons{{13, 16, 17, 15, 1, 2, 3, 4, 10, 12, 9, 11, 5, 6, 7, 8}};
    // Without a source, a button's pressure follows its digital state.
    EnumArray<PressureSlot, int, kPressureSlotCount> pressure{{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 5}};
    float triggerStart = 0.02F;  // dead zone of the pressure axes, 0-0.9
    float triggerFullAt = 1.0F;  // the part of their travel that counts as fully pressed, 0.5-1
    EnumArray<StickAxis, int, kStickAxisCount> sticks{{2, 3, 0, 1}};
    EnumArray<StickAxis, bool, kStickAxisCount> stickInverted{};
    float leftStickDeadZone = 0;         // 0-0.9
    float rightStickDeadZone = 0;        // 0-0.9
    bool keyboardAsPlayer1 = true;       // while no controller is connected
    float rumbleStrength = 1.0F;         // 0-1
    std::vector<std::string> extraRows;  // rows the launcher does not understand, kept for the game

    // Both presets change only the sources and the sticks' directions.
    void applyDualShockLayout();
    void applyTriggersLayout();  // the triggers press Cross and Square

    bool operator==(const PadMap&) const = default;
};

// The pressure slot of the PS2 button with this number, or -1 when it has none.
int padButtonIndex(int button);

// The labels of a raylib gamepad button and of a raylib gamepad axis; "-" for any other number.
const char* padControlLabel(int button, bool playStationStyle);
const char* padButtonLabel(int axis, bool playStationStyle);

// The value of KIRX_INPUT. Reading cannot fail: a row that is not understood goes to extraRows.
std::string writeInputProfile(const PadMap& map);
PadMap parseInputProfile(std::string_view text);

}  // namespace zrvstock
