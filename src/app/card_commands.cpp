// The App's memory cards: where they are, the scan, and the Back up and Restore commands.
#include <utility>

#include "app/app.h"
#include "cards/slot_commands.h"

namespace zrvstock {
namespace {

void conclude(App& app, SlotOutcome outcome) {
    if (outcome.kind == SlotOutcome::Kind::Refused) {
        app.setStatus(std::move(outcome.text), ui::ThemeSlot::Warning);
        return;
    }
    const bool done = outcome.kind == SlotOutcome::Kind::Done;
    app.setStatus(std::move(outcome.text), done ? ui::ThemeSlot::Ok : ui::ThemeSlot::Error);
    app.scanCards();
}

}  // namespace

CardPlaces App::currentCardPlaces() const { return cardPlaces(install.root, install.gameFolder, settings); }
Path App::folderCardPath(int slot) const { return currentCardPlaces().slot(slot).folder; }
bool App::slotUsesCardFile(int slot) const { return currentCardPlaces().slot(slot).usesCardFile; }
Path App::cardFilePath(int slot) const { return currentCardPlaces().slot(slot).cardFile; }
Path App::backupsFolder() const { return currentCardPlaces().backupsFolder; }
Path App::photosFolder() const { return currentCardPlaces().photosFolder; }

void App::scanCards() {
    cardScan = scanCardPlaces(currentCardPlaces(), options.demo);
    refreshExtraCarsInSaves();
}

void App::backupCard(int slot) {
    if (testMode) return;
    if (isGameBusy()) {
        setStatus("Close ZRV before backing up its memory card.", ui::ThemeSlot::Warning);
        return;
    }
    conclude(*this, backupSlot(currentCardPlaces(), slot));
}

void App::restoreCard(const Path& backupPath, int slot) {
    if (testMode) return;
    if (isGameBusy()) {
        setStatus("Close ZRV before restoring a memory card.", ui::ThemeSlot::Warning);
        return;
    }
    conclude(*this, restoreSlot(currentCardPlaces(), slot, backupPath));
}

}  // namespace zrvstock
