// What the Telemetry screen page keeps between frames.
#pragma once

namespace zrvstock {

struct TelemetryState {};

}  // namespace zrvstock
