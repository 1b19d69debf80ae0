// The monitors as raylib and GLFW list them once a window is open.
#include <raylib.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/app.h"
#include "launch/multi_monitor.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// raylib does not tell the work area; it numbers the monitors as GLFW does.
void readWorkArea(MonitorEntry& monitor) {
    int count = 0;
    GLFWmonitor** const handles = glfwGetMonitors(&count);
    int width = 0;
    int height = 0;
    // GLFW owns the array of handles, so it is not freed here. An index past its end, or a failed
    // query, leaves both sizes at zero, and the monitor's full size then stands in for the work
    // area.
    if (monitor.index < count) glfwGetMonitorWorkarea(handles[monitor.index], nullptr, nullptr, &width, &height);
    const bool known = width > 0 && height > 0;
    monitor.workWidth = known ? width : monitor.width;
    monitor.workHeight = known ? height : monitor.height;
}

MonitorEntry describeMonitor(int index) {
    const char* name = GetMonitorName(index);
    const Vector2 position = GetMonitorPosition(index);
    // A missing or empty name becomes a number counted from one: index 0 gives "Monitor 1". GLFW
    // lists the primary monitor first, hence the test for index 0.
    MonitorEntry monitor{.index = index,
                         .name = name && *name ? name : format("Monitor %d", index + 1),
                         .x = static_cast<int>(position.x),
                         .y = static_cast<int>(position.y),
                         .width = GetMonitorWidth(index),
                         .height = GetMonitorHeight(index),
                         .refreshRate = GetMonitorRefreshRate(index),
                         .primary = index == 0};
    // Needs the index, width and height filled in above.
    readWorkArea(monitor);
    return monitor;
}

}  // namespace

void App::scanMonitors() {
    if (options.demo) {
        monitors = demoMonitors();
        return;
    }
    // Without this a second scan would list each monitor twice.
    monitors.clear();
    for (int index = 0; index < GetMonitorCount(); ++index) monitors.push_back(describeMonitor(index));
}

// The namespace is spelled out because the member of the same name hides the free function.
const MonitorEntry* App::targetMonitor() const { return zrvstock::targetMonitor(monitors, settings.monitor); }

bool App::multiMonitorActive() const { return !multiMonitorRig(settings, programFeatures, monitors).empty(); }

}  // namespace zrvstock
