// The backups of both slots, newest first, each with its Restore button.
#include "app/app.h"
#include "cards/card_texts.h"
#include "cards/slot_commands.h"
#include "pages/saves/save_sections.h"
#include "platform/shell.h"
#include "save/change/change_target.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the Backups card and leads to a restore without doing one. In each frame drawBackupsCard
// picks what to show from app.cardScan and app.pendingChange: nothing, a search under way, a
// folder problem, an empty list or the scrolled rows. A Restore button goes to askToRestore, which
// either reports a mismatch in the status line or leaves the path and slot in app.savesPage and
// sets app.modal for the dialog that follows. Rows read their backup by index from
// app.cardScan.backups, so they appear in the order of that list.
constexpr float kRowHeight = 50;

void askToRestore(App& app, const BackupEntry& backup, int slot) {
    // An empty refusal means that the backup may go into this slot. Otherwise its text becomes the
    // status and the function ends before the page's path, slot and modal are touched.
    if (std::string refusal = backupMismatch(app.currentCardPlaces().slot(slot), backup.path); !refusal.empty()) {
        return app.setStatus(std::move(refusal), ThemeSlot::Warning);
    }
    app.savesPage.modalPath = backup.path;
    app.savesPage.modalSlot = slot;
    app.modal = Modal::RestoreCard;
}

// Returns the left edge of the buttons. A backup whose name tells no slot has one for each.
float drawRestoreButtons(App& app, const BackupEntry& backup, std::size_t index, Rectangle row) {
    // The button is 30 high and 10 below the row's top, which centres it in kRowHeight.
    const Rectangle last{rightOf(row) - 92, row.y + 10, 92, 30};
    if (backup.slot == 1 || backup.slot == 2) {
        // The index is part of the id, so the buttons of different rows do not share one.
        if (app.ui.button(format("restore-%zu", index), last, "Restore")) askToRestore(app, backup, backup.slot);
        return last.x;
    }
    // Shifting by 100 leaves a gap of 8 between two buttons of 92.
    const Rectangle first = moved(last, -100, 0);
    if (app.ui.button(format("restore-%zu-slot-1", index), first, "Into slot 1")) askToRestore(app, backup, 1);
    if (app.ui.button(format("restore-%zu-slot-2", index), last, "Into slot 2")) askToRestore(app, backup, 2);
    return first.x;
}

void drawBackupRow(App& app, std::size_t index, Rectangle row) {
    Ui& ui = app.ui;
    const BackupEntry& backup = app.cardScan.backups[index];
    ui.fillRect({row.x, row.y, row.width, 1}, fade(colour::kBorder, 0.7f));
    const float right = drawRestoreButtons(app, backup, index, row) - 16;
    ui.text(formatBytes(backup.size), right, row.y + 18, 13.5f, colour::kTextSecondary, FontStyle::Regular,
            Align::Right);

    // Keeps 64 free for the right-aligned size. With row.x at 0 and a row 600 wide, one button
    // starts at 508, the size ends at 492 and the texts get 428; with two buttons they get 328.
    const float width = right - 64 - row.x;
    // ui.text gives back the width it drew, so the kind of backup starts 12 after the date,
    // however long that is.
    const float dateWidth = ui.text(dateText(backup.time), row.x, row.y + 9, 14.5f, colour::kText, FontStyle::Semibold);
    ui.textFitted(backupKindText(backup), row.x + dateWidth + 12, row.y + 10, width - dateWidth - 12, 13.5f,
                  colour::kTextSecondary);
    ui.textFitted(pathToUtf8(backup.path.filename()), row.x, row.y + 28, width, 13, colour::kTextDim);
}

// The way out of a note that cannot be read leads through this list, so the note is told above it. Returns the room
// left below.
Rectangle withUnreadableNote(App& app, Rectangle area) {
    if (app.pendingChange.state != PendingState::Unreadable) return area;
    Flow flow{app.ui, area};
    flow.marked(Icon::WarningSign, colour::kWarning,
                pendingChangeObstacle(app.pendingChange, app.backupsFolder(), app.cardScan.backups), colour::kText);
    flow.gap(12);
    // The room used includes the gap. With 300 at the start and 240 left, the list begins 60 lower
    // and is 240 high, so its bottom edge stays where it was.
    const float used = area.height - flow.heightLeft();
    return {area.x, area.y + used, area.width, area.height - used};
}

}  // namespace

void drawBackupsCard(App& app, Rectangle card) {
    Ui& ui = app.ui;
    ui.card(card, "Backups");
    if (ui.buttonEx("backups-folder", {rightOf(card) - 132, card.y + 11, 120, 30}, Icon::Folder, "Open folder",
                    ButtonKind::Link)) {
        if (!app.testMode) makeAndOpenFolder(app.backupsFolder());
    }
    const Rectangle room{card.x + 20, card.y + 50, card.width - 40, card.height - 60};
    const Rectangle list = withUnreadableNote(app, room);
    // What is in a folder that cannot be read is not known.
    if (app.cardScan.backups.empty() && !app.pendingChange.folderProblem.empty()) return;
    // This has to come before the empty state below, or a search still under way would be shown as
    // "No backups yet".
    if (app.cardScan.backups.empty() && app.cardsLooking()) {
        return drawEmptyState(ui, card, Icon::Download, "Looking for backups...", "");
    }
    if (app.cardScan.backups.empty()) {
        // withUnreadableNote moves the top down only when it has drawn a note. In that case the
        // empty state gets the space beneath the note; without one it gets the whole card.
        const bool noted = list.y > room.y;
        const Rectangle empty = noted ? Rectangle{card.x, list.y, card.width, bottomOf(card) - list.y} : card;
        // A problem with the folder goes before "No backups yet", since advice to make a backup
        // would not help there.
        if (const std::string& problem = app.cardScan.backupsProblem; !problem.empty()) {
            return drawEmptyState(ui, empty, Icon::WarningSign, "No backup can be made",
                                  format("The launcher cannot make its backups folder: %s. Move that away or rename "
                                         "it, and the next backup makes the folder.",
                                         problem));
        }
        return drawEmptyState(ui, empty, Icon::Download, "No backups yet",
                              "Back up keeps a dated copy of a whole card. The launcher also makes one before every "
                              "restore and before every change to a save.");
    }
    Flow::scrolled(ui, "backups-list", list, [&](Flow& flow) {
        flow.rows(app.cardScan.backups.size(), kRowHeight,
                  [&](std::size_t index, Rectangle row) { drawBackupRow(app, index, row); });
    });
}

}  // namespace zrvstock
