/*
 * Joins three sources into one plan: the displays that the system lists, the monitors that the
 * game's windows take, and the stored telemetry choice. planMonitors resolves the choice once to
 * an index, and the plan's queries then work from that result without reading the settings again.
 * The plan is a snapshot, so a changed display list or setting needs a new one.
 */
#include "telemetry/monitor_plan.h"

#include <algorithm>

#include "launch/multi_monitor.h"
#include "settings/settings.h"
#include "util/format.h"

namespace zrvstock {

// The game's label wins, so a monitor that has both the game and the telemetry window is listed as
// the game's.
std::string_view PlannedMonitor::useLabel() const {
    if (!gameLabel.empty()) return gameLabel;
    return showsTelemetry ? "Telemetry" : "Free";
}

// `matched` was found in the display list, and `monitors` keeps that list's order, so the index
// fits both. The pointer is good only while the plan's vector stays unchanged.
const PlannedMonitor* MonitorPlan::chosenMonitor() const {
    return matched < 0 ? nullptr : &monitors[static_cast<std::size_t>(matched)];
}

const PlannedMonitor* MonitorPlan::monitorToSwitchOn() const {
    if (const PlannedMonitor* chosen = chosenMonitor()) return chosen;
    // Searching from the back finds the last free monitor; the result is null when the game holds
    // them all.
    const auto free =
        std::find_if(monitors.rbegin(), monitors.rend(), [](const PlannedMonitor& m) { return m.gameLabel.empty(); });
    return free == monitors.rend() ? nullptr : &*free;
}

std::string MonitorPlan::statusText() const {
    if (!windowOn) return "No telemetry window. Click a free monitor to show it there.";
    if (const PlannedMonitor* monitor = chosenMonitor()) {
        return format("The telemetry window opens on monitor %d, %s (%s), full screen, behind nothing: it never takes "
                      "the focus or the controller.",
                      monitor->number, monitor->friendlyName, monitor->device);
    }
    // Only a named choice has the details that the last sentence prints.
    if (choice.kind != TelemetryMonitorChoice::Kind::Named) {
        return "Not connected: the monitor chosen before is not there now. Pick one above.";
    }
    return format("Not connected: %s (%s, %dx%d at %d,%d). No window opens until it is back.", choice.name,
                  choice.device, choice.width, choice.height, choice.x, choice.y);
}

MonitorPlan planMonitors(std::span<const DisplayMonitor> displays, std::span<const MonitorEntry> gameMonitors,
                         const Settings& settings) {
    MonitorPlan plan;
    plan.choice = parseTelemetryMonitor(settings.telemetryMonitor);
    plan.windowOn = settings.telemetryScreen >= 1 && plan.choice.kind != TelemetryMonitorChoice::Kind::None;
    // Resolved without regard to windowOn, so that monitorToSwitchOn can offer the stored monitor
    // again.
    plan.matched = findTelemetryMonitor(plan.choice, displays);
    for (const DisplayMonitor& display : displays) {
        const int index = static_cast<int>(plan.monitors.size());
        plan.monitors.push_back({display, index + 1, monitorGameLabel(settings, gameMonitors, display),
                                 plan.windowOn && index == plan.matched});
    }
    return plan;
}

std::string_view monitorGameLabel(const Settings& settings, std::span<const MonitorEntry> gameMonitors,
                                  const DisplayMonitor& monitor) {
    const MonitorEntry* middle = targetMonitor(gameMonitors, settings.monitor);
    const auto hasRole = [&](std::string_view role) {
        const MonitorEntry* entry = monitorForRole(role, gameMonitors, middle);
        // Position and size tie the two lists together, so a display listed with another geometry
        // gets no label.
        return entry && entry->x == monitor.x && entry->y == monitor.y && entry->width == monitor.width &&
               entry->height == monitor.height;
    };
    const bool usesTop = settings.screensMode == ScreensMode::MultiMonitor;
    const bool usesSides = usesTop || settings.screensMode == ScreensMode::ThreeScreens;

    // The centre is tested first, so a monitor that fits several roles counts as the centre.
    if (hasRole("center")) return usesSides ? "Game · centre" : "Game";
    if (usesSides && hasRole("left")) return "Game · left";
    if (usesSides && hasRole("right")) return "Game · right";
    if (usesTop && hasRole("top")) return "Game · top";
    return {};
}

std::vector<DisplayMonitor> asDisplayMonitors(std::span<const MonitorEntry> gameMonitors) {
    std::vector<DisplayMonitor> displays;
    for (const MonitorEntry& m : gameMonitors) {
        displays.push_back(
            {format("DISPLAY%d", m.index + 1), m.name, m.x, m.y, m.width, m.height, m.refreshRate, m.primary});
    }
    return displays;
}

}  // namespace zrvstock
