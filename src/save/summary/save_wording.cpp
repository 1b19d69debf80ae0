/*
 * Restates the save reader's messages and dates for the launcher. A message first loses its script
 * hint, then is compared as a whole with three known patterns, and the numbers found go into a new
 * sentence, with 0-based days raised by one through shownDay. A message that fits no pattern is
 * still returned, in the reader's own words.
 */
#include "save/summary/save_wording.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "save/summary/summary_parts.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

constexpr std::array<std::string_view, 2> kScriptHints{"; run zrvsave.py", ": leave it alone"};

// The numbers of `text`, when all of it reads like `pattern` with a number in place of each '#'.
std::optional<std::vector<std::int64_t>> matchNumbers(std::string_view text, std::string_view pattern) {
    std::vector<std::int64_t> numbers;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (const char expected : pattern) {
        if (expected == '#') {
            // Each '#' adds one number, which from_chars fills in place. A minus sign is accepted;
            // a number too large for 64 bits makes the whole match fail.
            const auto [after, error] = std::from_chars(next, end, numbers.emplace_back());
            if (error != std::errc{}) return std::nullopt;
            next = after;
        } else if (next == end || *next++ != expected) {
            return std::nullopt;
        }
    }
    if (next != end) return std::nullopt;
    return numbers;
}

}  // namespace

std::string rewordSaveMessage(std::string_view message) {
    // Where a hint does not occur, find gives npos and substr keeps the whole message.
    for (const std::string_view hint : kScriptHints) message = message.substr(0, message.find(hint));

    if (const auto numbers = matchNumbers(message, "garage entry # added on day #, after today (#)")) {
        return format("garage entry %lld added on Day %lld, after today (Day %lld on ZRV's counter)", (*numbers)[0],
                      shownDay((*numbers)[1]), shownDay((*numbers)[2]));
    }
    // The last number is the count of days passed, so 399 of them make today Day 400.
    if (const auto numbers = matchNumbers(message, "calendar holds # days of events but only # days have passed")) {
        return format("%s (today is Day %lld on ZRV's counter)", message, shownDay(numbers->back()));
    }
    if (const auto numbers = matchNumbers(message, "today is before 2005-04-02 (day #)")) {
        return format("today is before 2 Apr 2005 (Day %lld on ZRV's counter; a new game starts at Day 1)",
                      shownDay(numbers->back()));
    }
    return std::string{message};
}

std::string saveDateText(std::string_view isoDate) {
    if (isoDate.size() != 10 || isoDate[4] != '-' || isoDate[7] != '-') return std::string{isoDate};
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
    const bool allNumbers = parseInt(isoDate.substr(0, 4), year) && parseInt(isoDate.substr(5, 2), month) &&
                            parseInt(isoDate.substr(8, 2), day);
    // The month must be 1 to 12 before it picks a name; the day is not checked against the month's
    // length.
    if (!allNumbers || month < 1 || month > 12) return std::string{isoDate};
    return format("%lld %s %lld", day, monthAbbreviation(static_cast<int>(month)), year);
}

}  // namespace zrvstock
