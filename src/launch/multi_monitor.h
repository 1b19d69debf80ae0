// Multi Monitor Mode: one copy of the game on each monitor of a rig, joined in a loopback network race. The copy on
// the middle monitor drives; the others show their views of the same race.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch/features.h"
#include "launch/monitors.h"
#include "platform/process.h"

namespace zrvstock {

struct ExtendedSettings;
struct Settings;

struct MultiMonitorScreen {
    std::string role;  // where it stands: "center", "left", "right" or "top"
    std::string name;
    std::string position;  // the view it shows
    std::string style;     // "play", "monitor" or "live"
    int number = 0;
};

// A screen that has a monitor.
struct RigScreen : MultiMonitorScreen {
    MonitorEntry monitor;
};

// The screens that the settings ask for, the middle one first.
std::vector<MultiMonitorScreen> multiMonitorInstances(const ExtendedSettings& settings);

// The monitor that stands at that side of `middle`, which is null or points into `monitors`. Null without one.
const MonitorEntry* monitorForRole(std::string_view role, std::span<const MonitorEntry> monitors,
                                   const MonitorEntry* middle);

// The screens that have a monitor, whether or not the mode is on.
std::vector<RigScreen> activeMultiMonitorScreens(const Settings& settings, std::span<const MonitorEntry> monitors);

// The screens that Play starts a copy on: none unless the mode is on, the program has it and two have a monitor.
std::vector<RigScreen> multiMonitorRig(const Settings& settings, const GameProgramFeatures& features,
                                       std::span<const MonitorEntry> monitors);

// The value of ZRV_MM_GEOMETRY.
std::string multiMonitorGeometryText(const ExtendedSettings& settings);

// The angle that one screen covers, in degrees.
double multiMonitorAngle(const ExtendedSettings& settings);

Variables multiMonitorEnvironment(const ExtendedSettings& settings, const MultiMonitorScreen& screen, int screenCount,
                                  std::string_view group);

// Makes `spec` the start of this screen's copy: its place in the group and its monitor.
void assignToScreen(LaunchSpec& spec, const ExtendedSettings& settings, const RigScreen& screen, int screenCount);

// One record for each screen of the rig after the middle one, which `main` starts.
std::vector<LaunchSpec> makeSecondaryLaunchSpecs(const LaunchSpec& main, const ExtendedSettings& settings,
                                                 std::span<const RigScreen> rig);

}  // namespace zrvstock
