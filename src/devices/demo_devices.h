// What --demo pretends is plugged in, and the settings that go with it.
#pragma once

#include <vector>

#include "devices/game_device.h"
#include "devices/live_pad.h"

namespace zrvstock {

struct Settings;

std::vector<GameDevice> demoGameDevices();
LivePad demoLivePad();
void applyDemoDevices(Settings& settings);

}  // namespace zrvstock
