// The devices on offer as the wheel base and as the pedals, and what picking one stores.
#pragma once

#include <string>
#include <vector>

#include "devices/game_device.h"
#include "settings/wheel_config.h"

namespace zrvstock {

struct WheelOption {
    std::string label;
    std::string id;
    bool chosen = false;  // where several are, the last one counts
};

// None is chosen when the stored device is not connected.
std::vector<WheelOption> wheelOptions(const WheelConfig& config, GameDevices devices);
std::vector<WheelOption> pedalsOptions(const WheelConfig& config, GameDevices devices, const GameDevice* wheel);

void chooseWheel(WheelConfig& config, const std::string& id, GameDevices devices);  // an empty id means no wheel
void choosePedals(WheelConfig& config, const std::string& id, GameDevices devices);

}  // namespace zrvstock
