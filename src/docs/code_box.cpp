// A fence as a box of monospace lines, in two columns when its lines leave a gutter between them.
#include <algorithm>
#include <cmath>
#include <optional>

#include "docs/doc_sink.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using enum DocColour;

constexpr float kMargin = 18;
constexpr float kLargestSize = 12;
constexpr float kSmallestSize = 9.5f;

struct Columns {
    std::size_t leftLength = 0;  // of the longest left part
    std::size_t rightStart = 0;
};

// The first line's first gap of two or more blanks is the gutter, if every other line keeps clear of it too.
std::optional<Columns> findColumns(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return std::nullopt;
    // The search for "  " finds the start of the first gap and the second search finds its end.
    // "Name    Meaning" has its gap at 4 and so a right start of 8. Without a gap, npos passes
    // through both searches and is caught below.
    Columns columns{.rightStart = lines.front().find_first_not_of(' ', lines.front().find("  "))};
    if (columns.rightStart == std::string::npos) return std::nullopt;
    for (const std::string& line : lines) {
        const std::string_view left = std::string_view{line}.substr(0, columns.rightStart);
        // A line that ends before the right column cannot cross the gutter. A longer one must have
        // two blanks just before it.
        if (line.size() > left.size() && !left.ends_with("  ")) return std::nullopt;
        // A left part of blanks gives npos, which the + 1 wraps to 0.
        columns.leftLength = std::max(columns.leftLength, left.find_last_not_of(" \t\r") + 1);
    }
    return columns;
}

float characterWidth(const DocSink& sink, float size) { return sink.measure("0123456789", size, DocFont::Mono) / 10; }

// Scales down from the largest size in proportion. With a room of 360 and 400 needed, 12 becomes
// 10.8. Below 9.5 it stops shrinking, and long lines may then pass the margin. The test for an
// empty fence keeps the division away from zero.
float sizeThatFits(const DocSink& sink, const std::vector<std::string>& lines, float room) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    const float needed = static_cast<float>(longest) * characterWidth(sink, kLargestSize);
    return longest > 0 && needed > room ? std::max(kLargestSize * room / needed, kSmallestSize) : kLargestSize;
}

}  // namespace

float layoutCodeBox(const DocSink& sink, const DocBlock& fence, float y, float width) {
    const float size = sizeThatFits(sink, fence.lines, width - 2 * kMargin);
    const float pitch = std::round(size * 1.85f);
    const auto xOf = [character = characterWidth(sink, size)](std::size_t column) {
        return kMargin + static_cast<float>(column) * character;
    };
    // 15 units of padding above and below. The last line counts as 1.33 sizes instead of a full
    // pitch, so no line gap is added to the lower padding.
    const DocBox box{0, y, width, static_cast<float>(fence.lines.size()) * pitch + 30 - (pitch - 1.33f * size)};
    sink.anchor("code", y);
    sink.fill(box, 10, CodeBack);
    sink.outline(box, 10, Border);

    const std::optional<Columns> columns = findColumns(fence.lines);
    // Halfway between the longest left part and the right column: ends at 4 and 8 put the rule at
    // column 6.
    if (columns) sink.line({(xOf(columns->leftLength) + xOf(columns->rightStart)) / 2, y + 9, 0, box.h - 18}, Border);

    float top = y + 15;
    for (const std::string& line : fence.lines) {
        const auto emitFrom = [&](std::size_t column, DocColour colour) {
            // A column of npos, from a blank line, fails this test and emits nothing.
            if (column < line.size())
                sink.emitDocText(xOf(column), top, line.substr(column), size, DocFont::Mono, colour);
        };
        if (columns) {
            const bool isHeader = &line == &fence.lines.front();
            const std::string left = trim(line.substr(0, columns->rightStart));
            if (!left.empty()) sink.emitDocText(kMargin, top, left, size, DocFont::Mono, isHeader ? Dim : CodeBlue);
            emitFrom(columns->rightStart, isHeader ? Dim : Foreground);
        } else {
            // The blanks in front are not emitted, but the column still counts them, so the
            // indentation stays.
            emitFrom(line.find_first_not_of(' '), Foreground);
        }
        top += pitch;
    }
    return y + box.h + kDocBoxGap;
}

}  // namespace zrvstock
