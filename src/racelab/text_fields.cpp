/*
 * Cuts text into pieces that point into the caller's characters, reads the numbers that fields
 * begin with, and prepares names and times for writing. Splitting into lines builds on splitting
 * into fields, both integer readers share one clamping template, and JSON quoting goes through the
 * one-line form first. No error is reported: a field without a number reads as 0.
 */
#include "racelab/text_fields.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>

#include "util/format.h"
#include "util/json.h"

namespace zrvstock {
namespace {

template <class Integer>
Integer leadingInteger(std::string_view field) {
    using Limits = std::numeric_limits<Integer>;
    // The copy gives strtoll the terminating null that a view lacks. As unsigned, "-5" becomes 0
    // and "5000000000" becomes 4294967295.
    const long long number = std::strtoll(std::string{field}.c_str(), nullptr, 10);
    return static_cast<Integer>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

}  // namespace

TextFields splitLines(std::string_view text) {
    TextFields lines = splitFields(text, '\n');
    // There is at least one field, so back() is valid even for an empty text, which ends up with
    // no lines.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

TextFields splitFields(std::string_view line, char separator) {
    TextFields fields;
    fields.reserve(static_cast<std::size_t>(std::ranges::count(line, separator)) + 1);
    for (std::size_t end = 0; (end = line.find(separator)) != line.npos; line.remove_prefix(end + 1)) {
        fields.push_back(line.substr(0, end));
    }
    fields.push_back(line);
    return fields;
}

std::int32_t leadingInt(std::string_view field) { return leadingInteger<std::int32_t>(field); }

std::uint32_t leadingUnsigned(std::string_view field) { return leadingInteger<std::uint32_t>(field); }

double leadingReal(std::string_view field) { return std::strtod(std::string{field}.c_str(), nullptr); }

std::string onOneLine(std::string_view text) {
    std::string line{text};
    // With a signed char, the UTF-8 bytes above 127 would be negative and blanked too.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    std::ranges::replace_if(line, isControl, ' ');
    return line;
}

std::string jsonQuote(std::string_view text) { return jsonQuoted(onOneLine(text)); }

std::string isoTimestamp(std::int64_t seconds) {
    namespace chrono = std::chrono;
    const chrono::sys_seconds moment{chrono::seconds{seconds}};
    // Rounding down keeps the time of day positive before 1970: -1 gives 23:59:59 on 1969-12-31.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    return format("%04d-%02u-%02uT%02d:%02d:%02d.000Z", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                  time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace zrvstock
