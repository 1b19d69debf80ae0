// Taking apart the Race Lab's text files, and making text safe to go into them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

// Pieces of a text, which must outlive them.
using TextFields = std::vector<std::string_view>;

// Without their line ends. A line feed at the very end begins no further line.
TextFields splitLines(std::string_view text);
// Empty fields are kept.
TextFields splitFields(std::string_view line, char separator);

// The number that a field begins with, or 0. An integer that does not fit reads as the nearest one that does.
std::int32_t leadingInt(std::string_view field);
std::uint32_t leadingUnsigned(std::string_view field);
double leadingReal(std::string_view field);

// With a blank for every control byte, so that a name can never break a line.
std::string onOneLine(std::string_view text);
// That line as a JSON string.
std::string jsonQuote(std::string_view text);

// Seconds since 1970 as "2024-03-05T09:07:33.000Z".
std::string isoTimestamp(std::int64_t seconds);

}  // namespace zrvstock
