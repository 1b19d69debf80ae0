// File times, and dates as the user reads them: in local time.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "util/types.h"

namespace zrvstock {

// To and from whole seconds since 1970. Times beyond the file clock's range are clamped to it.
std::int64_t fileTimeToTime(FileTime time);
FileTime timeToFileTime(std::int64_t seconds);

// All zero when the time cannot be shown. Safe on any thread.
std::tm localTime(std::int64_t seconds);

// "Jan" to "Dec" for 1 to 12, "?" otherwise.
std::string_view monthAbbreviation(int month);

std::string dateText(FileTime time);  // "5 Mar 2024 09:07"
std::string nowText();                // "2024-03-05 09:07"
std::string fileStampNow();           // "2024-03-05_0907-33"

// "09:07" on the same day as `nowSeconds`, else "5 Mar 09:07".
std::string clockTimeText(std::int64_t seconds, std::int64_t nowSeconds);

}  // namespace zrvstock
