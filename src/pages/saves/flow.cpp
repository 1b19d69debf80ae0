/*
 * Turns content of unknown height into rectangles, by running a callback against a Flow that hands
 * out stretches and adds up what they take. A measuring flow only sums the heights, while a
 * drawing one also gives out the rectangles that are in view. The two agree only if the content
 * takes the same stretches in both runs, so height is claimed before anything decides whether to
 * draw. Scrolling and side-by-side cards build on that sum.
 */
#include "pages/saves/flow.h"

#include <algorithm>

#include "ui/page_widgets.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kScrollbarLane = 14;
constexpr float kCardPadding = 20;
constexpr float kCardTitleHeight = 50;

float contentTop(const FlowCard& card) { return card.title.empty() ? kCardPadding : kCardTitleHeight; }

}  // namespace

// The height of the area is 0, so heightLeft() is zero or less in here. Content that sized itself
// by it would measure differently from how it draws.
float Flow::measure(Ui& ui, float width, const FlowContent& content) {
    Flow flow{ui, {0, 0, width, 0}};
    flow.measuring_ = true;
    content(flow);
    return flow.used_;
}

void Flow::scrolled(Ui& ui, std::string_view id, Rectangle area, const FlowContent& content) {
    // The scroll area is wider than the content by the bar's lane, so a caller must keep 14 free
    // to the right of `area`.
    const float offset = ui.beginScroll(id, {area.x, area.y, area.width + kScrollbarLane, area.height});
    Flow flow{ui, moved(area, 0, -offset)};
    content(flow);
    ui.endScroll(id, flow.used_);
}

std::optional<Rectangle> Flow::next(float height) {
    const Rectangle stretch{area_.x, area_.y + used_, area_.width, height};
    // Counted before the test below, so that stretches out of view still push later ones down and
    // add to the scroll height.
    used_ += height;
    if (measuring_ || !ui.inView(stretch)) return std::nullopt;
    return stretch;
}

void Flow::rows(std::size_t count, float height, const std::function<void(std::size_t, Rectangle)>& drawRow) {
    const std::optional<Rectangle> all = next(static_cast<float>(count) * height);
    if (!all) return;
    const Rectangle view = ui.clip.width > 0 ? ui.clip : ui.window();
    // Starts at the first row that reaches into view: with rows 42 high and 100 of them above the
    // view, 100 / 42 gives index 2. A list that starts below the view's top gives a negative
    // number, held at 0.
    for (auto index = static_cast<std::size_t>(std::max((view.y - all->y) / height, 0.0f)); index < count; ++index) {
        const Rectangle row{all->x, all->y + static_cast<float>(index) * height, all->width, height};
        if (row.y >= bottomOf(view)) break;
        drawRow(index, row);
    }
}

void Flow::indented(float left, float right, const FlowContent& content) {
    // The copy takes over `used_` and `measuring_`, so the inner content goes on at the same
    // height and in the same mode. Its total is then copied back.
    Flow inner = *this;
    inner.area_.x += left;
    inner.area_.width -= left + right;
    content(inner);
    used_ = inner.used_;
}

void Flow::text(std::string_view text, float size, Color colour, FontStyle style) {
    if (text.empty()) return;
    if (const auto rect = next(ui.wrappedHeight(text, width(), size, style))) {
        ui.textWrapped(text, rect->x, rect->y, rect->width, size, colour, style);
    }
}

void Flow::bullet(std::string_view text, float size, Color colour) {
    constexpr float kIndent = 16;
    if (const auto rect = next(ui.wrappedHeight(text, width() - kIndent, size) + 5)) {
        ui.circle(rect->x + 4, rect->y + size * 0.56f, 2.2f, colour::kAccent);
        ui.textWrapped(text, rect->x + kIndent, rect->y, rect->width - kIndent, size, colour);
    }
}

void Flow::marked(Icon symbol, Color tone, std::string_view text, Color colour) {
    constexpr float kIndent = 26;
    constexpr float kSize = 14;
    if (const auto rect = next(ui.wrappedHeight(text, width() - kIndent, kSize))) {
        ui.icon(symbol, {rect->x, rect->y, 16, 16}, tone);
        ui.textWrapped(text, rect->x + kIndent, rect->y, rect->width - kIndent, kSize, colour);
    }
}

void Flow::caption(std::string_view text) {
    if (const auto rect = next(22)) {
        ui.textFitted(text, rect->x, rect->y, rect->width, 13, colour::kTextDim, FontStyle::Semibold);
    }
}

void Flow::keyValue(std::string_view label, std::string_view value) {
    constexpr float kSize = 14;
    // Label and value share a row only with 16 between them. Widths of 90 and 100 need 206, so at
    // a width of 200 they go one below the other and wrap.
    const bool fitsBeside =
        ui.measureText(label, kSize) + 16 + ui.measureText(value, kSize, FontStyle::Semibold) <= width();
    if (!fitsBeside) {
        gap(2);
        text(label);
        text(value, kSize, colour::kText, FontStyle::Semibold);
        gap(10);
    } else if (const auto rect = next(32)) {
        keyValueRow(ui, rect->x, rect->y + 2, rect->width, label, value, colour::kText, kSize);
    }
}

void Flow::rule() {
    if (const auto rect = next(25)) ui.fillRect({rect->x, rect->y + 12, rect->width, 1}, colour::kBorder);
}

void Flow::cards(std::initializer_list<FlowCard> row, float leastHeight) {
    const int count = static_cast<int>(row.size());
    // Must use the same count, gap and padding as the drawing below, or the text would wrap
    // otherwise than it was measured.
    const float innerWidth = columnOf(area_, 0, count, kCardGap).width - 2 * kCardPadding;
    float height = leastHeight;
    for (const FlowCard& card : row) {
        height = std::max(height, contentTop(card) + measure(ui, innerWidth, card.content) + 16);
    }

    const std::optional<Rectangle> stretch = next(height);
    if (!stretch) return;
    int index = 0;
    for (const FlowCard& card : row) {
        const Rectangle rect = columnOf(*stretch, index++, count, kCardGap);
        ui.card(rect, card.title, card.note);
        // What this flow uses is not added to the outer one, since next() has already taken the
        // whole row's height.
        Flow inner{ui, {rect.x + kCardPadding, rect.y + contentTop(card), innerWidth, height - contentTop(card) - 16}};
        card.content(inner);
    }
}

}  // namespace zrvstock
