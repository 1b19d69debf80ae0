// The displays as the system lists them, and the windows that tell them apart.
#pragma once

#include <string>
#include <vector>

namespace zrvstock {

struct DisplayMonitor {
    std::string device;        // "DISPLAY1"
    std::string friendlyName;  // the device when the monitor has no name
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // 0 when unknown
    bool primary = false;
};

std::vector<DisplayMonitor> listDisplayMonitors();

// Shows each monitor's number on it for three seconds and returns at once. False where the system cannot.
bool identifyMonitors(const std::vector<DisplayMonitor>& monitors);

// The side of the square that shows a monitor's number.
int identifyWindowSide(const DisplayMonitor& monitor);

// Whether any top-level window of this process is on screen.
bool hasOwnVisibleWindow();

}  // namespace zrvstock
