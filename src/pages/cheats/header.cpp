// The strip at the top of the Cheats page: the save's Day, and the two switches that concern every code.
#include <algorithm>
#include <cmath>

#include "pages/cheats/cheat_sections.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kSwitchTop = 16;
constexpr float kNoteTop = 44;
constexpr std::string_view kBackupWarning = "Back up your save first: a code's result is saved.";

// dayCount starts at 0 but the Day on show starts at 1, hence the + 1: a count of 182 reads "Day
// 183" and fills 183 / kFirstCodeDay of the bar.
void drawDay(Ui& ui, std::int64_t dayCount, Rectangle column) {
    const bool over = zrvcheats::waitIsOver(dayCount);
    // The drawn width of the number sets the indent, so the smaller words beside it start 10 units
    // after it however many digits it has.
    const float indent =
        ui.text(format("Day %lld", dayCount + 1), column.x, column.y + 32, 24, colour::kText, FontStyle::Bold) + 10;
    ui.textFitted(over ? "the codes work (Day 367 or later)" : "of the 367 the codes need", column.x + indent,
                  column.y + 42, column.width - indent, 13, over ? colour::kOk : colour::kTextSecondary);
    ui.progressBar(within(column, {0, 72, column.width, 6}),
                   static_cast<float>(dayCount + 1) / zrvcheats::kFirstCodeDay, over ? colour::kOk : colour::kWarning);
}

// The order of the tests matters. Until the save is read the other facts are not looked at, and a
// known day count wins over `unreadable`. "No ZRV save yet" is what remains when there is neither
// a count nor a read error.
void drawSaveColumn(Ui& ui, SaveFacts save, std::int64_t dayCount, Rectangle column) {
    ui.text(save.onCardFile ? "Your ZRV save (memory card slot 1, card file)" : "Your ZRV save (memory card slot 1)",
            column.x, column.y + 14, 12.5f, colour::kTextSecondary);
    if (!save.read) {
        readingLine(ui, column.x, column.y + 36, column.width, "Reading the save...", 14);
    } else if (dayCount != zrvcheats::kNoDayCount) {
        drawDay(ui, dayCount, column);
    } else if (save.unreadable) {
        ui.text("Day ?", column.x, column.y + 32, 24, colour::kText, FontStyle::Bold);
        ui.text("The save could not be read.", column.x, column.y + 64, 12.5f, colour::kWarning);
    } else {
        ui.text("No ZRV save yet", column.x, column.y + 32, 19, colour::kText, FontStyle::Bold);
        ui.text("A new game starts at Day 1.", column.x, column.y + 64, 12.5f, colour::kTextSecondary);
    }
}

// Each of these two returns the bottom of its note.
float dayNote(const Pen& pen, const zrvcheats::Situation& situation, Rectangle column) {
    // The top comes from the column alone, so the note measured with a lifted pen ends where the
    // drawn one does, provided both calls get the same column.
    const float top = column.y + kNoteTop;
    return top +
           pen.paragraph(daySwitchNote(situation), {column.x, top}, column.width, {.colour = colour::kTextSecondary});
}

float cardNote(const Pen& pen, const zrvcheats::Situation& situation, Rectangle column) {
    const float top = column.y + kNoteTop;
    // The tone plays no part in the height, so it can follow the situation without upsetting the
    // layout.
    const Color tone = cardShowsAll(situation) ? colour::kWarning : colour::kTextSecondary;
    return top + pen.paragraph(cardSwitchNote(situation), {column.x, top}, column.width, {.colour = tone});
}

void drawDaySwitch(const CheatsView& view, Rectangle column) {
    const CheatSwitch skip{"cheat-noday", &CheatSettings::noday, view.situation.features.cheatSwitches,
                           "Skip the 365-day wait"};
    const DrawnSwitch drawn = drawCheatSwitch(view, skip, {column.x, column.y + kSwitchTop});
    view.ui.badge(drawn.nextX, column.y + kSwitchTop - 1, "all 5 codes", colour::kControl, colour::kTextSecondary, 11);
    // The returned bottom is not needed here: drawCheatsHeader has already measured it to place
    // the warning below.
    dayNote(Pen{view.ui}, view.situation, column);
}

void drawCardSwitch(const CheatsView& view, Rectangle column) {
    const CheatSwitch card{"cheat-card", &CheatSettings::cardOn, view.situation.features.inGameCard,
                           "In-game cheat card"};
    const DrawnSwitch drawn = drawCheatSwitch(view, card, {column.x, column.y + kSwitchTop});
    // Cleared only in a frame in which the user moved the switch; merely drawing it must not touch
    // the setting.
    if (drawn.changed) view.settings->cheats.cardAuto = false;
    view.ui.keyCap(drawn.nextX, column.y + kSwitchTop - 2, view.settings->cheats.cardKey, 12);
    cardNote(Pen{view.ui}, view.situation, column);
}

// The negative insets make the link larger than its text, 4 units at the sides and 2 above and
// below. The same rectangle decides both the hover tint and the click.
bool backupLink(Ui& ui, Rectangle text) {
    const Rectangle link = inset(text, -4, -2);
    warningLine(Pen{ui}, kBackupWarning, {text.x, text.y}, text.width,
                mix(colour::kWarning, colour::kWhite, ui.hovered(link) ? 0.3f : 0));
    return ui.hitArea("cheat-backup", link);
}

}  // namespace

// Measures the notes before it draws, because the card lies under the text and must already know
// its height. At a width of 1000 the rules fall at 290 and 645, and the columns span 20 to 266,
// 312 to 623 and 667 to 980.
CheatsHeader drawCheatsHeader(const CheatsView& view, SaveFacts save, Vector2 at, float width) {
    Ui& ui = view.ui;
    const float firstRule = std::floor(0.29f * width);
    const float secondRule = std::floor(0.645f * width);
    const Rectangle saveColumn{at.x + 20, at.y, firstRule - 44, 0};
    const Rectangle dayColumn{at.x + firstRule + 22, at.y, secondRule - firstRule - 44, 0};
    const Rectangle cardColumn{at.x + secondRule + 22, at.y, width - secondRule - 42, 0};

    const Pen measure = Pen{ui}.lifted();
    // The warning starts 2 units below the wrapped day note, so it moves down when that note takes
    // another line.
    const Rectangle warning{dayColumn.x, dayNote(measure, view.situation, dayColumn) + 2, dayColumn.width,
                            warningLine(measure, kBackupWarning, {}, dayColumn.width)};
    const float bottom = std::max(cardNote(measure, view.situation, cardColumn), bottomOf(warning));
    // The save column has no say in the height: its lowest mark, the progress bar, ends 78 units
    // below the top, which the minimum of 92 covers.
    const float height = std::floor(std::max(bottom - at.y + 12, 92.0f));

    ui.card({at.x, at.y, width, height});
    for (const float rule : {firstRule, secondRule})
        ui.fillRect({at.x + rule, at.y + 16, 1, height - 32}, colour::kBorder);
    drawSaveColumn(ui, save, view.situation.dayCount, saveColumn);
    drawDaySwitch(view, dayColumn);
    drawCardSwitch(view, cardColumn);
    return {height, backupLink(ui, warning)};
}

}  // namespace zrvstock
