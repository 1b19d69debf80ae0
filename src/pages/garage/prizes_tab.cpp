// "ZR Mode prizes": the groups of the prize table, and what each row of the chosen one gives for what.
#include <algorithm>
#include <utility>

#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using namespace ui;

// Two lines of name at 17 and two of detail at 15 come to 34 + 30 = 64, so the text that drawPrize
// stacks just fits one place.
constexpr float kPrizeHeight = 64;
constexpr float kRowPadding = 12;
constexpr float kRowGap = 8;
constexpr float kMarkWidth = 32;

// Turns to the last group that has the row. True when there is one.
bool followJumpKey(PrizesState& prizes) {
    // The key is taken out whether or not a row has it, so a jump is followed in one frame only.
    // Left in place, it would pull the user back to this row in every later frame.
    const std::string key = std::exchange(prizes.jumpKey, {});
    bool found = false;
    for (int index = 0; const PrizeGroup& group : prizes.table) {
        // The search goes on after a match: with the row in groups 1 and 3, the index ends at 3.
        // Without a match, the chosen group and linkedKey stay as they were.
        if (std::ranges::count(group.rows, key, &PrizeRow::key) > 0) {
            prizes.group = index;
            prizes.linkedKey = key;
            found = true;
        }
        ++index;
    }
    return found;
}

// True only for a press on a group that is not the chosen one, so pressing the chosen one again
// keeps its scroll position and its linked row.
bool drawGroupRow(Ui& ui, const PrizeGroup& group, bool selected, bool marked, Rectangle row) {
    const bool pressed = ui.selectable("prize-group-" + group.key, row, selected);
    const std::size_t count = group.rows.size();
    const auto done = static_cast<std::size_t>(std::ranges::count(group.rows, PrizeState::Done, &PrizeRow::state));
    // An empty group has 0 of 0 done, which would pass for complete without the first test.
    const Color tone = count > 0 && done == count ? colour::kOk : colour::kAccent;
    const Rectangle body = inset(row, 12, 0);
    const float y = centredTextTop(row, 13.5f) - (marked ? 3 : 0);
    // The count is drawn first because its width decides what is left for the title: a body of 200
    // and a count of 40 leave 150.
    const float countWidth = ui.text(marked ? format("%zu / %zu", done, count) : std::to_string(count), rightOf(body),
                                     y + 1, 13, done > 0 ? tone : colour::kTextDim, FontStyle::Regular, Align::Right);
    ui.textFitted(group.title, body.x, y, body.width - countWidth - 10, 13.5f, colour::kText,
                  selected ? FontStyle::Semibold : FontStyle::Regular);
    if (marked) {
        const float share = count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0;
        ui.progressBar({body.x, y + 22, body.width, 3}, share, tone);
    }
    return pressed && !selected;
}

void drawGroups(Ui& ui, PrizesState& prizes, bool marked, Rectangle card) {
    ui.card(card);
    Rectangle row = inset(card, 8);
    row.height /= static_cast<float>(prizes.table.size());
    for (int index = 0; const PrizeGroup& group : prizes.table) {
        if (drawGroupRow(ui, group, index == prizes.group, marked, inset(row, 0, 1))) {
            prizes.group = index;
            // Picking a group by hand ends the link. The scroll area has one id for all groups, so
            // it also goes back to the top; otherwise the new group would open at the old one's
            // offset.
            prizes.linkedKey.clear();
            ui.setScroll("prize-list", 0);
        }
        row.y += row.height;
        ++index;
    }
}

Color toneOf(PrizeState state) {
    if (state == PrizeState::Done) return colour::kOk;
    return state == PrizeState::Partly ? colour::kWarning : colour::kTextSecondary;
}

void drawMark(Ui& ui, PrizeState state, Rectangle rect) {
    const auto [x, y] = centreOf(rect);
    if (state == PrizeState::Unmarked) return ui.icon(Icon::Trophy, inset(rect, 1), colour::kTextDim);
    if (state == PrizeState::Done) {
        ui.circle(x, y, 10, colour::kOk);
        return ui.icon(Icon::Check, inset(rect, 3), colour::kOnAccent);
    }
    ui.ring(x, y, 8.2f, 10, state == PrizeState::Partly ? colour::kWarning : colour::kTextDim);
    if (state == PrizeState::Partly) ui.circle(x, y, 4.5f, colour::kWarning);
}

void drawPrize(Ui& ui, CarPictures& pictures, const Prize& prize, Rectangle rect) {
    const auto [stage, words] = splitColumns(inset(rect, 0, 2), 112, 12);
    if (prize.type == "car") {
        drawCarStage(ui, pictures, {prize.label, std::max(prize.colourIndex, 0)}, std::nullopt, stage);
    } else {
        ui.fillRounded(stage, 10, colour::kHover);
        ui.icon(prize.type == "course" ? Icon::SteeringWheel : Icon::Trophy, centredIn(stage, 28, 28),
                colour::kTextSecondary);
    }
    const std::vector<std::string> name = wrappedInto(ui, 2, prize.name, words.width, 13.5f, FontStyle::Semibold);
    const std::vector<std::string> detail =
        prize.detail.empty() ? std::vector<std::string>{} : wrappedInto(ui, 2, prize.detail, words.width, 12.5f);
    // Name and detail are centred as one block: two name lines and one detail line make 49, so the
    // first starts 24.5 above the middle.
    float y = centreOf(words).y - static_cast<float>(17 * name.size() + 15 * detail.size()) / 2;
    for (const std::string& line : name) {
        ui.text(line, words.x, std::exchange(y, y + 17), 13.5f, colour::kText, FontStyle::Semibold);
    }
    for (const std::string& line : detail)
        ui.text(line, words.x, std::exchange(y, y + 15), 12.5f, colour::kTextSecondary);
}

// What wins the row, and what it gives.
std::pair<Rectangle, Rectangle> splitRow(Rectangle row) {
    // The words get 45 % of the body as it is before the mark's room comes off. A row 728 wide has
    // a body of 700: 32 go to the mark, 315 to the words and what remains to the prizes' side.
    const Rectangle body = inset(row, kRowPadding + 2, kRowPadding);
    return splitColumns({body.x + kMarkWidth, body.y, body.width - kMarkWidth, body.height}, body.width * 0.45f);
}

// Has to add up the same steps that drawPrizeRow takes, and wraps at the width that splitRow gives
// there, or the text would outgrow its panel. With a detail, a status and 32 of wrapped text the
// words need 22 + 18 + 20 + 32 = 92; two prizes need 128, so the row is 128 + 24 = 152 high.
float rowHeight(Ui& ui, const PrizeRow& row, float width) {
    const float words = 22 + (row.detail.empty() ? 0 : 18) + (row.status.empty() ? 0 : 20) +
                        ui.wrappedHeight(row.howToWin, splitRow({0, 0, width, 0}).first.width, 13);
    // One place is kept even without prizes, which leaves room for the line that says so.
    const float prizes = kPrizeHeight * static_cast<float>(std::max<std::size_t>(row.prizes.size(), 1));
    return std::max(words, prizes) + 2 * kRowPadding;
}

void drawPrizeRow(Ui& ui, CarPictures& pictures, const PrizeRow& row, bool linked, Rectangle rect) {
    ui.nameArea("prize-row-" + row.key, rect).describe(row.status, linked);
    ui.panel(rect, 10, mix(colour::kCard, colour::kControl, 0.7f), linked ? colour::kAccent : colour::kNone);
    const auto [words, prizes] = splitRow(rect);
    drawMark(ui, row.state, {words.x - kMarkWidth, words.y - 1, 20, 20});
    ui.textFitted(row.title, words.x, words.y, words.width, 14.5f, colour::kText, FontStyle::Semibold);
    float y = words.y + 22;
    if (!row.detail.empty()) ui.textFitted(row.detail, words.x, std::exchange(y, y + 18), words.width, 13);
    y += ui.textWrapped(row.howToWin, words.x, y, words.width, 13, colour::kTextSecondary);
    ui.text(row.status, words.x, y + 4, 13, toneOf(row.state), FontStyle::Semibold);

    if (row.prizes.empty()) {
        ui.text("No prize car", prizes.x, centredTextTop(prizes, 13), 13, colour::kTextDim);
    }
    const float height = kPrizeHeight * static_cast<float>(row.prizes.size());
    // The prizes are centred as a block beside the words: two take 128, so the first begins 64
    // above the middle.
    Rectangle place{prizes.x, centreOf(prizes).y - height / 2, prizes.width, kPrizeHeight};
    for (const Prize& prize : row.prizes) {
        drawPrize(ui, pictures, prize, place);
        place.y += kPrizeHeight;
    }
}

void drawRows(Ui& ui, GarageFrame& frame, const PrizeGroup& group, bool jumped, Rectangle list) {
    // Where the content starts on the screen; scrolling down moves it above the list's own top.
    const float top = list.y - ui.beginScroll("prize-list", list);
    Rectangle rect{list.x + 1, top + 1, list.width - kGarageBarRoom - 2, 0};
    for (const PrizeRow& row : group.rows) {
        const bool linked = row.key == frame.state.prizes.linkedKey;
        rect.height = rowHeight(ui, row, rect.width);
        // Puts the middle of the row at the middle of the list: a row whose middle is 650 into the
        // content, in a list 400 high, asks for 450. The rows of this frame still use the offset
        // read above.
        if (linked && jumped) ui.setScroll("prize-list", centreOf(rect).y - top - list.height / 2);
        // Rows out of view are measured all the same, since their heights place the rows below
        // them and make up the content's height.
        if (ui.inView(rect)) drawPrizeRow(ui, frame.pictures, row, linked, rect);
        rect.y += rect.height + kRowGap;
    }
    if (group.rows.empty()) ui.text("Your disc lists nothing here.", list.x + 4, list.y + 4, 13.5f, colour::kTextDim);
    ui.endScroll("prize-list", rect.y - kRowGap + 1 - top);
}

}  // namespace

void drawPrizesTab(Ui& ui, GarageFrame& frame, Rectangle area) {
    PrizesState& prizes = frame.state.prizes;
    // The jump is followed before anything is drawn, so both cards already show the group it leads
    // to.
    const bool jumped = !prizes.jumpKey.empty() && followJumpKey(prizes);
    prizes.group = std::clamp(prizes.group, 0, static_cast<int>(prizes.table.size()) - 1);
    const auto [groups, card] = splitListAndDetail(area);
    drawGroups(ui, prizes, frame.garage.ok, groups);

    // Looked up only after drawGroups, which may have changed the index, so a press shows its
    // group in the same frame.
    const PrizeGroup& group = prizes.table[static_cast<std::size_t>(prizes.group)];
    ui.card(
        card, group.title,
        frame.garage.ok ? format("Progress of %s's save", frame.garage.playerName) : "No save read: no progress shown");
    float y = card.y + kGarageTitleHeight - 6;
    if (!group.description.empty()) {
        y += ui.textWrapped(group.description, card.x + kGaragePadding, y, card.width - 2 * kGaragePadding, 13,
                            colour::kTextSecondary);
    }
    drawRows(ui, frame, group, jumped, {card.x + 16, y + 10, card.width - 20, bottomOf(card) - y - 22});
}

}  // namespace zrvstock
