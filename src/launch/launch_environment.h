// The starts of the game program: what it is given, and how the settings are fitted to what it can do.
#pragma once

#include <span>
#include <string_view>

#include "launch/features.h"
#include "launch/install.h"
#include "launch/monitors.h"
#include "platform/process.h"

namespace zrvstock {

struct Settings;

// The program with the settings as they stand, started in the install's root. Every path in it is absolute.
LaunchSpec baseLaunchSpec(const InstallPaths& install, const Settings& settings);

// What Play starts.
LaunchSpec buildLaunchSpec(const InstallPaths& install, const Settings& settings, const GameProgramFeatures& features,
                           std::span<const MonitorEntry> monitors);

// Drops what the program cannot read, turns values it does not know into the nearest that it does, resolves the
// resolution preset and adds the middle screen's Multi Monitor variables.
void adaptLaunchEnvironment(LaunchSpec& spec, const Settings& settings, const GameProgramFeatures& features,
                            std::span<const MonitorEntry> monitors);

// Whether the variable belongs to a picture, counter or sound feature whose flag is clear.
bool envVarUnsupported(std::string_view name, const GameProgramFeatures& features);

}  // namespace zrvstock
