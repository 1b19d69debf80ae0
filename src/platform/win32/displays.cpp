/*
 * Builds the monitor list in two passes. The first enumerates the monitors for position, size and
 * a whole-number refresh rate; the second walks the active display paths and adds the friendly
 * name and a better rate to the entries with the same device name. When the second pass finds
 * nothing, the values of the first stay.
 */
#include <windows.h>

#include <cmath>

#include "platform/system_machine.h"
#include "platform/win32/visible_windows.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// "\\.\DISPLAY1" becomes "DISPLAY1".
std::string shortDeviceName(const wchar_t* gdiName) {
    const std::string name = wideToUtf8(gdiName);
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('\\') + 1);
}

BOOL CALLBACK addMonitor(HMONITOR handle, HDC, RECT*, LPARAM list) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    // Returning TRUE goes on with the next monitor; one that cannot be read is left out.
    if (!GetMonitorInfoW(handle, &info)) return TRUE;

    DisplayMonitor monitor;
    monitor.device = shortDeviceName(info.szDevice);
    // Positions are on the virtual desktop and can be negative: a screen left of the primary one
    // with left -1920 and right 0 has x -1920 and width 1920.
    monitor.x = info.rcMonitor.left;
    monitor.y = info.rcMonitor.top;
    monitor.width = info.rcMonitor.right - info.rcMonitor.left;
    monitor.height = info.rcMonitor.bottom - info.rcMonitor.top;
    monitor.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) {
        monitor.refreshRate = static_cast<int>(mode.dmDisplayFrequency);
    }
    // The list travels through the callback's LPARAM. The enumeration ends before displays() goes
    // on, so the pointer to its local vector stays valid.
    reinterpret_cast<std::vector<DisplayMonitor>*>(list)->push_back(monitor);
    return TRUE;
}

std::vector<DISPLAYCONFIG_PATH_INFO> activeDisplayPaths() {
    UINT32 pathCount = 0;
    UINT32 modeCount = 0;
    if (GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) return {};
    std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
    std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
    // The counts go in as capacities and come back as the numbers filled in. If the setup has
    // grown since the sizes were asked, the query fails and no details are added.
    if (QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(), nullptr) !=
        ERROR_SUCCESS) {
        return {};
    }
    paths.resize(pathCount);
    return paths;
}

// A record that cannot be read keeps its empty texts.
template <typename Info>
Info deviceInfo(DISPLAYCONFIG_DEVICE_INFO_TYPE type, LUID adapter, UINT32 id) {
    Info info{};
    // The header tells the system which record is wanted and how large it is; it must be complete
    // before the call.
    info.header = {type, sizeof info, adapter, id};
    DisplayConfigGetDeviceInfo(&info.header);
    return info;
}

// Only the display configuration knows a monitor's own name and its exact refresh rate.
void addPathDetails(const DISPLAYCONFIG_PATH_INFO& path, std::vector<DisplayMonitor>& monitors) {
    const auto source = deviceInfo<DISPLAYCONFIG_SOURCE_DEVICE_NAME>(DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME,
                                                                     path.sourceInfo.adapterId, path.sourceInfo.id);
    const auto target = deviceInfo<DISPLAYCONFIG_TARGET_DEVICE_NAME>(DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME,
                                                                     path.targetInfo.adapterId, path.targetInfo.id);
    const DISPLAYCONFIG_RATIONAL rate = path.targetInfo.refreshRate;
    for (DisplayMonitor& monitor : monitors) {
        // Several paths can match one monitor, as when screens are duplicated. The first non-empty
        // name is then kept, while the last valid rate wins.
        if (monitor.device != shortDeviceName(source.viewGdiDeviceName)) continue;
        if (monitor.friendlyName.empty()) monitor.friendlyName = wideToUtf8(target.monitorFriendlyDeviceName);
        if (rate.Numerator != 0 && rate.Denominator != 0) {
            // The rate is a fraction: 59940 / 1000 is 59.94 and is rounded to 60. Plain truncation
            // would give 59.
            monitor.refreshRate = static_cast<int>(std::lround(static_cast<double>(rate.Numerator) / rate.Denominator));
        }
    }
}

}  // namespace

std::vector<DisplayMonitor> SystemMachine::displays() {
    std::vector<DisplayMonitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&monitors));
    for (const DISPLAYCONFIG_PATH_INFO& path : activeDisplayPaths()) addPathDetails(path, monitors);
    return monitors;
}

bool hasOwnVisibleWindow() { return !win32::visibleWindowsOf(GetCurrentProcessId()).empty(); }

}  // namespace zrvstock
