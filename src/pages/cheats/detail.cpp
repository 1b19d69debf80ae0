// The selected code: its head, its sections and what can be done with it.
#include <array>
#include <cmath>

#include "pages/cheats/cheat_sections.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the card for one code: the head at the top, a row of actions along the bottom and the body
// in the room between. The head and the actions have fixed places, so the body has to fit the rest
// or scroll. The width of the row decides the size of the action buttons and whether they have
// icons. A pressed action comes back as a DetailClick, and carrying it out is left to the caller.
constexpr float kPadding = 24;
constexpr float kButtonGap = 10;

struct Action {
    std::string_view id;
    std::string_view label;
    Icon icon;
    DetailClick click;
    ButtonKind kind = ButtonKind::Secondary;
};

// The order here is the order on screen. Only the first names a kind, so the others take the
// Secondary default.
constexpr std::array kActions{
    Action{"cheat-big", "Show big", Icon::Eye, DetailClick::ShowBig, ButtonKind::Primary},
    Action{"cheat-practise", "Practise with my pad", Icon::Gamepad, DetailClick::Practise},
    Action{"cheat-save", "Save card", Icon::Download, DetailClick::SaveCard},
    Action{"cheat-print", "Print or PDF...", Icon::Printer, DetailClick::PrintOrPdf},
};

struct ActionLook {
    float textSize = 0;
    bool icons = false;

    // Used both to choose a look and to place the buttons, so the two cannot disagree. A label 60
    // wide at size 14 with an icon gives 60 + 25.5 + 40, rounded down to 125.
    float widthOf(Ui& ui, const Action& action) const {
        return std::floor(ui.measureText(action.label, textSize, FontStyle::Semibold) +
                          (icons ? 1.25f * textSize + 8 : 0) + 40);
    }
};

ActionLook actionLookFor(Ui& ui, float room) {
    for (const ActionLook look : {ActionLook{14, true}, ActionLook{13, true}}) {
        float width = 0;
        // A gap is counted after the last button too, so the row must have 10 units to spare
        // before a look is accepted.
        for (const Action& action : kActions) width += look.widthOf(ui, action) + kButtonGap;
        if (width <= room) return look;
    }
    // The last resort is not measured: it drops the icons and keeps the smaller text.
    return {13, false};
}

DetailClick drawActions(Ui& ui, Rectangle row, bool canPractise) {
    const ActionLook look = actionLookFor(ui, row.width);
    DetailClick click = DetailClick::None;
    for (float x = row.x; const Action& action : kActions) {
        const Rectangle button{x, row.y, look.widthOf(ui, action), row.height};
        const bool enabled = canPractise || action.click != DetailClick::Practise;
        // The loop goes on after a press, because stopping here would leave the later buttons
        // undrawn in that pass.
        if (ui.buttonEx(action.id, button, look.icons ? action.icon : Icon::None, action.label, action.kind, enabled,
                        look.textSize)) {
            click = action.click;
        }
        x = rightOf(button) + kButtonGap;
    }
    return click;
}

void drawHead(Ui& ui, const zrvcheats::Code& code, const zrvcheats::Situation& situation, Rectangle content) {
    const zrvcheats::CodeStatus status = situation.statusOf(code);
    const float badgeWidth = ui.badgeWidth(statusLabel(status));
    const float x = content.x + 54;
    const float width = rightOf(content) - x;
    drawCodeIcon(ui, code.id, {content.x, content.y + 20}, 40, colour::kCard);
    // The badge is measured first and the title gets what remains, less 16, so a long title gives
    // way to the status. The summary lies below the badge and has the full width.
    ui.textFitted(headline(code), x, content.y + 16, width - badgeWidth - 16, 24, colour::kText, FontStyle::Bold);
    ui.textFitted(summaryLine(code, situation.switches), x, content.y + 51, width, 13, colour::kTextSecondary);
    drawStatusBadge(ui, status, {rightOf(content) - badgeWidth, content.y + 22}, 12, colour::kCard);
}

}  // namespace

DetailClick drawCheatDetail(const CheatsView& view, const zrvcheats::Code& code, Rectangle area, bool canPractise) {
    view.ui.card(area);
    const Rectangle content = inset(area, kPadding, 0);
    drawHead(view.ui, code, view.situation, content);

    const Rectangle actions{content.x, bottomOf(area) - 56, content.width, 38};
    const float top = area.y + 80;
    // In an area 600 high the actions start at 544 and the body runs from 80 to 532, which leaves
    // it 452.
    drawCheatDetailBody(view, code, {content.x, top, content.width, actions.y - 12 - top});
    return drawActions(view.ui, actions, canPractise);
}

}  // namespace zrvstock
