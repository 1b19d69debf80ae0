// The AI drivers tab's right card: the roster and its editor.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "pages/racelab/race_lab_sections.h"
#include "platform/clock.h"
#include "ui/keyboard.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kRowPitch = 54;
constexpr float kEditedRowPitch = 92;

enum class RenameAction { None, Commit, Cancel, Remove };

void drawAvatar(Ui& ui, std::string_view name, Rectangle row) {
    ui.circle(row.x + 24, row.y + 24, 16, colour::kAccentDark);
    ui.text(driverInitials(name), row.x + 24, row.y + 15, 13, colour::kText, FontStyle::Semibold, Align::Centre);
}

// True when Rename is pressed.
bool drawDriver(Ui& ui, const RaceLabDriver& driver, int index, bool enabled, Rectangle row) {
    ui.textFitted(shownDriverName(driver), row.x + 50, row.y + 7, row.width - 120, 14.5f, colour::kText,
                  FontStyle::Semibold);
    ui.textFitted(driver.style.empty() ? "-" : driver.style, row.x + 50, row.y + 28, row.width - 60, 12,
                  colour::kTextDim);
    return ui.button(format("rl-rename-%d", index), {rightOf(row) - 76, row.y + 8, 68, 26}, "Rename", ButtonKind::Link,
                     enabled, 12.5f);
}

RenameAction drawEditor(Ui& ui, const RaceLabRoster& roster, bool testMode, Rectangle row) {
    drawTextField(ui, "rl-name", within(row, {50, 6, row.width - 60, 34}), roster.renameText,
                  testMode || caretShownAt(clockSeconds()));
    const int index = roster.renameIndex;
    const bool done =
        ui.button(format("rl-done-%d", index), within(row, {50, 46, 90, 30}), "Done", ButtonKind::Primary, true, 13);
    const bool cancel = ui.button(format("rl-cancel-%d", index), within(row, {148, 46, 90, 30}), "Cancel",
                                  ButtonKind::Secondary, true, 13);
    const bool remove = ui.button(format("rl-remove-%d", index), within(row, {row.width - 104, 46, 96, 30}), "Remove",
                                  ButtonKind::SoftDanger, true, 13);

    if (remove) return RenameAction::Remove;
    if (done || (!testMode && ui.keyPressed(KEY_ENTER))) return RenameAction::Commit;
    if (cancel || (!testMode && ui.keyPressed(KEY_ESCAPE))) return RenameAction::Cancel;
    return RenameAction::None;
}

// True when the roster has changed.
bool apply(RenameAction action, RaceLabState& state) {
    if (action == RenameAction::Commit) return state.roster.commitRename(state.aiCars.picks);
    if (action == RenameAction::Cancel) state.roster.endRename();
    if (action == RenameAction::Remove) state.roster.removeRenamedDriver();
    return action == RenameAction::Remove;
}

// Every row is kRowPitch high but the one being edited, so a long roster draws only the rows in view.
struct RowLayout {
    int count = 0;
    int edited = -1;

    float extra() const { return edited >= 0 ? kEditedRowPitch - kRowPitch : 0; }
    float top(int index) const { return static_cast<float>(index) * kRowPitch + (index > edited ? extra() : 0); }
    float pitch(int index) const { return index == edited ? kEditedRowPitch : kRowPitch; }
    float contentHeight() const { return static_cast<float>(count) * kRowPitch + (count > edited ? extra() : 0); }

    // The row at a height of the content, between 0 and `count`.
    int rowAt(float y) const {
        if (edited >= 0 && y >= top(edited)) y = std::max(y - extra(), top(edited));
        return std::clamp(static_cast<int>(std::floor(y / kRowPitch)), 0, count);
    }
};

// True when the roster has changed, which it does only after every row is drawn.
bool drawRows(Ui& ui, RaceLabState& state, const RaceLabContext& context, Rectangle view) {
    RaceLabRoster& roster = state.roster;
    const RowLayout layout{static_cast<int>(roster.drivers.size()), roster.renameIndex};
    RenameAction action = RenameAction::None;
    int toRename = -1;
    const float offset = ui.beginScroll("rl-roster", view);
    const auto drawRow = [&](int index) {
        const bool edited = index == roster.renameIndex;
        const Rectangle row{view.x + 4, view.y - offset + layout.top(index), view.width - 8, layout.pitch(index) - 6};
        ui.fillRounded(row, 8, edited ? fade(colour::kAccent, 0.12f) : colour::kControl);
        drawAvatar(ui, roster.drivers[index].name, row);
        if (edited) {
            action = drawEditor(ui, roster, context.testMode, row);
        } else if (drawDriver(ui, roster.drivers[index], index, !context.gameBusy, row)) {
            toRename = index;
        }
    };
    const int first = layout.rowAt(offset);
    const int end = std::min(layout.rowAt(offset + view.height) + 1, layout.count);
    for (int index = first; index < end; ++index) drawRow(index);
    // Scrolled out of view, the row being edited still takes Enter and Escape.
    if (roster.renaming() && (roster.renameIndex < first || roster.renameIndex >= end)) drawRow(roster.renameIndex);
    ui.endScroll("rl-roster", layout.contentHeight());

    const bool changed = apply(action, state);
    if (toRename >= 0) roster.beginRename(toRename);
    return changed;
}

struct FooterPresses {
    bool add = false;
    bool defaults = false;
};

// The note stands beside the buttons, or under them in a narrow card.
FooterPresses drawFooter(Ui& ui, const RaceLabRoster& roster, bool enabled, Rectangle card) {
    constexpr std::string_view kShared = "Shared with the Race Lab page (racelab-data).";
    const bool beside = 316 + ui.measureText(kShared, 12) <= card.width - 12;
    const float y = bottomOf(card) - (beside ? 50 : 57);
    const std::string_view unshared = roster.unsaved() ? "Not saved yet." : "The Race Lab's eight drivers.";
    ui.text(roster.driversFromFile ? kShared : unshared, card.x + (beside ? 316 : 18), y + (beside ? 9 : 37), 12,
            colour::kTextDim);
    return {.add = ui.button("rl-add", {card.x + 16, y, 130, 34}, "Add driver", ButtonKind::Secondary,
                             enabled && roster.drivers.size() < kMostAddedDrivers, 13),
            .defaults =
                ui.button("rl-defaults", {card.x + 154, y, 150, 34}, "Default drivers", ButtonKind::Link, enabled, 13)};
}

}  // namespace

bool drawRosterCard(Ui& ui, RaceLabState& state, const RaceLabContext& context, Rectangle card) {
    RaceLabRoster& roster = state.roster;
    ui.card(card, "Drivers");
    if (!roster.loaded()) {  // its file is still being read, and nothing may change them yet
        ui.text("Reading drivers.json...", card.x + 18, card.y + 48, 13, colour::kTextSecondary);
        return false;
    }
    if (roster.renaming() && !context.testMode) editText(ui, roster.renameText, kDriverNameFullAt);

    // The buttons come first so that the list, when it is scrolled to its end, already holds an added driver.
    const FooterPresses pressed = drawFooter(ui, roster, !context.gameBusy, card);
    if (pressed.add) roster.addDriver(std::time(nullptr));
    if (pressed.defaults) roster.restoreDefaults();
    const bool edited = drawRows(ui, state, context, within(card, {8, 44, card.width - 16, card.height - 104}));
    if (pressed.add) ui.setScroll("rl-roster", kScrollToEnd);

    return pressed.add || pressed.defaults || edited;
}

}  // namespace zrvstock
