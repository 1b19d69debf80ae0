// The Full list: the variables that the Full edition's game program reads.
#pragma once

#include <string_view>

namespace zrvstock {

bool isOnFullList(std::string_view key);

// The part of the list that only Multi Monitor Mode sets.
bool isMultiMonitorSideKey(std::string_view key);

}  // namespace zrvstock
