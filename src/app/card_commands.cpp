// The App's memory cards: where they are, the scan, and the Back up and Restore commands.
#include <utility>

#include "app/app.h"
#include "cards/backup.h"
#include "cards/card_lock.h"
#include "cards/slot_commands.h"
#include "platform/files.h"
#include "save/change/change_files.h"
#include "save/change/pending_change.h"

namespace zrvstock {
namespace {

// False after a refusal, which leaves nothing to read again.
bool report(App& app, SlotOutcome outcome) {
    // Every kind other than Done and Refused keeps the Error tone and still returns true, so the
    // callers read the cards again after a failure as well as after a success.
    ui::ThemeSlot tone = ui::ThemeSlot::Error;
    if (outcome.kind == SlotOutcome::Kind::Done) tone = ui::ThemeSlot::Ok;
    if (outcome.kind == SlotOutcome::Kind::Refused) tone = ui::ThemeSlot::Warning;
    app.setStatus(std::move(outcome.text), tone);
    return outcome.kind != SlotOutcome::Kind::Refused;
}

// Runs as the job's finish, called from pollCardWork once the work's thread has handed over its
// result, so it may touch the App.
void showBackup(App& app, CardJobResult found) {
    if (report(app, std::move(found.outcome))) app.scanCards();
}

// Runs on the job's thread, so it takes its places as an argument and leaves the App alone.
CardJobResult restore(const CardPlaces& places, int slot, const Path& backup) {
    CardJobResult found{.outcome = restoreSlot(places, slot, backup)};
    // This may have undone a change that was cut off.
    if (found.outcome.kind != SlotOutcome::Kind::Refused) reportPendingGarageChange(places.backupsFolder, nullptr);
    return found;
}

// A refused restore carries no shownSave, and report returns false for just that case, so
// rereadSaves is not handed the missing reading.
void showRestore(App& app, CardJobResult found) {
    if (report(app, std::move(found.outcome))) app.rereadSaves(std::move(found.shownSave));
}

}  // namespace

// Worked out afresh at each call from the install and the settings; a job captures one result by
// value and keeps to it if the settings change while it waits.
CardPlaces App::currentCardPlaces() const { return cardPlaces(install.root, install.gameFolder, settings); }
Path App::folderCardPath(int slot) const { return currentCardPlaces().slot(slot).folder; }
bool App::slotUsesCardFile(int slot) const { return currentCardPlaces().slot(slot).usesCardFile; }
Path App::cardFilePath(int slot) const { return currentCardPlaces().slot(slot).cardFile; }
Path App::backupsFolder() const { return currentCardPlaces().backupsFolder; }
Path App::photosFolder() const { return currentCardPlaces().photosFolder; }

void App::backupCard(int slot) {
    if (testMode) return;
    if (isGameBusy()) {
        setStatus("Close ZRV before backing up its memory card.", ui::ThemeSlot::Warning);
        return;
    }
    startCardJob(
        {.kind = CardJobKind::Backup,
         .slot = slot,
         .work = [places = currentCardPlaces(), slot] { return CardJobResult{.outcome = backupSlot(places, slot)}; },
         .finish = showBackup});
}

void App::restoreCard(const Path& backupPath, int slot) {
    if (testMode) return;
    if (isGameBusy()) {
        setStatus("Close ZRV before restoring a memory card.", ui::ThemeSlot::Warning);
        return;
    }
    // shownSaveReading is called here, on the frame, but the reading it returns is run by the
    // work, after the restore.
    startCardJob({.kind = CardJobKind::Restore,
                  .slot = slot,
                  .work =
                      [places = currentCardPlaces(), slot, backupPath, reread = shownSaveReading()] {
                          CardJobResult found = restore(places, slot, backupPath);
                          // Must follow the restore, or the page would show the save as it was
                          // before.
                          if (found.outcome.kind != SlotOutcome::Kind::Refused) found.shownSave = reread();
                          return found;
                      },
                  .finish = showRestore});
}

}  // namespace zrvstock
