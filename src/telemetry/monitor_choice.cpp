/*
 * Writes a monitor as one line of text and finds it again among the monitors present.
 * parseTelemetryMonitor tells the three forms apart by their number of comma-separated fields, and
 * findTelemetryMonitor then matches by what that form carries. Names go through cleanedName both
 * when written and when compared, so the two sides still match after a character was replaced.
 */
#include "telemetry/monitor_choice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using Kind = TelemetryMonitorChoice::Kind;
using Monitors = std::span<const DisplayMonitor>;

// Keeps what follows the last backslash: "\\.\DISPLAY2" gives "DISPLAY2". Without a backslash
// rfind gives npos, and npos + 1 wraps to 0, so the whole text stays.
std::string deviceName(std::string_view path) { return std::string(path.substr(path.rfind('\\') + 1)); }

// Without what would split the text into more fields, or break its line in the settings file.
std::string cleanedName(const DisplayMonitor& monitor) {
    std::string name = monitor.friendlyName;
    std::ranges::replace_if(
        name, [](char c) { return c == ',' || c == '\r' || c == '\n' || c == '='; }, ' ');
    // For a name of nothing but spaces, npos + 1 is 0 and everything is erased, which leaves an
    // empty name.
    name.erase(name.find_last_not_of(' ') + 1);
    return name.erase(0, name.find_first_not_of(' '));
}

// Spaces may lead but not follow; a number too large reads as the nearest that fits.
bool parseWholeInt(const std::string& text, int& out) {
    using Limits = std::numeric_limits<int>;
    // Read in 64 bits so that a number too large for an int can still be clamped: 3000000000
    // becomes 2147483647.
    std::int64_t value = 0;
    if (!parseInt(text, value) || isSpace(text.back())) return false;
    out = static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
    return true;
}

bool readNumber(const std::vector<std::string>& fields, TelemetryMonitorChoice& choice) {
    choice.kind = Kind::Number;
    // Numbers count from 1, so 0 and negative ones are refused.
    return parseWholeInt(fields[0], choice.number) && choice.number > 0;
}

bool readRectangle(const std::vector<std::string>& fields, TelemetryMonitorChoice& choice) {
    choice.kind = Kind::Rectangle;
    // The position may be negative, as for a monitor to the left of the main one, but the size
    // must be positive.
    return parseWholeInt(fields[0], choice.x) && parseWholeInt(fields[1], choice.y) &&
           parseWholeInt(fields[2], choice.width) && parseWholeInt(fields[3], choice.height) && choice.width > 0 &&
           choice.height > 0;
}

bool readNamed(const std::vector<std::string>& fields, TelemetryMonitorChoice& choice) {
    // Replaces the whole choice, so no field keeps an earlier value. The device may be given with
    // or without its leading path.
    choice = {.kind = Kind::Named, .device = deviceName(fields[0]), .name = fields[1]};
    const std::vector<std::string> size = split(fields[2], 'x');
    // The size must be well formed, but findByName does not compare it, so a monitor is still
    // found after its resolution has changed.
    return size.size() == 2 && parseWholeInt(size[0], choice.width) && parseWholeInt(size[1], choice.height) &&
           parseWholeInt(fields[3], choice.x) && parseWholeInt(fields[4], choice.y);
}

template <class Test>
int indexOfFirst(Monitors monitors, Test test) {
    const auto found = std::ranges::find_if(monitors, test);
    return found == monitors.end() ? -1 : static_cast<int>(found - monitors.begin());
}

int findByRectangle(const TelemetryMonitorChoice& choice, Monitors monitors) {
    const int exact = indexOfFirst(monitors, [&](const DisplayMonitor& m) {
        return m.x == choice.x && m.y == choice.y && m.width == choice.width && m.height == choice.height;
    });
    if (exact >= 0) return exact;
    // With no exact match, takes the monitor that contains the rectangle's top left corner. The
    // right and bottom edges are excluded: x 1920 is not on a monitor that spans 0 to 1920 but on
    // its neighbour that starts at 1920.
    return indexOfFirst(monitors, [&](const DisplayMonitor& m) {
        return m.x <= choice.x && choice.x < m.x + m.width && m.y <= choice.y && choice.y < m.y + m.height;
    });
}

int findByName(const TelemetryMonitorChoice& choice, Monitors monitors) {
    const auto sameName = [&](const DisplayMonitor& m) { return cleanedName(m) == choice.name; };
    const auto sameNameAndPlace = [&](const DisplayMonitor& m) {
        return sameName(m) && m.x == choice.x && m.y == choice.y;
    };
    const auto sameDevice = [&](const DisplayMonitor& m) { return deviceName(m.device) == choice.device; };

    // From the surest sign to the weakest. Name and place together come before the device name,
    // which may belong to another monitor after a renumbering.
    if (const int index = indexOfFirst(monitors, sameNameAndPlace); index >= 0) return index;
    if (const int index = indexOfFirst(monitors, sameDevice); index >= 0) return index;
    // The name alone is enough only if a single monitor has it; with two of the same name, no
    // monitor is chosen.
    return std::ranges::count_if(monitors, sameName) == 1 ? indexOfFirst(monitors, sameName) : -1;
}

}  // namespace

std::string telemetryMonitorText(const DisplayMonitor& monitor) {
    return format("%s,%s,%dx%d,%d,%d", deviceName(monitor.device), cleanedName(monitor), monitor.width, monitor.height,
                  monitor.x, monitor.y);
}

TelemetryMonitorChoice parseTelemetryMonitor(std::string_view text) {
    const std::vector<std::string> fields = split(text, ',');
    TelemetryMonitorChoice choice;
    // The field counts differ, so at most one reader runs.
    const bool read = (fields.size() == 1 && readNumber(fields, choice)) ||
                      (fields.size() == 4 && readRectangle(fields, choice)) ||
                      (fields.size() == 5 && readNamed(fields, choice));
    // A reader that fails may have filled in some fields already, so a fresh choice is returned
    // instead.
    return read ? choice : TelemetryMonitorChoice{};
}

int findTelemetryMonitor(const TelemetryMonitorChoice& choice, Monitors monitors) {
    switch (choice.kind) {
        case Kind::Named: return findByName(choice, monitors);
        case Kind::Rectangle: return findByRectangle(choice, monitors);
        // The number is a place in the list, not the digit in a device name: with three monitors,
        // 2 gives index 1 and 4 gives -1.
        case Kind::Number: return choice.number <= std::ssize(monitors) ? choice.number - 1 : -1;
        case Kind::None: break;
    }
    return -1;
}

}  // namespace zrvstock
