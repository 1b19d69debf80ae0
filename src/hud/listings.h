// The lines of the settings file that each tab of the Race HUD page shows below its controls.
#pragma once

#include <string>
#include <vector>

#include "settings/settings.h"

namespace zrvstock {

std::vector<std::string> layoutListing(const Settings& settings);
std::vector<std::string> radarListing(const Settings& settings);
std::vector<std::string> startLightsListing(const Settings& settings);
std::vector<std::string> timingListing(const Settings& settings);

}  // namespace zrvstock
