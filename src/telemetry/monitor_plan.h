// What each monitor is used for: the game, the telemetry window or nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch/monitors.h"
#include "telemetry/monitor_choice.h"

namespace zrvstock {

struct PlannedMonitor : DisplayMonitor {
    int number = 0;              // its place in the list, from 1
    std::string_view gameLabel;  // empty when the game leaves it free
    bool showsTelemetry = false;

    std::string_view useLabel() const;
};

struct MonitorPlan {
    std::vector<PlannedMonitor> monitors;
    TelemetryMonitorChoice choice;
    bool windowOn = false;
    int matched = -1;  // the stored choice's index, also while the window is off

    // These three may be null.
    const PlannedMonitor* chosenMonitor() const;
    const PlannedMonitor* windowMonitor() const { return windowOn ? chosenMonitor() : nullptr; }
    const PlannedMonitor* monitorToSwitchOn() const;  // the stored choice, else the last free one

    bool windowLost() const { return windowOn && matched < 0; }
    std::string statusText() const;
};

// `displays` is the system's list, `gameMonitors` the one by which the game's windows are placed.
MonitorPlan planMonitors(std::span<const DisplayMonitor> displays, std::span<const MonitorEntry> gameMonitors,
                         const Settings& settings);

// The game's role on that monitor; empty for none.
std::string_view monitorGameLabel(const Settings& settings, std::span<const MonitorEntry> gameMonitors,
                                  const DisplayMonitor& monitor);

// The game's monitors as the system would list them, for the demonstration mode.
std::vector<DisplayMonitor> asDisplayMonitors(std::span<const MonitorEntry> gameMonitors);

}  // namespace zrvstock
