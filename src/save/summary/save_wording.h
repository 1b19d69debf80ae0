// The save reader's technical messages and dates in the launcher's wording.
#pragma once

#include <string>
#include <string_view>

namespace zrvstock {

// Drops the hints meant for the repair script, and restates 0-based days as the Day that the game shows.
std::string rewordSaveMessage(std::string_view message);

// "2005-04-02" gives "2 Apr 2005". Anything that is not such a date comes back as it is.
std::string saveDateText(std::string_view isoDate);

}  // namespace zrvstock
