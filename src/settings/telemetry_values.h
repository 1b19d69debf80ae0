// What the telemetry settings mean when taken together.
#pragma once

#include "settings/extended_settings.h"

namespace zrvstock {

// The game opens the telemetry window when it starts.
inline bool hasTelemetryWindow(const ExtendedSettings& settings) {
    return settings.telemetryScreen >= 1 && !settings.telemetryMonitor.empty();
}

}  // namespace zrvstock
