/*
 * Converts between the file clock and whole seconds since 1970, and writes times as local text.
 * The text functions get their calendar fields from localTime, dateText after first converting its
 * file time to seconds. A tm counts months from 0 and years from 1900, which is why 1 and 1900 are
 * added before printing.
 */
#include "util/dates.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>

#include "util/format.h"

namespace zrvstock {
namespace {

namespace chrono = std::chrono;

std::tm localTimeNow() { return localTime(std::time(nullptr)); }

}  // namespace

std::int64_t fileTimeToTime(FileTime time) {
    // Rounds down before 1970 too: half a second before the epoch gives -1, where a plain cast
    // would give 0.
    return chrono::file_clock::to_sys(chrono::floor<chrono::seconds>(time)).time_since_epoch().count();
}

FileTime timeToFileTime(std::int64_t seconds) {
    // fileTimeToTime rounds min() down to a second that may lie before the clock's range, so the
    // limits are moved one second inwards to keep the conversion back from overflowing.
    seconds = std::clamp(seconds, fileTimeToTime(FileTime::min()) + 1, fileTimeToTime(FileTime::max()) - 1);
    return chrono::file_clock::from_sys(chrono::sys_seconds{chrono::seconds{seconds}});
}

std::tm localTime(std::int64_t seconds) {
    // std::localtime may return a pointer to one shared object, so the result is copied while the
    // lock is held.
    static std::mutex sharedResult;
    const std::lock_guard lock{sharedResult};
    const std::time_t time = seconds;
    const std::tm* local = std::localtime(&time);
    return local ? *local : std::tm{};
}

std::string_view monthAbbreviation(int month) {
    constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? kMonths[month - 1] : "?";
}

std::string dateText(FileTime time) {
    const std::tm t = localTime(fileTimeToTime(time));
    return format("%d %s %d %02d:%02d", t.tm_mday, monthAbbreviation(t.tm_mon + 1), t.tm_year + 1900, t.tm_hour,
                  t.tm_min);
}

std::string clockTimeText(std::int64_t seconds, std::int64_t nowSeconds) {
    const std::tm t = localTime(seconds);
    const std::tm today = localTime(nowSeconds);
    std::string time = format("%02d:%02d", t.tm_hour, t.tm_min);
    // The day of the year alone would also match the same day of another year.
    if (t.tm_year == today.tm_year && t.tm_yday == today.tm_yday) return time;
    return format("%d %s %s", t.tm_mday, monthAbbreviation(t.tm_mon + 1), time);
}

std::string nowText() {
    const std::tm t = localTimeNow();
    return format("%04d-%02d-%02d %02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
}

std::string fileStampNow() {
    const std::tm t = localTimeNow();
    return format("%04d-%02d-%02d_%02d%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                  t.tm_sec);
}

}  // namespace zrvstock
