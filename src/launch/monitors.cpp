/*
 * Finds the monitor that a stored choice means, and the window sizes that fit on it. selectMonitor
 * writes a choice by name and place, and targetMonitor later looks for it among the monitors that
 * are connected then. The pointers handed out point into the caller's list, so they are good only
 * as long as that list is unchanged.
 */
#include "launch/monitors.h"

#include <algorithm>

#include "settings/settings.h"

namespace zrvstock {
namespace {

// All are 4:3 to the nearest pixel: 896 * 4 / 3 is 1194.67, hence 1195.
constexpr WindowSize kOfferedSizes[] = {{1195, 896},  {1280, 960},  {1792, 1344},
                                        {1920, 1440}, {2389, 1792}, {2560, 1920}};
constexpr int kTitleBarHeight = 40;

// `matches` may be a lambda or a pointer to a member, as in targetMonitor, because find_if invokes
// either.
const MonitorEntry* firstWhere(std::span<const MonitorEntry> monitors, auto matches) {
    const auto found = std::ranges::find_if(monitors, matches);
    return found == monitors.end() ? nullptr : &*found;
}

// Monitors get moved about more often than renamed, so the name counts for more than the place.
const MonitorEntry* findChosen(std::span<const MonitorEntry> monitors, const MonitorChoice& choice) {
    const auto placed = [&](const MonitorEntry& entry) { return entry.x == choice.x && entry.y == choice.y; };
    // Without the test for an empty name, a nameless choice would match the first nameless monitor
    // wherever it stands.
    const auto named = [&](const MonitorEntry& entry) { return !choice.name.empty() && entry.name == choice.name; };
    // Name and place together tell two monitors of the same model apart.
    if (const auto* both = firstWhere(monitors, [&](const auto& entry) { return placed(entry) && named(entry); })) {
        return both;
    }
    const MonitorEntry* byName = firstWhere(monitors, named);
    return byName ? byName : firstWhere(monitors, placed);
}

}  // namespace

std::vector<MonitorEntry> demoMonitors() {
    // The second one ends at x = 0, where the first begins, so it counts as the left screen of a
    // rig.
    return {{0, "DELL S2721DGF", 0, 0, 2560, 1440, 165, 2560, 1392, true},
            {1, "Built-in display", -2560, 0, 2560, 1600, 240, 2560, 1552, false}};
}

const MonitorEntry* targetMonitor(std::span<const MonitorEntry> monitors, const MonitorChoice& choice) {
    if (monitors.empty()) return nullptr;
    if (const MonitorEntry* chosen = choice.chosen ? findChosen(monitors, choice) : nullptr) return chosen;
    const MonitorEntry* primary = firstWhere(monitors, &MonitorEntry::primary);
    return primary ? primary : &monitors.front();
}

bool selectMonitor(std::span<const MonitorEntry> monitors, int index, MonitorChoice& choice) {
    const MonitorEntry* monitor = firstWhere(monitors, [&](const MonitorEntry& entry) { return entry.index == index; });
    // The index is not stored; the name and place are what findChosen compares. Without a match
    // the old choice stays untouched.
    if (monitor) choice = {.chosen = true, .x = monitor->x, .y = monitor->y, .name = monitor->name};
    return monitor != nullptr;
}

WindowSize gameWindowSize(const Settings& settings, const MonitorEntry* monitor) {
    // Full screen without a known monitor falls back to the stored window size.
    if (settings.fullScreen && monitor) return {monitor->width, monitor->height};
    return {settings.windowWidth, settings.windowHeight};
}

std::vector<WindowSize> windowSizes(const Settings& settings, const MonitorEntry* monitor) {
    const WindowSize stored{settings.windowWidth, settings.windowHeight};
    // The stored size goes in without a fitting test, so the list is never empty and always holds
    // the current size.
    std::vector<WindowSize> sizes{stored};
    for (const WindowSize& size : kOfferedSizes) {
        // On a work area of 2560 x 1392, 1792 x 1344 still fits (1344 + 40 = 1384), and 1920 x
        // 1440 does not.
        const bool fits =
            !monitor || (size.width <= monitor->workWidth && size.height + kTitleBarHeight <= monitor->workHeight);
        if (fits && size != stored) sizes.push_back(size);
    }
    std::ranges::sort(sizes);
    return sizes;
}

}  // namespace zrvstock
