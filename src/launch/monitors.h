// The monitors that the game can open on, and the window sizes that fit them.
#pragma once

#include <compare>
#include <span>
#include <string>
#include <vector>

namespace zrvstock {

struct MonitorChoice;
struct Settings;

struct MonitorEntry {
    int index = 0;  // raylib's monitor number
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    int workWidth = 0;  // without the task bar
    int workHeight = 0;
    bool primary = false;
};

struct WindowSize {
    int width = 0;
    int height = 0;
    auto operator<=>(const WindowSize&) const = default;
};

// Two fixed monitors, so that pictures of the pages look the same on every machine.
std::vector<MonitorEntry> demoMonitors();

// The monitor that the game opens on: the chosen one while it is connected, else the primary. Null without monitors.
const MonitorEntry* targetMonitor(std::span<const MonitorEntry> monitors, const MonitorChoice& choice);

// Stores the monitor with this index as the choice; false when there is none.
bool selectMonitor(std::span<const MonitorEntry> monitors, int index, MonitorChoice& choice);

// The size of the game's window; `monitor` may be null, here and below.
WindowSize gameWindowSize(const Settings& settings, const MonitorEntry* monitor);

// The offered sizes that fit the monitor, and the stored one, from small to large.
std::vector<WindowSize> windowSizes(const Settings& settings, const MonitorEntry* monitor);

}  // namespace zrvstock
