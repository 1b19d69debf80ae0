/*
 * Reads a course map out of JSON text by searching for its keys instead of parsing the whole, and
 * finds points along its line. Parsing first refuses a map that lacks something, then one that is
 * too large, and thins the line last, so the limit applies to the points as written. A part that
 * cannot be read becomes zero or empty, and the first check catches it.
 */
#include "hud/course_map.h"

#include <algorithm>
#include <cmath>

#include "hud/key_scan.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::size_t kFewestLinePoints = 8;

// Skips ahead to the next digit or minus sign, so brackets, commas and spaces need no handling. It
// shortens the caller's view, so repeated calls walk through the text.
std::optional<float> takeCoordinate(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_of("-0123456789"), text.size()));
    const std::optional<double> number = takeNumber(text);
    if (!number || !fitsInt(*number)) return std::nullopt;
    return static_cast<float>(*number);
}

// One point past the most that a course map needs, at most, so that a longer line is told by its length.
std::vector<Vector2> readLine(std::string_view text) {
    std::vector<Vector2> line;
    while (line.size() <= kMostCourseLinePoints) {
        const auto x = takeCoordinate(text);
        // An x without a y ends the line and is dropped.
        const auto y = x ? takeCoordinate(text) : std::nullopt;
        if (!y) break;
        line.push_back({*x, *y});
    }
    return line;
}

// -1 outside the alphabet.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (isDigit(c)) return c - '0' + 52;
    if (c == '+') return 62;
    return c == '/' ? 63 : -1;
}

// Padding, line breaks and the backslashes of escaped slashes are skipped.
Bytes decodeBase64(std::string_view text) {
    Bytes bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char c : text) {
        const int digit = base64Digit(c);
        if (digit < 0) continue;
        // Old bits may stay above the pending ones, because the cast to a byte keeps just the low
        // eight. For "TW" the digits 19 and 22 make 1238, and shifting out the 4 spare bits gives
        // 77, the letter M.
        pending = pending << 6 | static_cast<unsigned>(digit);
        pendingBits += 6;
        if (pendingBits < 8) continue;
        pendingBits -= 8;
        bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
    }
    return bytes;
}

// Every n-th point, from the first, so that the loop keeps its shape and the points their order.
std::vector<Vector2> thinned(std::vector<Vector2> line) {
    if (line.size() <= kMostKeptLinePoints) return line;
    // The division rounds up: 385 points give a step of 2 and 193 kept points, where rounding down
    // would give 1 and keep all 385.
    const std::size_t step = (line.size() + kMostKeptLinePoints - 1) / kMostKeptLinePoints;
    std::size_t kept = 0;
    // The points move forward within the same vector. `kept` never passes `point`, so no point is
    // overwritten before it is read.
    for (std::size_t point = 0; point < line.size(); point += step) line[kept++] = line[point];
    line.resize(kept);
    return line;
}

float scanExtent(std::string_view text, std::string_view key) {
    const double extent = scanJsonNumber(text, key).value_or(0);
    return fitsInt(extent) ? static_cast<float>(extent) : 0;
}

}  // namespace

Path courseMapPath(const Path& programFolder, int course) {
    return programFolder / "pages" / "tracks" / format("%d.json", course);
}

std::optional<CourseMapFile> parseCourseMap(std::string_view text, std::string* tooLarge) {
    const std::string_view picture = textAfter(text, "base64,").value_or("");
    CourseMapFile map{.size = {scanExtent(text, "w"), scanExtent(text, "h")},
                      .line = readLine(textBefore(textAfter(text, "\"line\":"), "]]").value_or("")),
                      .picture = decodeBase64(picture.substr(0, picture.find('"')))};
    // A picture whose size cannot be told counts as 0 x 0 below and so passes the size limit.
    map.pictureSize = pictureSizeOf(map.picture);
    // `tooLarge` is left untouched here, so a caller can tell an incomplete map from an oversized
    // one.
    if (map.size.x <= 0 || map.size.y <= 0 || map.line.size() < kFewestLinePoints || map.picture.empty()) {
        return std::nullopt;
    }
    std::string why;
    if (map.line.size() > kMostCourseLinePoints) {
        why = format("its line has more than %s points, far more than a map box can show",
                     formatThousands(kMostCourseLinePoints));
    } else if (const auto [width, height] = map.pictureSize.value_or(PictureSize{});
               std::max(width, height) > kLargestCourseMapSide) {
        why = format("its picture is %u x %u pixels, larger than the %u x %u that a map box can show", width, height,
                     kLargestCourseMapSide, kLargestCourseMapSide);
    }
    if (why.empty()) {
        map.line = thinned(std::move(map.line));
        return map;
    }
    if (tooLarge) *tooLarge = std::move(why);
    return std::nullopt;
}

// The last point joins the first. With four points, 0.875 gives 3.5, which is halfway between
// point 3 and point 0, and 1 is back at point 0. The fraction must not be negative, since it
// becomes an unsigned index.
Vector2 courseLinePoint(std::span<const Vector2> line, float fraction) {
    const float along = static_cast<float>(line.size()) * fraction;
    const auto index = static_cast<std::size_t>(along);
    const Vector2 from = line[index % line.size()];
    const Vector2 to = line[(index + 1) % line.size()];
    const float share = along - std::floor(along);
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace zrvstock
