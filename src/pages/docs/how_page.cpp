// How it works: the document as an article, with a list of its sections beside it.
#include <algorithm>
#include <cmath>

#include "app/page.h"
#include "pages/docs/docs_pages.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the document in a scrolling panel, with a list of sections that both shows and sets the
// reading position. The article goes first: it gets the layout, runs the scroll area and settles
// whether a clicked section still counts. The list then uses the same layout and the current
// offset to mark a row. A click there sets the scroll and the chosen section, and raises
// howJustJumped for the next drawing of the article to deal with.
constexpr float kArticlePadding = 36;  // above and below the text, together
constexpr float kRowPitch = 33;

// Keeps a clicked section marked until the reader scrolls away. If the jump ended at 400, an
// offset of 400.4 keeps the mark and 401 clears it.
void followJump(DocsState& state, float offset) {
    if (state.howJustJumped) {
        state.howJumpOffset = offset;  // only now is it known how far the article could scroll
        state.howJustJumped = false;
    } else if (std::abs(offset - state.howJumpOffset) > 0.5f) {
        state.howSection = -1;
    }
}

const DocLayout& drawArticle(Ui& ui, DocsState& state, Rectangle panel) {
    ui.panel(panel, 12, colour::kCard, fade(colour::kBorder, 0.8f));
    // Leaves 30 on each side and caps the line length: a panel of 700 gives 640, one of 800 gives
    // 720.
    const float width = std::floor(std::min(720.0f, panel.width - 60));
    const DocLayout& layout = howLayout(ui, state, width);

    const Rectangle view = inset(panel, 2);
    const float offset = ui.beginScroll(kHowScrollArea, view);
    followJump(state, offset);
    const Vector2 origin{panel.x + 30, panel.y + 26 - offset};
    if (state.howDoc.sections.empty()) {
        ui.textWrapped("The text is built into ZRVZizazuvirudoz.exe; this build has no copy of it.", origin.x, origin.y,
                       width, 14.5f, colour::kTextSecondary);
    }
    // Skips items out of sight. The view starts at offset - 24 in the layout's coordinates, as the
    // text begins 26 down and the view 2; the band reaches 22 further up and 18 further down.
    const float bandTop = offset - 46;
    const float bandBottom = bandTop + view.height + 40;
    for (const DocItem& item : layout.items) {
        if (item.bottom() >= bandTop && item.top() <= bandBottom) paintDocItem(ui, item, origin);
    }
    ui.endScroll(kHowScrollArea, layout.height + kArticlePadding);
    return layout;
}

// At the very end the last section counts as the one being read, even when it is too short to reach the top.
int markedSection(const DocsState& state, const DocLayout& layout, float offset, float viewHeight) {
    const auto& tops = layout.sectionTops;
    const int count = static_cast<int>(tops.size());
    // A clicked section wins over the scroll position, since a short one near the end may never
    // reach the top. The check against count keeps a stale index out.
    if (state.howSection >= 0 && state.howSection < count) return state.howSection;
    const float scrollRange = layout.height + kArticlePadding - viewHeight;
    if (scrollRange > 0 && offset >= scrollRange - 1) return count - 1;
    // The last section that starts at or above offset + 40. With tops 0, 300 and 700 and an offset
    // of 270, the first top beyond 310 is number 2, so section 1 is marked.
    return std::max(0, static_cast<int>(std::ranges::upper_bound(tops, offset + 40) - tops.begin()) - 1);
}

void drawSectionName(Ui& ui, const DocSection& section, Rectangle row, bool marked) {
    float x = row.x + 12;
    if (!section.number.empty()) {
        ui.text(section.number, x, row.y + 8.0525f, 11.5f, marked ? colour::kAccent : colour::kTextDim,
                FontStyle::Mono);
        x += 22;
    }
    ui.textFitted(section.plainTitle, x, row.y + 5.855f, rightOf(row) - 10 - x, 13,
                  marked ? colour::kText : colour::kTextSecondary, marked ? FontStyle::Semibold : FontStyle::Regular);
}

void drawSideList(Ui& ui, DocsState& state, const DocLayout& layout, Rectangle area) {
    // Has to come before the area is shortened below: the height is still the article panel's, and
    // the 4 is that panel's inset of 2 at top and bottom.
    const int marked = markedSection(state, layout, ui.scrollOffset(kHowScrollArea), area.height - 4);
    const auto& sections = state.howDoc.sections;
    area.height = std::min(static_cast<float>(sections.size()) * kRowPitch + 64, area.height);
    ui.card(area, "On this page");

    Rectangle row = within(area, {10, 50, area.width - 20, 29});
    // Sections whose rows would pass the card's bottom are not listed.
    for (int index = 0; index < std::ssize(sections) && bottomOf(row) <= bottomOf(area); ++index, row.y += kRowPitch) {
        if (ui.selectable(format("how-sec-%d", index), row, index == marked)) {
            ui.setScroll(kHowScrollArea, layout.sectionTops[index]);
            state.howSection = index;
            state.howJustJumped = true;
        }
        drawSectionName(ui, sections[index], row, index == marked);
    }
}

}  // namespace

// The layout stays in the state's cache, so the reference outlives this call. The scale is passed
// along with the width, and the measuring is the painter's own.
const DocLayout& howLayout(Ui& ui, DocsState& state, float width) {
    return state.layoutCache.get(state.howDoc, width, ui.scale, [&ui](std::string_view text, float size, DocFont font) {
        return measureDocText(ui, text, size, font);
    });
}

void drawHowPage(Ui& ui, DocsState& state) {
    const Rectangle area = docsPageArea(ui);
    ui.text(state.howDoc.title.empty() ? "How it works" : state.howDoc.title, kPageLeft, 28, 28, colour::kText,
            FontStyle::Bold);
    ui.textFitted(
        "ZRV Vedezorivavar in plain words: what was translated, what was rebuilt, and what still comes from your disc.",
        kPageLeft, 66, area.width - 170, 14.5f, colour::kTextSecondary);
    // The view has changed, so the article is not drawn any more; About appears with the next
    // frame.
    if (cornerButton(ui, "how-back", "←  Back to About")) {
        state.aboutView = AboutView::About;
        return;
    }
    // 27% of the width, at most 270: 243 of 900, 270 of 1000.
    const float sideWidth = std::min(std::floor(0.27f * area.width), 270.0f);
    const auto [panel, side] = splitColumns(area, area.width - sideWidth - 16);
    // The article is an argument, so it is drawn before the list that needs its layout.
    drawSideList(ui, state, drawArticle(ui, state, panel), side);
}

}  // namespace zrvstock
