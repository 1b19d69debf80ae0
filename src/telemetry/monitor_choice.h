// The telemetry window's monitor as the settings name it. The system renumbers its displays now and then, so the
// text carries enough to find the monitor again.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/displays.h"

namespace zrvstock {

struct TelemetryMonitorChoice {
    enum class Kind {
        None = 0,
        Named = 1,      // "DISPLAY2,Desk monitor,2560x1440,1920,0"
        Rectangle = 2,  // "1920,0,2560,1440"
        Number = 3,     // "2"
    };

    Kind kind = Kind::None;
    std::string device{};
    std::string name{};
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int number = 0;

    bool operator==(const TelemetryMonitorChoice&) const = default;
};

// In the named form.
std::string telemetryMonitorText(const DisplayMonitor& monitor);

// Whatever is malformed reads as no choice.
TelemetryMonitorChoice parseTelemetryMonitor(std::string_view text);

// The chosen monitor's index, or -1.
int findTelemetryMonitor(const TelemetryMonitorChoice& choice, std::span<const DisplayMonitor> monitors);

}  // namespace zrvstock
