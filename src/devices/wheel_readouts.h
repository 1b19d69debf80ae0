// What the game would make of the wheel and pedals right now, and the calibration of a pedal.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "devices/game_device.h"
#include "settings/wheel_config.h"

namespace zrvstock {

// By WheelModel.
inline constexpr std::array kWheelModelLabels{"Driving Force Pro", "Driving Force", "ZR Force"};

// By button code.
inline constexpr std::array<const char*, kWheelButtonNames.size()> kWheelButtonLabels{"Not used",
                                                                                      "Cross",
                                                                                      "Square",
                                                                                      "Circle",
                                                                                      "Triangle",
                                                                                      "R1",
                                                                                      "L1",
                                                                                      "R2",
                                                                                      "L2",
                                                                                      "Select",
                                                                                      "Start",
                                                                                      "Button 10",
                                                                                      "Button 11",
                                                                                      "Button 12 (unused)",
                                                                                      "Button 13 (unused)"};

// Wherever these take a device, it may be null.
int wheelAxisIndex(std::string_view axis);  // -1 when it is no axis
int wheelAxisValue(const GameDevice* device, std::string_view axis);

struct Steering {
    float degrees = 0;   // of the real wheel, from the middle
    float fraction = 0;  // of the game's lock, -1 to 1
};

Steering steeringOf(const WheelConfig& config, const GameDevice* wheel);
std::string steeringText(const WheelConfig& config, const GameDevice* wheel);
std::string rotationHint(const WheelConfig& config);
std::string wheelStatusText(const GameDevice& wheel, const GameDevice* pedals);
std::string buttonMapText(const WheelConfig& config);
std::string pressedButtonsText(const WheelConfig& config, const GameDevice* wheel);

float pedalTravel(const PedalAxis& pedal, float deadZone, const GameDevice* device);  // 0 to 1

enum class Pedal { Gas = 0, Brake = 1 };

// Takes the first reading as released, and the one farthest from it as fully pressed.
struct PedalCalibration {
    Pedal pedal = Pedal::Gas;
    bool started = false;
    int released = 0;
    int full = 0;

    void observe(int reading);
    bool usable() const;
};

}  // namespace zrvstock
