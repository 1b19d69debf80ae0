// A table: columns share the width by their content, and the header of a column decides how it is set.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "docs/doc_sink.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using enum DocColour;
using enum DocFont;

constexpr DocTextStyle kHeaderStyle{12.5f, 1.4f, {Semibold, Semibold}, {Foreground, Foreground}};
constexpr DocTextStyle kLabelStyle{13.5f, 1.4f, {Semibold, Bold}, {Foreground, Foreground}};
constexpr DocTextStyle kModulesStyle{11.5f, 1.5f, {Mono, Mono}, {Foreground, Foreground}};
constexpr DocTextStyle kPlainStyle{13.5f, 1.4f};

constexpr float kPadding = 12;
// The dot spans 12.5 to 19.5 from the column's left edge, and the text starts at 12 + 14 = 26,
// clear of it.
constexpr float kChipRoom = 14;
constexpr float kRadius = 8;

struct Cell {
    std::string_view text;  // as written, markers included
    const DocTextStyle* style = &kHeaderStyle;
    float chipRoom = 0;  // left of the text, in a status column

    // Padding counts on both sides and the chip room only on the left, so a status cell loses 2 *
    // 12 + 14 = 38 of its column's width.
    float margins() const { return 2 * kPadding + chipRoom; }
};

// Picks a cell's text and style. The text is a view and not a copy, so what it refers to must
// outlive the cell. Measuring and drawing both come through here, which keeps the two in
// agreement.
Cell cellAt(const DocBlock& table, std::size_t row, std::size_t column) {
    // A row may have fewer cells than the widest one, and its missing cells read as empty.
    const auto textAt = [&](std::size_t at) -> std::string_view {
        return column < table.rows[at].size() ? table.rows[at][column] : std::string_view{};
    };
    if (row == 0) return {textAt(0)};
    const std::string header = toLower(textAt(0));
    if (header == "modules") return {textAt(row), &kModulesStyle};
    if (header == "word" || header == "phase" || header == "number") return {textAt(row), &kLabelStyle};
    return {textAt(row), &kPlainStyle, header == "status" ? kChipRoom : 0};
}

// The order of the tests matters: "Phase 5b, in progress" gets the accent colour and not the
// warning, because "in progress" is looked for anywhere in the text before the beginnings are
// tried.
DocColour statusColour(std::string_view status) {
    constexpr std::array<std::pair<std::string_view, DocColour>, 6> kBeginnings{{
        {"launcher made", Accent},
        {"phase 5b", Warning},
        {"written as add-ons", Warning},
        {"not needed", Dim},
        {"planned", Dim},
        {"on hold", Dim},
    }};
    const std::string text = toLower(status);
    if (startsWith(text, "done")) return Ok;
    if (contains(text, "in progress")) return Accent;
    for (const auto& [beginning, colour] : kBeginnings) {
        if (startsWith(text, beginning)) return colour;
    }
    return Subtitle;
}

// The start value is a float on purpose: with a plain 0 the sum would be kept as an int and lose
// its fractions at every step.
float sumOf(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

// Between the width at which no cell wraps and the one at which only single words fit, or in proportion to either.
std::vector<float> columnWidths(const DocSink& sink, const DocBlock& table, float width) {
    std::size_t count = 0;
    for (const auto& row : table.rows) count = std::max(count, row.size());

    std::vector<float> natural(count);
    std::vector<float> minimum(count);
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        for (std::size_t column = 0; column < count; ++column) {
            const Cell cell = cellAt(table, row, column);
            const auto widen = [&](float& least, std::string_view text) {
                least = std::max(least, cell.margins() + sink.measure(text, cell.style->size, cell.style->fonts[0]));
            };
            // Markers are taken out first, so that only the text that shows is measured.
            const std::string text = plainTextOf(splitDocSpans(cell.text));
            widen(natural[column], text);
            for (const std::string& word : split(text, ' ')) widen(minimum[column], word);
        }
    }

    const float naturalSum = sumOf(natural);
    const float minimumSum = sumOf(minimum);
    std::vector<float> widths(count);
    // With natural widths 100 and 300 and minimum widths 60 and 100, a table 280 wide lies halfway
    // between the sums 160 and 400, so the columns get 80 and 200. At 800 wide they get 200 and
    // 600. The last division cannot be by zero, since the width then lies strictly between the two
    // sums.
    std::ranges::transform(natural, minimum, widths.begin(), [&](float most, float least) {
        if (naturalSum <= width) return width * most / naturalSum;
        if (width <= minimumSum) return width * least / minimumSum;
        return least + (width - minimumSum) * (most - least) / (naturalSum - minimumSum);
    });
    return widths;
}

// Returns the row's height.
float layoutRow(const DocSink& sink, const DocBlock& table, std::size_t row, const std::vector<float>& widths,
                float y) {
    float x = 0;
    float tallest = 0;
    // The step adds the width of the column just laid out and only then moves on to the next.
    for (std::size_t column = 0; column < widths.size(); x += widths[column++]) {
        const Cell cell = cellAt(table, row, column);
        if (cell.chipRoom > 0 && !cell.text.empty()) sink.dot(x + 16, y + 16.91f, 3.5f, statusColour(cell.text));
        tallest = std::max(tallest, sink.layoutSpans(splitDocSpans(cell.text), x + kPadding + cell.chipRoom, y + 8,
                                                     widths[column] - cell.margins(), *cell.style));
    }
    // The text starts 8 below the row's top, and 16 leaves the same room under the tallest cell.
    // Rounding up makes 16 + 34.2 a height of 51.
    return std::ceil(16 + tallest);
}

// A rounded fill with a plain one over half of it has only two round corners.
void layoutBackground(const DocSink& sink, const std::vector<float>& heights, float y, float width) {
    float top = y;
    for (std::size_t row = 0; row < heights.size(); top += heights[row++]) {
        const DocBox box{0, top, width, heights[row]};
        if (row == 0) {
            sink.fill(box, kRadius, HeaderFill);
            sink.rect({0, top + box.h / 2, width, box.h / 2}, HeaderFill);
        } else if (row % 2 == 0 && row + 1 == heights.size()) {
            sink.fill(box, kRadius, Stripe);
            sink.rect({0, top, width, box.h - kRadius}, Stripe);
        } else if (row % 2 == 0) {
            sink.rect(box, Stripe);
        }
    }
    // After the loop `top` is the table's lower edge, so `top - y` is its whole height.
    sink.outline({0, y, width, top - y}, kRadius, Border);
}

}  // namespace

// The rows are laid out twice. The first pass only finds their heights, which the background
// needs, and the background must be drawn before the text or it would cover it. Both passes use
// the same widths, so the text fits the stripes. Returns the y at which the next block may start.
float layoutTable(const DocSink& sink, const DocBlock& table, float y, float width) {
    const std::vector<float> widths = columnWidths(sink, table, width);
    std::vector<float> heights;
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        heights.push_back(layoutRow(sink.measuring(), table, row, widths, 0));
    }
    layoutBackground(sink, heights, y, width);
    for (std::size_t row = 0; row < table.rows.size(); ++row) y += layoutRow(sink, table, row, widths, y);
    return y + kDocBoxGap;
}

}  // namespace zrvstock
