// The open dialog. Each one closes itself, on its buttons or on Escape, by setting `modal` to none.
#include "app/app.h"
#include "cards/card_places.h"
#include "cards/card_texts.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// As the last scan found it: a card that it has not looked at yet counts as there.
bool isCardMissing(const CardSlot& slot, const CardScan& scan) {
    // Slot 1 is at index 0 and slot 2 at index 1.
    const std::size_t index = slot.number < 2 ? 0 : 1;
    if (slot.usesCardFile) {
        const CardImageListing& file = scan.slotCardFiles[index];
        // The path must match as well: if the settings now name another file than the scan looked
        // at, its `exists` says nothing about this card, so the card isn't called missing.
        return file.path == slot.cardFile && !file.exists;
    }
    const FolderCardListing& folder = scan.slotFolderCards[index];
    return folder.path == slot.folder && !folder.exists;
}

std::string replacementText(const CardSlot& slot, const Path& backup, bool missing) {
    const std::string backupName = pathToUtf8(backup.filename());
    if (!slot.usesCardFile) {
        return (missing ? "The card is made from the files in " : "The card's files are replaced with the ones in ") +
               backupName + ".";
    }
    return "The card file " + pathToUtf8(slot.cardFile.filename()) +
           (missing ? " is made from " : " is replaced with ") + backupName + ".";
}

std::string safetyText(const CardSlot& slot, const CardScan& scan, bool missing) {
    if (missing) {
        return slot.usesCardFile ? "There is no card file yet, so there is nothing to copy first."
                                 : "There is no card in this slot yet, so there is nothing to back up or move aside.";
    }
    // A card that the scan has not looked at yet also gets here, since it doesn't count as
    // missing. The save's time is added only where the scan found a ZRV save.
    const CardSaves& card = savesOnSlot(scan, slot);
    std::string text = "The card as it is now";
    if (card.hasZrvSave) text += " (ZRV save from " + card.zrvSave.when + ")";
    return text + (slot.usesCardFile ? " is copied to the backups first. Nothing is deleted."
                                     : " is backed up first and then moved to backups\\replaced. Nothing is deleted.");
}

void drawRestoreDialog(App& app) {
    Ui& ui = app.ui;
    const SavesState& state = app.savesPage;
    // Worked out anew in each frame from the current settings, so the texts follow a change of
    // card file or folder while the dialog is open.
    const CardSlot slot = cardPlaces(app.install.root, app.install.gameFolder, app.settings).slot(state.modalSlot);
    const bool busy = app.isGameBusy();

    const Rectangle box = drawDialogFrame(ui, 620, 270);
    ui.icon(Icon::WarningSign, within(box, {28, 28, 26, 26}), colour::kWarning);
    ui.text(format("Restore memory card slot %d?", state.modalSlot), box.x + 66, box.y + 28, 20, colour::kText,
            FontStyle::Bold);

    const Rectangle body = inset(box, 28, 76);
    float y = body.y;
    const bool missing = isCardMissing(slot, app.cardScan);
    // textWrapped returns the height it used, so each text starts below the one before, however
    // many lines that took: a height of 34 moves `y` down by 44.
    y += ui.textWrapped(replacementText(slot, state.modalPath, missing), body.x, y, body.width, 14) + 10;
    y += ui.textWrapped(safetyText(slot, app.cardScan, missing), body.x, y, body.width, 13.5f, colour::kTextSecondary) +
         8;
    ui.textWrapped("ZRV must be closed while the card changes.", body.x, y, body.width, 13,
                   busy ? colour::kError : colour::kTextDim);

    // Positions count from the box's corner: Cancel ends at 436, Restore starts 16 further at 452
    // and ends at 592, which leaves the margin of 28 in a box 620 wide.
    if (ui.button("restore-cancel", within(box, {296, 210, 140, 38}), "Cancel") || ui.keyPressed(KEY_ESCAPE)) {
        app.modal = Modal::None;
    }
    // Disabled while the game is busy, which also turns the line above red; Cancel and Escape
    // still work.
    if (ui.button("restore-go", within(box, {452, 210, 140, 38}), "Restore", ButtonKind::SoftDanger, !busy)) {
        // Closed before the restore starts, so that a dialog which restoreCard may open is not
        // closed again here.
        app.modal = Modal::None;
        app.restoreCard(state.modalPath, state.modalSlot);
    }
}

void drawMessageDialog(App& app) {
    Ui& ui = app.ui;
    const Rectangle box = drawDialogFrame(ui, 520, 220);
    ui.text(app.modalTitle, box.x + 28, box.y + 26, 20, colour::kText, FontStyle::Bold);
    // The width of 464 is the box's 520 less a margin of 28 on both sides. The height is fixed, so
    // a long text would run into the button.
    ui.textWrapped(app.modalText, box.x + 28, box.y + 66, 464, 14, colour::kTextSecondary);
    if (ui.button("msg-ok", within(box, {352, 160, 140, 38}), "OK", ButtonKind::Primary) || ui.keyPressed(KEY_ESCAPE)) {
        app.modal = Modal::None;
    }
}

}  // namespace

// drawFrame calls this after the page and footer, so the dark layer covers both and the dialog
// lies on top. In the frame where `modal` changes, input is blocked, so a dialog first reacts in
// the frame after it appears.
void App::drawModal() {
    ui.fillRect(ui.window(), fade(colour::kBlack, 0.55f));
    switch (modal) {
        case Modal::None: break;
        case Modal::RestoreCard: drawRestoreDialog(*this); break;
        case Modal::CalibratePedal: drawPedalCalibrationDialog(); break;
        case Modal::WheelButtons: drawWheelButtonsDialog(); break;
        case Modal::Message: drawMessageDialog(*this); break;
        case Modal::CheatPractice: drawCheatPractice(); break;
        case Modal::CheatCards: drawCheatCardsDialog(); break;
        case Modal::GarageChangeConfirm: drawGarageChangeConfirm(); break;
        case Modal::GarageChangeResult: drawGarageChangeResult(); break;
        case Modal::CatalogueCar: drawCatalogueCarDialog(); break;
        case Modal::GarageCutOff: drawGarageCutOffDialog(); break;
        case Modal::Rename: drawRenameDialog(); break;
        case Modal::UnsavedSettings: drawUnsavedSettingsDialog(); break;
        case Modal::CardWork: drawCardWorkDialog(); break;
    }
    // Read again after the switch, because the dialog just drawn may have closed itself. One that
    // opened another dialog instead leaves `modal` set, and the popup is not closed here.
    if (modal == Modal::None) ui.closePopup();  // a list does not outlive its dialog
}

}  // namespace zrvstock
