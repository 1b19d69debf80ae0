// The layouts as text: what telemetry-layout.json holds, and what the telemetry window gets in its address.
#pragma once

#include <string>
#include <string_view>

#include "telemetry/layouts.h"

namespace zrvstock {

// One box a line, each with only the options of its kind.
std::string teleLayoutsJson(const TeleLayouts& layouts);

// To hundredths, without trailing zeros.
std::string formatTeleNumber(float value);

// Refuses, and leaves `dest` alone, unless the text is a JSON object of version 1. Within one, a missing view gets its
// default boxes, unknown and repeated kinds are dropped and numbers are brought into range.
bool parseTeleLayouts(std::string_view text, TeleLayouts& dest);
// Why it would refuse the text, for the user; empty when it would not.
std::string teleLayoutsRefusal(std::string_view text);

}  // namespace zrvstock
