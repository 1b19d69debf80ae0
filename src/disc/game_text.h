// The game's texts: its string table, its text file, the strings of its scripts, and their cleaning for display.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

using TextSection = std::map<std::string, std::string, std::less<>>;
using TextSections = std::map<std::string, TextSection, std::less<>>;

inline constexpr std::string_view kTextFilePath = "projects/zrmode/US/rtext.rt2";

// Both parsers pass over entries that lie outside the file, and refuse a file that expands beyond 64 MiB.
bool parseStringTable(ByteSpan file, std::vector<std::string>& strings, std::string& error);
bool parseRtext(ByteSpan file, TextSections& sections, std::string& error);

// The strings of a compiled script (".adc"): each a 16-bit length of 1 to 200, then printable ASCII.
std::vector<std::string> adcStrings(ByteSpan script);

// A game text as one line of the characters that the launcher's fonts have.
std::string decodeText(std::string_view gameText);

}  // namespace zrvstock
