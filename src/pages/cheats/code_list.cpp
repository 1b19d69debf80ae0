// The six codes, each with its status and its tick for the in-game card.
#include <algorithm>
#include <cmath>

#include "cheats/code_texts.h"
#include "pages/cheats/cheat_sections.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the codes as a column of cards whose height follows the room given. The selected index is
// shared with the page by reference: a press on a card changes it and sends the detail's scroll
// back to the top. A card and its tick are overlapping targets, so each card works out which of
// the two was meant before it reports a press.
constexpr float kGap = 8;

// True when it is pressed anywhere but on its tick and the room left around it.
bool codeCard(const CheatsView& view, const zrvcheats::Code& code, Rectangle card, bool selected) {
    Ui& ui = view.ui;
    const Color fill = selected ? mix(colour::kBackground, colour::kAccent, 0.14f) : colour::kCard;
    ui.panel(card, 10, fill, selected ? mix(colour::kBackground, colour::kAccent, 0.7f) : fade(colour::kBorder, 0.8f));

    const float middle = centreOf(card).y;
    const float iconSize = std::min(card.height - 20, 44.0f);
    drawCodeIcon(ui, code.id, {card.x + 14, middle - iconSize / 2}, iconSize, fill);

    const float x = card.x + 28 + iconSize;
    // Centres the 59 units of text and badge, a little low: a card 76 high starts its text 13
    // down, and one 58 high starts it 4 down.
    const float y = card.y + std::floor((card.height - 59) / 2 + 4.5f);
    const float textWidth = rightOf(card) - 46 - x;
    ui.textFitted(code.title, x, y, textWidth, 15, colour::kText, FontStyle::Semibold);
    ui.textFitted(zrvcheats::placeShortText(code), x, y + 21, textWidth, 12, colour::kTextSecondary);
    drawStatusBadge(ui, view.situation.statusOf(code), {x, bottomOf(card) - 26}, 10.5f, fill);

    const bool ticked =
        drawCardTick(ui, view.settings, format("cheat-tick-%s", code.id), code, {rightOf(card) - 34, middle - 10});
    // Reaches 4 units out from the tick's corner, so a near miss on the tick does not change the
    // selection.
    const Rectangle tickArea{rightOf(card) - 38, middle - 14, 30, 28};
    const bool pressed = ui.hitArea(format("cheat-code-%s", code.id), card);
    return pressed && !ticked && !ui.hovered(tickArea);
}

}  // namespace

void drawCodeList(const CheatsView& view, Rectangle area, int& selected) {
    Ui& ui = view.ui;
    ui.text("ZRV's button codes", area.x + 2, area.y, 13, colour::kTextDim, FontStyle::Semibold);
    ui.text("on card", rightOf(area) - 6, area.y + 1, 12, colour::kTextDim, FontStyle::Regular, Align::Right);

    // With six codes, an area 500 high gives 476 / 6 - 8, rounded down to 71. The 24 is the
    // heading row.
    const float height = std::floor(std::clamp((area.height - 24) / zrvcheats::kCodeCount - kGap, 58.0f, 76.0f));
    Rectangle card{area.x, area.y + 24, area.width, height};
    for (int index = 0; index < zrvcheats::kCodeCount; ++index, card.y += height + kGap) {
        // The loop header moves the card down, so skipping the rest here still places the next one
        // correctly.
        if (!codeCard(view, zrvcheats::codeAt(index), card, index == selected)) continue;
        selected = index;
        // This also happens when the card is already the selected one.
        ui.setScroll(kCheatBodyScroll, 0);
    }
}

}  // namespace zrvstock
