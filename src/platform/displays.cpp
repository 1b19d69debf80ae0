/*
 * Passes display requests on to machine() and fills in the names that it left empty.
 */
#include "platform/displays.h"

#include <algorithm>

#include "platform/machine.h"

namespace zrvstock {

std::vector<DisplayMonitor> listDisplayMonitors() {
    std::vector<DisplayMonitor> monitors = machine().displays();
    for (DisplayMonitor& monitor : monitors) {
        if (monitor.friendlyName.empty()) monitor.friendlyName = monitor.device;
    }
    return monitors;
}

bool identifyMonitors(const std::vector<DisplayMonitor>& monitors) { return machine().identifyDisplays(monitors); }

int identifyWindowSide(const DisplayMonitor& monitor) {
    // A third of the shorter side, but at least 120: 1920 by 1080 gives 360, 640 by 300 gives 120.
    return std::max(120, std::min(monitor.width, monitor.height) / 3);
}

}  // namespace zrvstock
