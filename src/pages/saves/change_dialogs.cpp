// The dialogs of a change to a save: its confirmation, its result, one that was cut off, and the new name.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "pages/saves/flow.h"
#include "platform/clock.h"
#include "save/change/change_texts.h"
#include "ui/keyboard.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws the dialogs that take a change to a save from its request to its result, along with the
// one for a change that was cut off and the one for a new name. All of them go through drawDialog,
// which sizes a box to its content, draws it and hands back a ButtonRow for the caller's buttons.
// They run anew in each frame on state kept in App, mainly garageChange and pendingChange, and
// move on by setting modal or calling a method of App. A change passes from planning through a
// refusal or a confirmation to its result.
constexpr float kDialogWidth = 640;
constexpr float kMargin = 28;
constexpr float kButtonHeight = 38;
constexpr float kTallestDialog = 480;
constexpr std::size_t kLongestTypedName = 24;  // more than the game takes, so that the check can say so

// The title is only a view, so the string behind it must outlive the heading. The confirmation
// passes preview.title, which garageChange holds.
struct DialogHeading {
    Icon symbol;
    Color tone;
    std::string_view title;
};

// Places buttons from right to left, each as wide as its label needs.
class ButtonRow {
public:
    // Keeps a reference to the Ui but its own copy of the row, which shrinks with each button
    // added.
    ButtonRow(Ui& ui, Rectangle row) : ui_{ui}, row_{row} {}

    // The first button added ends up rightmost, so the order of the calls is the order on screen
    // from right to left. The result is whether this button was pressed in this frame.
    bool add(std::string_view id, std::string_view label, ButtonKind kind, bool enabled = true) {
        // A label 80.3 wide would give 81 + 48 = 129 and is raised to 140; one 110 wide gives 158.
        const float width = std::max(std::ceil(ui_.measureText(label, 14, FontStyle::Semibold)) + 48, 140.0f);
        const Rectangle rect{rightOf(row_) - width, row_.y, width, row_.height};
        // Takes the button and a gap of 16 off the right end. In a row 584 wide, a button of 158
        // starts at 426 and the next one ends at 410.
        row_.width -= width + 16;
        return ui_.button(id, rect, label, kind, enabled);
    }

    // Escape presses it too.
    bool addClosing(std::string_view id, std::string_view label, ButtonKind kind = ButtonKind::Secondary) {
        // The button comes first in the condition, so it is drawn in every frame; with the
        // operands swapped, it would be left out in the frame in which Escape is pressed.
        return add(id, label, kind) || ui_.keyPressed(KEY_ESCAPE);
    }

private:
    Ui& ui_;
    Rectangle row_;
};

// A box as high as its content, which scrolls when it is long.
ButtonRow drawDialog(Ui& ui, const DialogHeading& heading, const FlowContent& content) {
    constexpr float kBodyWidth = kDialogWidth - 2 * kMargin;
    // The 38 is the column of the icon to the left of the title. The measuring and the drawing of
    // the title both use this width.
    constexpr float kTitleWidth = kBodyWidth - 38;
    constexpr float kFootHeight = kButtonHeight + 46;
    const float top = kMargin + ui.wrappedHeight(heading.title, kTitleWidth, 20, FontStyle::Bold) + 18;
    // The title and the buttons keep their full height and only the body gives way. With a title
    // 24 high, top is 70 and the foot 84, so the body gets at most 480 - 70 - 84 = 326 and scrolls
    // beyond that.
    const float bodyHeight = std::min(Flow::measure(ui, kBodyWidth, content), kTallestDialog - top - kFootHeight);

    const Rectangle box = drawDialogFrame(ui, kDialogWidth, std::ceil(top + bodyHeight + kFootHeight));
    ui.icon(heading.symbol, within(box, {kMargin, kMargin - 2, 26, 26}), heading.tone);
    ui.textWrapped(heading.title, box.x + kMargin + 38, box.y + kMargin, kTitleWidth, 20, colour::kText,
                   FontStyle::Bold);
    Flow::scrolled(ui, kChangeDialogScroll, within(box, {kMargin, top, kBodyWidth, bodyHeight}), content);
    // The buttons end 22 above the bottom of the box. Of the foot's 84, that leaves 24 between
    // them and the body.
    return {ui, {box.x + kMargin, bottomOf(box) - kButtonHeight - 22, kBodyWidth, kButtonHeight}};
}

void drawRefusal(App& app) {
    const auto content = [&](Flow& flow) {
        flow.text(app.garageChange.preview.message, 14.5f, colour::kText);
        flow.gap(8);
        flow.text("Your save stays as it is.");
    };
    ButtonRow buttons =
        drawDialog(app.ui, {Icon::WarningSign, colour::kWarning, "This change cannot be made"}, content);
    // Closing is the only choice here: there is no plan to confirm, and nothing has been written.
    if (buttons.addClosing("change-cancel", "Close")) app.modal = Modal::None;
}

// Until the plan, which reads the save beside the frames, is in: there is nothing to confirm yet.
void drawWorkingOut(App& app, const DialogHeading& heading) {
    const auto content = [](Flow& flow) {
        flow.text("The launcher is reading your save to work out what this change does.", 14.5f, colour::kText);
        flow.gap(8);
        flow.text("Nothing changes until you confirm it.");
    };
    // Cancel only closes the dialog, by way of modal; it does not touch garageChange.
    if (drawDialog(app.ui, heading, content).addClosing("change-cancel", "Cancel")) app.modal = Modal::None;
}

void addSteps(Flow& flow, const GarageChangeResult& result) {
    // A failed log entry is told apart from the outcome of the change, so it can also appear under
    // "Done".
    if (!result.logOk) {
        flow.gap(8);
        flow.marked(Icon::WarningSign, colour::kWarning, "The change could not be added to the log of changes.");
    }
    // Without any steps the rule and the caption are left out too.
    if (result.lines.empty()) return;
    flow.rule();
    flow.caption("Step by step");
    for (const std::string& line : result.lines) flow.text(line, 13, colour::kTextSecondary);
}

void addCutOffText(Flow& flow, const PendingGarageChange& note, const std::vector<BackupEntry>& backups,
                   const Path& backupsFolder, bool gameBusy) {
    // Decides both the opening advice and the way out told below, so the two cannot contradict
    // each other within one dialog.
    const bool restorable = canRestoreItsBackup(note, backups);
    flow.text(restorable ? "The launcher stopped while it was changing your save, which may now be half changed. "
                           "Restore the backup made just before, and the card is as it was."
                         : "The launcher stopped while it was changing your save, which may now be half changed.",
              14.5f, colour::kText);
    flow.gap(14);
    flow.keyValue("The change", note.title.empty() ? "not known" : note.title);
    flow.keyValue("Memory card", note.slot > 0 ? format("Slot %d", note.slot) : "not known");
    // Adds a remark to the backup's name only. Whether it can be restored is asked separately
    // above, and a note without a backup name just says "not known".
    const bool there = namesABackupThere(note, backups);
    flow.keyValue("Backup", note.backup.empty() ? "not known" : note.backup + (there ? "" : " (not in the folder)"));
    flow.gap(10);
    if (!note.saveProblem.empty()) flow.text(note.saveProblem);
    if (!restorable) {
        flow.text(noteWayOut(note, backups, backupsFolder));
        flow.text("Until then the launcher changes no save.");
    } else {
        flow.text("The card as it is now is backed up first. Nothing is deleted.");
        flow.text("Until then the launcher changes no save. To keep the card as it is instead, delete "
                  "backups\\garage-change-pending.txt.");
    }
    flow.gap(8);
    // Turns red while the game is running, which is also when drawGarageCutOffDialog disables its
    // restore button.
    flow.text("ZRV must be closed while the card changes.", 13.5f, gameBusy ? colour::kError : colour::kTextDim);
}

void drawRepairFirst(App& app) {
    const auto content = [](Flow& flow) {
        flow.text("This save still holds the extra data that the old memory-card bug left in it. Repair it first; "
                  "then you can change the name.",
                  14.5f, colour::kText);
    };
    ButtonRow buttons =
        drawDialog(app.ui, {Icon::WarningSign, colour::kWarning, "Change your name in the game"}, content);
    if (buttons.add("rename-repair", "Repair it first...", ButtonKind::Primary)) {
        // Returns before the closing button is looked at, so Escape in the same frame cannot set
        // modal after the repair has been requested.
        return app.requestGarageChange(GarageChange::repair(), app.openSavesPageSaveForChange());
    }
    if (buttons.addClosing("rename-cancel", "Cancel")) app.modal = Modal::None;
}

void addNameField(Flow& flow, const std::string& name, const std::string& problem, bool caretShown) {
    Ui& ui = flow.ui;
    // The field is skipped if the flow hands back no row, but the verdict on the name below is
    // added all the same.
    if (const auto row = flow.next(40)) drawTextField(ui, "rename-text", inset(*row, 1), name, caretShown);
    flow.gap(10);
    // An empty problem is the sign of a valid name, here as in drawRenameDialog, where it enables
    // the button.
    if (problem.empty()) return flow.marked(Icon::Check, colour::kOk, "ZRV takes this name.", colour::kOk);
    flow.marked(Icon::Cross, colour::kError, problem, colour::kError);
}

}  // namespace

void App::drawGarageChangeConfirm() {
    const GarageChangePreview& preview = garageChange.preview;
    // Relies on the order of the enumerators: each kind before Repair gets the car, Repair and
    // those after it the memory card. Where a new kind is inserted decides its icon.
    const Icon symbol = garageChange.request.kind < GarageChangeKind::Repair ? Icon::Car : Icon::MemoryCard;
    // Must come before the look at preview.ok: while the plan is being worked out, the preview is
    // not in yet and could pass for a refusal.
    if (garageChange.planning) return drawWorkingOut(*this, {symbol, colour::kAccent, "Working out the change ..."});
    if (!preview.ok) return drawRefusal(*this);

    // Asked again in each frame, so the button follows when the reason goes away or a new one
    // comes up. The same text disables the button and explains why.
    const std::string blocked = changeBlockedReason(garageChange.target);
    const auto content = [&](Flow& flow) {
        for (const std::string& line : preview.lines) flow.bullet(line, 14.5f);
        flow.rule();
        flow.marked(Icon::MemoryCard, colour::kAccent,
                    format("Memory card slot %d is backed up first, and the changed save is checked before and after "
                           "it is written. Restore on the Saves page takes the change back.",
                           garageChange.target.slot));
        if (blocked.empty()) return;
        flow.gap(10);
        flow.marked(Icon::WarningSign, colour::kError, blocked, colour::kError);
    };
    ButtonRow buttons = drawDialog(ui, {symbol, colour::kAccent, preview.title}, content);
    if (buttons.add("change-go", preview.confirmLabel, ButtonKind::Primary, blocked.empty())) confirmGarageChange();
    if (buttons.addClosing("change-cancel", "Cancel")) modal = Modal::None;
}

void App::drawGarageChangeResult() {
    const GarageChangeResult& result = garageChange.result;
    const bool rollbackFailed = result.leftHalfChanged;
    // The remark that the files were put back appears only if the change failed, was rolled back
    // and did not leave the save half changed. A half-changed save rules it out even if rolledBack
    // is set.
    const bool putBack = !result.ok && result.rolledBack && !rollbackFailed;
    const auto content = [&](Flow& flow) {
        flow.text(result.message + (putBack ? " (Your save's files were put back as they were.)" : ""), 14.5f,
                  colour::kText);
        addSteps(flow, result);
    };
    const DialogHeading done{Icon::Check, colour::kOk, "Done"};
    const DialogHeading failed{Icon::WarningSign, colour::kError,
                               rollbackFailed ? "The change did not finish" : "Nothing was changed"};
    // The dialog is drawn by this condition in every frame, and the lines after it run only once
    // it is closed. The heading for a failure depends on whether the save was left half changed.
    if (!drawDialog(ui, result.ok ? done : failed, content).addClosing("change-ok", "OK", ButtonKind::Primary)) return;
    // Cleared before the check below, so that a dialog the check may open is not closed again at
    // once.
    modal = Modal::None;
    if (rollbackFailed) checkPendingGarageChange();
}

void App::drawGarageCutOffDialog() {
    // Read once and used for both the text and the button, so the red line and the disabled button
    // agree within a frame.
    const bool busy = isGameBusy();
    ButtonRow buttons =
        drawDialog(ui, {Icon::WarningSign, colour::kWarning, "A Garage change was cut off"},
                   [&](Flow& flow) { addCutOffText(flow, pendingChange, cardScan.backups, backupsFolder(), busy); });
    // Needs both a closed game and a backup that can be restored. Otherwise the button stays in
    // place but disabled, and the text above tells the way out.
    if (buttons.add("cut-off-restore", "Restore the backup", ButtonKind::Primary,
                    !busy && canRestoreItsBackup(pendingChange, cardScan.backups))) {
        modal = Modal::None;
        // The note holds the backup's name in UTF-8, which is joined to the backups folder here;
        // the slot comes from the same note.
        restoreCard(backupsFolder() / utf8ToPath(pendingChange.backup), pendingChange.slot);
    }
    if (buttons.addClosing("cut-off-later", "Not now")) modal = Modal::None;
}

void App::drawRenameDialog() {
    // The name shown and checked comes from the save opened on the Saves page if there is one, and
    // otherwise from the game's progress.
    const SaveView& save = savesPage.showsOpenedSave() ? savesPage.opened.view : gameProgress.view;
    // Returns before any typing is handled, so keys do not change newName while the save needs its
    // repair.
    if (save.needsRepair) return drawRepairFirst(*this);

    std::string& name = garageChange.newName;
    // Typing is handled first, so the check, the field and the button all work on the name as it
    // stands in this frame.
    editText(ui, name, kLongestTypedName);
    const std::string problem = checkNewPlayerName(name, save.saveName);
    const bool ready = problem.empty();
    const auto content = [&](Flow& flow) {
        flow.text(format("ZRV calls you \"%s\" now. Type the new name: up to %zu letters, digits and spaces.",
                         save.saveName, kLongestPlayerName));
        flow.gap(12);
        // In test mode the caret is shown all the time instead of following the clock, which keeps
        // the picture the same from run to run.
        addNameField(flow, name, problem, testMode || caretShownAt(clockSeconds()));
    };
    ButtonRow buttons = drawDialog(ui, {Icon::MemoryCard, colour::kAccent, "Change your name in the game"}, content);
    // Enter counts only while the name is valid, just like the button. Returning here keeps the
    // closing button from being looked at after the request has been made.
    if (buttons.add("rename-go", "Continue...", ButtonKind::Primary, ready) || (ready && ui.keyPressed(KEY_ENTER))) {
        return requestGarageChange(GarageChange::rename(name), openSavesPageSaveForChange());
    }
    if (buttons.addClosing("rename-cancel", "Cancel")) modal = Modal::None;
}

}  // namespace zrvstock
