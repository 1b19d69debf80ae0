// The wheel and pedals that the game sees on its first USB port, and their form as wheel-config lines.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

enum class WheelModel { DrivingForcePro = 0, DrivingForce = 1, ZrForce = 2 };

inline constexpr std::array<const char*, 8> kWheelAxisNames{"x", "y", "z", "rx", "ry", "rz", "slider0", "slider1"};

// What a wheel button can give the game; a name's place is its button code.
inline constexpr std::array<const char*, 15> kWheelButtonNames{"none",  "cross", "square", "circle", "triangle",
                                                               "r1",    "l1",    "r2",     "l2",     "select",
                                                               "start", "b10",   "b11",    "b12",    "b13"};

inline constexpr std::size_t kWheelButtonCount = 128;
inline constexpr int kNoHat = -1;
inline constexpr float kFfbGainCap = 0.25F;  // stronger force feedback needs ffbAboveCap

struct PedalAxis {
    std::string axis;         // one of kWheelAxisNames; "none" or empty: no axis
    bool calibrated = false;  // the two raw values were measured
    int released = 0;         // -32768 to 32767
    int full = 0;

    bool operator==(const PedalAxis&) const = default;
};

// The fields without a key beside them travel in KIRX_WHEEL_LINES.
struct WheelConfig {
    bool on = false;                                 // KIRX_WHEEL
    std::string device = "auto";                     // KIRX_WHEEL_DEVICE
    std::string deviceName;                          // ZRVL_WHEEL_NAME
    std::string pedals = "wheel";                    // KIRX_WHEEL_PEDALS; "wheel": plugged into the wheel base
    std::string pedalsName;                          // ZRVL_PEDALS_NAME
    WheelModel model = WheelModel::DrivingForcePro;  // KIRX_WHEEL_MODEL
    int rotation = 900;                              // KIRX_WHEEL_ROTATION, 90-3600 degrees
    std::string steerAxis = "x";
    bool steerInvert = false;  // KIRX_WHEEL_STEER_INVERT
    PedalAxis gas{"y"};
    PedalAxis brake{"rz"};
    float pedalDeadZone = 0.02F;                                                                // 0-0.5
    std::array<int, kWheelButtonCount> buttons{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};  // button codes
    int hat = 0;                                                                                // 0-3 or kNoHat

    bool ffb = false;          // KIRX_WHEEL_FFB
    float ffbGain = 0.1F;      // KIRX_WHEEL_FFB_GAIN, 0-1
    bool ffbAboveCap = false;  // ZRVL_FFB_ABOVE_CAP
    bool ffbInvert = false;    // KIRX_WHEEL_FFB_INVERT
    float ffbSlew = 4.0F;      // 0.5-100
    bool ffbPauseUnfocused = true;
    bool ffbConstant = true;
    bool ffbSpring = true;
    bool ffbDamper = true;
    bool ffbFriction = true;

    std::vector<std::string> extraLines;  // lines the launcher does not understand, kept for the game

    bool operator==(const WheelConfig&) const = default;
};

const char* wheelModelKey(WheelModel model);
std::string ffbGainText(float gain);  // the value of KIRX_WHEEL_FFB_GAIN
bool isWheelAxisName(std::string_view name);
const char* wheelAxisLabel(std::string_view name);
int wheelButtonCode(std::string_view name);  // any capitalisation; -1 when it is no button

// The value of KIRX_WHEEL_LINES. Reading changes only what the lines name, and cannot fail: the lines that are not
// understood become extraLines.
std::string writeWheelLines(const WheelConfig& config);
void parseWheelLines(std::string_view text, WheelConfig& config);
std::string pedalLine(std::string_view name, const PedalAxis& pedal);

}  // namespace zrvstock
