// The App's memory cards: where they are, the scan, and the Back up and Restore commands.
#include <utility>

#include "app/app.h"
#include "cards/slot_commands.h"

namespace zrvstock {
namespace {

CardPlaces placesOf(const App& app) { return cardPlaces(app.install.root, app.install.gameFolder, app.settings); }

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

Path App::folderCardPath(int slot) const { return placesOf(*this).slot(slot).folder; }
bool App::slotUsesCardFile(int slot) const { return placesOf(*this).slot(slot).usesCardFile; }
Path App::cardFilePath(int slot) const { return placesOf(*this).slot(slot).cardFile; }
Path App::backupsFolder() const { return placesOf(*this).backupsFolder; }
Path App::photosFolder() const { return placesOf(*this).photosFolder; }

void App::scanCards() {
    cardScan = scanCardPlaces(placesOf(*this), options.demo);
    // PENDING(summaries): refreshExtraCarsInSaves();
}

void App::backupCard(int slot) {
    if (testMode) return;
    if (isGameBusy()) {
        setStatus("Close ZRV before backing up its memory card.", ui::ThemeSlot::Warning);
        return;
    }
    conclude(*this, backupSlot(placesOf(*this), slot));
}

void App::restoreCard(const Path& backupPath, int slot) {
    if (testMode) return;
    if (isGameBusy()) {
        setStatus("Close ZRV before restoring a memory card.", ui::ThemeSlot::Warning);
        return;
    }
    conclude(*this, restoreSlot(placesOf(*this), slot, backupPath));
}

}  // namespace zrvstock
