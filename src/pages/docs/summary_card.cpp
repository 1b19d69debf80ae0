// The About page's card on the recompilation: three counts as a sum on the left, the facts on the right.
#include <algorithm>
#include <array>
#include <cmath>

#include "pages/docs/docs_pages.h"

namespace zrvstock {

using namespace ui;

namespace {

// The count is a pointer to a member, so this table can be a constant and each number is read from
// whichever summary is being drawn.
struct CountBox {
    std::string RecompSummary::*count;
    const char* label;
    const char* signAfter;
};

// The boxes read as a sum from left to right: total = recompiled + other. The first entry is drawn
// as the total, and drawRecompSummary divides its left side by three, so a change in the number of
// entries has to be made there too.
constexpr std::array kCountBoxes{
    CountBox{&RecompSummary::totalFunctions, "functions in ZRV's main program", "="},
    CountBox{&RecompSummary::recompiledFunctions, "statically recompiled (translated ahead of time)", "+"},
    CountBox{&RecompSummary::otherFunctions, "Sony system routines, replaced by native code", ""},
};

constexpr Color kEdge = mix(colour::kCard, colour::kAccent, 0.5f);
constexpr float kLabelSize = 11.5f;
constexpr float kLabelSpacing = 1.3f;
constexpr float kFactSize = 12.5f;
constexpr float kFactSpacing = 1.4f;
constexpr float kFactIndent = 28;
constexpr float kFactGap = 7;

// One height for all boxes, set by the label that wraps to the most lines. The text width, size
// and spacing have to match those in drawCounts. The 49.26 is the label's top at 40.26 plus 9
// below it.
float countBoxHeight(Ui& ui, float width) {
    float tallest = 0;
    for (const CountBox& box : kCountBoxes) {
        tallest =
            std::max(tallest, ui.wrappedHeight(box.label, width - 20, kLabelSize, FontStyle::Regular, kLabelSpacing));
    }
    return std::floor(tallest + 49.26f);
}

void drawCounts(Ui& ui, const RecompSummary& summary, Rectangle box) {
    for (const CountBox& entry : kCountBoxes) {
        // Compares addresses, so the loop variable has to stay a reference; a copy would not match
        // the first entry.
        const bool isTotal = &entry == &kCountBoxes.front();
        ui.panel(box, 9, fade(colour::kCard, 0.9f), isTotal ? kEdge : fade(colour::kBorder, 0.9f));
        ui.text(summary.*entry.count, box.x + 10, box.y + 9, 22,
                isTotal ? docColour(DocColour::CodeBlue) : colour::kText, FontStyle::Bold);
        ui.textWrapped(entry.label, box.x + 10, box.y + 40.26f, box.width - 20, kLabelSize, colour::kTextSecondary,
                       FontStyle::Regular, kLabelSpacing);
        // The sign is centred in the gap of 24 between two boxes, hence 12 past the edge.
        ui.text(entry.signAfter, rightOf(box) + 12, centredTextTop(box, 20), 20, colour::kTextSecondary,
                FontStyle::Semibold, Align::Centre);
        box.x += box.width + 24;
    }
}

// Returns its height.
float drawFact(Ui& ui, const RecompFact& fact, float x, float y, float width) {
    // A confirmed fact gets a tick and full text colour; the other kinds get a dot and slightly
    // paler text.
    const bool confirmed = fact.kind == RecompFact::Kind::Confirmed;
    if (confirmed) {
        ui.circle(x + 9, y + 9, 9, mix(colour::kCard, colour::kOk, 0.22f));
        ui.icon(Icon::Check, {x + 2, y + 2, 14, 14}, colour::kOk);
    } else {
        const Color tone = fact.kind == RecompFact::Kind::Caveat ? colour::kWarning : colour::kAccent;
        ui.circle(x + 9, y + 9, 9, mix(colour::kCard, tone, 0.2f));
        ui.circle(x + 9, y + 9, 2.6f, tone);
    }
    const Color ink = confirmed ? colour::kText : mix(colour::kText, colour::kTextSecondary, 0.3f);
    return ui.textWrapped(fact.sentence, x + kFactIndent, y, width - kFactIndent, kFactSize, ink, FontStyle::Regular,
                          kFactSpacing);
}

}  // namespace

float drawRecompSummary(Ui& ui, const RecompSummary& summary, Rectangle area) {
    // 45% of the width inside the margins, held between 360 and 540. A card 1000 wide gives 960 *
    // 0.45 = 432, and boxes of (432 - 48) / 3 = 128, where 48 is the two gaps between them.
    const float leftWidth = std::floor(std::clamp((area.width - 40) * 0.45f, 360.0f, 540.0f));
    const float boxWidth = std::floor((leftWidth - 48) / 3);
    const float boxHeight = countBoxHeight(ui, boxWidth);
    const float factsX = area.x + leftWidth + 50;
    const float factsWidth = rightOf(area) - 20 - factsX;
    // The facts are measured before anything is painted, because the background needs the card's
    // final height. Width, size and spacing have to be the same as in drawFact, or the text would
    // run past the card.
    float factsHeight = 18;
    for (const RecompFact& fact : summary.facts) {
        factsHeight += kFactGap + ui.wrappedHeight(fact.sentence, factsWidth - kFactIndent, kFactSize,
                                                   FontStyle::Regular, kFactSpacing);
    }

    // The taller side decides. The boxes begin 83 below the top, so with few or no facts the left
    // side sets the height.
    const Rectangle card{area.x, area.y, area.width, std::floor(std::max(factsHeight, boxHeight + 84) + 14)};
    ui.fillRounded(card, 12, mix(colour::kCard, colour::kAccent, 0.1f));
    ui.strokeRounded(card, 12, 1.2f, kEdge);
    ui.fillRounded(within(card, {0, 14, 4, card.height - 28}), 2, colour::kAccent);

    ui.text(summary.sectionTitle, card.x + 20, card.y + 15, 13.5f, docColour(DocColour::CodeBlue), FontStyle::Semibold);
    paintDocItem(ui, {.kind = DocItemKind::TickBadge, .x = 35, .y = 55, .radius = 15, .colour = DocColour::Ok},
                 {card.x, card.y});
    ui.text(summary.lead, card.x + 62, card.y + 41.035f, 21, colour::kText, FontStyle::Bold);
    drawCounts(ui, summary, within(card, {20, 83, boxWidth, boxHeight}));

    // The divider stands in the middle of the 30 between the boxes and the facts.
    ui.fillRect({factsX - 15, card.y + 18, 1, card.height - 36}, fade(kEdge, 0.6f));
    float y = card.y + 17;
    for (const RecompFact& fact : summary.facts) y += drawFact(ui, fact, factsX, y, factsWidth) + kFactGap;
    return card.height;
}

}  // namespace zrvstock
