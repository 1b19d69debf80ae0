// One memory card slot: which card is in it, what that holds, and what can be done with it.
#include "app/app.h"
#include "cards/card_texts.h"
#include "pages/saves/save_sections.h"
#include "platform/shell.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

// Any number other than 1 means the second card.
MemoryCardChoice& choiceOf(Settings& settings, const CardSlot& slot) {
    return slot.number == 1 ? settings.card1 : settings.card2;
}

// Returns a reference into `slot`, so the result must not be kept longer than the slot itself.
const Path& cardPathOf(const CardSlot& slot) { return slot.usesCardFile ? slot.cardFile : slot.folder; }

void setCard(App& app, const CardSlot& slot, MemoryCardChoice choice) {
    // The setting is changed before the scan is asked for, so that the scan goes by the new
    // choice.
    app.editSettings().set(choiceOf(app.settings, slot), std::move(choice));
    app.scanCards();
}

void browseForCardFile(App& app, const CardSlot& slot) {
    const Path chosen = openFileDialog(GetWindowHandle(), format("The card file for memory card slot %d", slot.number),
                                       {{"Memory card files (*.ps2)", "*.ps2"}, {"All files", "*.*"}}, slot.cardFile);
    // An empty path means that no file was chosen, and the slot then stays as it was.
    if (!chosen.empty()) setCard(app, slot, {.usesFile = true, .path = pathToUtf8(chosen)});
}

void drawKindRow(App& app, const CardSlot& slot, Rectangle row) {
    Ui& ui = app.ui;
    const auto [kinds, rest] = splitColumns(row, 200, 12);
    // A copy for the control to change. The slot itself changes only through setCard(), so backing
    // out of the file dialog leaves the old kind in place.
    bool usesFile = slot.usesCardFile;
    if (ui.segmented(format("card-kind-%d", slot.number), kinds,
                     {slot.number == 1 ? "Folder card" : "No card", "Card file"}, usesFile)) {
        // The path is kept even when the slot goes back to a folder or to no card, so a later
        // switch to a card file finds it again. Only a slot that never had one opens the dialog.
        // It is copied because setCard() replaces the choice it comes from.
        const std::string path = choiceOf(app.settings, slot).path;
        if (usesFile && path.empty()) return browseForCardFile(app, slot);
        return setCard(app, slot, {.usesFile = usesFile, .path = path});
    }

    float pathWidth = rest.width;
    // Three cases: a card file gives up 92 of the path's width, 84 for the button and 8 for the
    // gap. The first slot's folder has the full width, and a second slot without a card has no
    // path to show.
    if (slot.usesCardFile) {
        pathWidth -= 92;
        if (ui.button(format("card-browse-%d", slot.number), {rightOf(row) - 84, row.y, 84, row.height}, "Browse...")) {
            browseForCardFile(app, slot);
        }
    } else if (slot.number == 2) {
        return;
    }
    const std::string path = relativePathUtf8(cardPathOf(slot), app.install.root);
    // Cut in the middle, so that both the start of the path and the file's name stay readable.
    ui.text(ui.ellipsize(path, pathWidth, 13.5f, FontStyle::Regular, Cut::Middle), rest.x, row.y + 9, 13.5f,
            colour::kTextSecondary);
}

void drawStatus(Ui& ui, const CardStatus& status, Rectangle row) {
    // The reason wraps over the whole row, and there is no bar, as an unusable card has no share
    // to show.
    if (status.kind == CardStatus::Kind::Unusable) {
        ui.textWrapped(status.text, row.x, row.y, row.width, 13.5f, colour::kError);
        return;
    }
    ui.textFitted(status.text, row.x, row.y, row.width, 13.5f, colour::kTextSecondary);
    ui.progressBar({row.x, row.y + 22, row.width, 6}, status.usedShare);
}

void drawSavePanel(App& app, const CardSlot& slot, const CardSaves& saves, Rectangle panel) {
    Ui& ui = app.ui;
    const Rectangle symbol = within(panel, {14, 17, 28, 28});
    const float x = panel.x + 54;
    const float textWidth = panel.width - 64;
    // Asked before `hasZrvSave`, because for a card that could not be listed a missing save means
    // "not known" rather than "none".
    if (const std::string unlisted = unlistedCardReason(app.cardScan, slot); !unlisted.empty()) {
        ui.strokeRounded(panel, 10, 1, colour::kBorder);
        ui.icon(Icon::WarningSign, symbol, colour::kWarning);
        ui.text("Whether it holds a ZRV save cannot be told yet", x, panel.y + 13, 15, colour::kTextSecondary,
                FontStyle::Semibold);
        ui.textFitted(unlisted == kOpenElsewhere ? "Its save shows here once the other program has let go of the card."
                                                 : "Its save shows here once the card can be looked at.",
                      x, panel.y + 34, textWidth, 13, colour::kTextDim);
        return;
    }
    if (!saves.hasZrvSave) {
        ui.strokeRounded(panel, 10, 1, colour::kBorder);
        ui.icon(Icon::MemoryCard, symbol, colour::kTextDim);
        ui.text("No ZRV save", x, panel.y + 13, 15, colour::kTextSecondary, FontStyle::Semibold);
        // The same test by which the kind row calls the second slot "No card". Such a slot needs a
        // card before it can hold a save, so the advice differs.
        const bool noCard = slot.number == 2 && !slot.usesCardFile;
        ui.textFitted(
            noCard ? "Choose a card file to give ZRV a second card." : "Your game shows here once ZRV has saved it.", x,
            panel.y + 34, textWidth, 13, colour::kTextDim);
        return;
    }
    // Read only past the check above, when there is a save to describe.
    const CardSaveEntry& save = saves.zrvSave;
    ui.fillRounded(panel, 10, colour::kControl);
    ui.icon(Icon::MemoryCard, symbol, colour::kAccent);
    ui.textFitted(save.title.empty() ? "ZRV save" : save.title, x, panel.y + 13, textWidth, 15, colour::kText,
                  FontStyle::Semibold);
    ui.textFitted(zrvSaveText(save), x, panel.y + 34, textWidth, 13, colour::kTextSecondary);
}

// The game cannot show the pack's car without the pack.
void drawExtraCarNote(App& app, const CardSlot& slot, Rectangle row) {
    // Slots count from 1 and this array from 0.
    const ExtraCarSlot& extraCars = app.extraCarSlots[static_cast<std::size_t>(slot.number - 1)];
    if (extraCars.garageSlots.empty()) return;
    // A key says that there is a pack, and an error that it could not be read. With a key and no
    // error it is in use and the note is only a reminder. With both, or with no key, the note
    // turns into a warning, each with its own advice.
    const bool packThere = !app.discData.extraCarsKey.empty();
    const bool packInUse = packThere && app.discData.extraCarsError.empty();
    const char* advice = ", but the pack is not in use: do not play without it.";
    if (packInUse) advice = ": keep the pack while you play this save.";
    if (packThere && !packInUse) advice = ", but the pack cannot be read: do not play without it.";
    const std::string text =
        format("%s the extra-cars pack's car%s", extraCars.driving ? "You are driving" : "Your garage has", advice);
    const Color tone = packInUse ? colour::kTextDim : colour::kWarning;
    app.ui.icon(packInUse ? Icon::Info : Icon::WarningSign, {row.x, row.y, 15, 15}, tone);
    app.ui.textFitted(text, row.x + 21, row.y, row.width - 21, 13, tone);
}

void drawActions(App& app, const CardSlot& slot, Rectangle row) {
    Ui& ui = app.ui;
    // The buttons follow two different conditions: backing up and opening the folder need a card
    // that is ready, while opening the save needs a save to have been found on it.
    const bool ready = cardStatus(app.cardScan, slot).kind == CardStatus::Kind::Ready;
    const bool hasSave = savesOnSlot(app.cardScan, slot).hasZrvSave;
    if (ui.buttonEx(format("backup-%d", slot.number), columnOf(row, 0, 3, 10), Icon::Download, "Back up",
                    ButtonKind::Primary, ready)) {
        app.backupCard(slot.number);
    }
    if (ui.buttonEx(format("open-save-%d", slot.number), columnOf(row, 1, 3, 10), Icon::Eye, "Open the save",
                    ButtonKind::Secondary, hasSave)) {
        app.openSave(cardPathOf(slot), format("Memory card slot %d", slot.number));
    }
    if (ui.buttonEx(format("card-folder-%d", slot.number), columnOf(row, 2, 3, 10), Icon::Folder, "Open folder",
                    ButtonKind::Secondary, ready)) {
        // For a card file this opens the folder in which the file lies.
        shellOpen(slot.usesCardFile ? slot.cardFile.parent_path() : slot.folder);
    }
}

}  // namespace

void drawSlotCard(App& app, int slotNumber, Rectangle card) {
    Ui& ui = app.ui;
    const Rectangle column = inset(card, 20, 0);
    const auto row = [&](float top, float height) { return Rectangle{column.x, card.y + top, column.width, height}; };
    ui.card(card, format("Memory card slot %d", slotNumber));
    // Drawn first because it can change the slot's setting and start a new scan. What follows is
    // looked up only afterwards, so this frame already shows the new choice.
    drawKindRow(app, app.currentCardPlaces().slot(slotNumber), row(50, 32));

    const CardSlot slot = app.currentCardPlaces().slot(slotNumber);  // the row above may have changed it
    const CardSaves& saves = savesOnSlot(app.cardScan, slot);
    // Only the status line waits for the scan. The panel and the texts below are still drawn from
    // what the scan holds so far.
    drawStatus(ui, app.cardsLooking() ? CardStatus{.text = "Looking at this card..."} : cardStatus(app.cardScan, slot),
               row(96, 36));
    drawSavePanel(app, slot, saves, row(138, 62));
    ui.textFitted(saves.othersText, column.x, card.y + 210, column.width, 13, colour::kTextSecondary);
    drawExtraCarNote(app, slot, row(231, 18));
    // Placed from the card's bottom, unlike the rows above: in a card 320 high it runs from 266 to
    // 302. The note above ends at 249, so a card less than 303 high would have the two overlap.
    drawActions(app, slot, row(card.height - 54, 36));
}

}  // namespace zrvstock
