// The telemetry window: the game's own web page, in a browser that fills one monitor.
#pragma once

#include <string>
#include <string_view>

#include "platform/displays.h"
#include "platform/process.h"
#include "telemetry/layouts.h"

namespace zrvstock {

// Of an absolute path. Only what a browser would take for something else is encoded.
std::string fileUrl(const Path& path);

// Everything but ASCII letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);

Path telemetryPageFile(const Path& programFolder);

// No game runs that could serve the layouts, so they travel in the page's address.
LaunchSpec telemetryWindowSpec(const Path& browser, const Path& pageFile, const TeleLayouts& layouts,
                               const DisplayMonitor& monitor);

}  // namespace zrvstock
