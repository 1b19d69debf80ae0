// The App's side of a change to a save: the request, its confirmation, and the check for one that was cut off.
#include <memory>
#include <utility>

#include "app/app.h"
#include "cards/backup.h"
#include "cards/card_lock.h"
#include "disc/game_names.h"
#include "platform/files.h"
#include "platform/running_programs.h"
#include "save/change/change_files.h"
#include "save/change/change_target.h"
#include "save/save_loader.h"
#include "util/product.h"

namespace zrvstock {
namespace {

// The frame loop's answer may be two seconds old, so the machine is asked again.
int gameStateNow(App& app) {
    if (app.gameRunning || app.shaderRun) return 1;
    const int state = isZrvRunning();
    if (state == 1) app.otherGameRunning = true;
    return state;
}

// The commit, on the frame for the edit test and off it for the window, which hands it copies.
CardJobResult commitOffTheFrame(const CardSaveLocation& target, const GarageChange& request,
                                const std::string& fingerprint, int gameState,
                                const std::shared_ptr<const GameNames>& names) {
    return {.change = applyGarageChange(target, request, fingerprint, gameState, specDbOf(names.get()), names.get(),
                                        product::kVersion)};
}

void takeCommitResult(App& app, GarageChangeResult result) {
    GarageChangeState& change = app.garageChange;
    change.result = std::move(result);
    if (change.result.ok && change.preview.newSlot >= 0) app.selectedGarageSlot = change.preview.newSlot;
    app.rereadSaves();
}

void showCommitResult(App& app, CardJobResult found) {
    takeCommitResult(app, std::move(found.change));
    const GarageChangeResult& result = app.garageChange.result;
    app.setStatus(result.message, result.ok ? ui::ThemeSlot::Ok : ui::ThemeSlot::Error);
    app.ui.setScroll(kChangeDialogScroll, 0);
    app.modal = Modal::GarageChangeResult;
}

CardJobResult settleNote(const Path& backupsFolder) {
    CardJobResult found;
    found.settled = reportPendingGarageChange(backupsFolder, &found.noteMessage);
    found.note = classifyPendingGarageChange(backupsFolder);
    return found;
}

std::string settleCutOffRestores(const CardPlaces& places) {
    std::string told;
    for (const int slot : {1, 2}) {
        const CardSlot& card = places.slot(slot);
        if (card.usesCardFile || !isFolder(card.folder.parent_path())) continue;
        // A restore that another launcher makes right now is its own to finish.
        const FileLock lock = lockCard(card.folder, std::chrono::milliseconds{0});
        if (!lock.held()) continue;
        const std::string settled = settleCutOffRestore(card.folder, slot, places.backupsFolder);
        if (!settled.empty()) told += (told.empty() ? "" : " ") + settled;
    }
    if (const FileLock note = lockPendingGarageChange(places.backupsFolder, std::chrono::milliseconds{0});
        note.held()) {
        sweepGarageStagingLeftovers(places.backupsFolder);
    }
    return told;
}

void showNoteCheck(App& app, CardJobResult found) {
    if (!found.restoresMessage.empty()) app.setStatus(std::move(found.restoresMessage), ui::ThemeSlot::Warning);
    app.pendingChange = std::move(found.note);
    // A note that is still there could not be removed, or is another launcher's.
    const ui::ThemeSlot tone = app.pendingChange.present ? ui::ThemeSlot::Warning : ui::ThemeSlot::Ok;
    if (!found.noteMessage.empty()) app.setStatus("Garage: " + found.noteMessage, tone);
    if (!found.settled) app.modal = Modal::GarageCutOff;
}

}  // namespace

void App::rereadSaves() {
    scanCards();
    refreshSaveDay(true);
    if (savesPage.saveOpen) readOpenedSaveNow();
    refreshSave(true);
}

CardSaveLocation App::openSavesPageSaveForChange() const {
    // The pages ask in every frame: the last look at their save found where a change of it would go.
    const bool opened = savesPage.showsOpenedSave();
    if (opened && savesPage.opened.read()) return savesPage.opened.target;
    if (!opened && shownSaveTarget_) return *shownSaveTarget_;
    return {.message = "The launcher is still looking at this save."};
}

std::string App::garageChangeBlockedReason() const {
    // The page asks in every frame: the last reading of the save on view, or look at it, found where a change would
    // go. Another save, as of another slot, is on view once a look at it has come back, and so is its answer.
    if (shownSaveTarget_) return changeBlockedReason(*shownSaveTarget_);
    return changeBlockedReason(findChangeTarget(currentCardPlaces(), currentSaveSource().path));
}

std::string App::changeBlockedReason(const CardSaveLocation& target) const {
    if (shaderRun) return "ZRV is preparing its shaders: wait until it has finished.";
    if (isGameBusy()) return "ZRV is running: close it before changing your save.";
    if (std::string obstacle = pendingChangeObstacle(pendingChange, backupsFolder(), cardScan.backups);
        !obstacle.empty())
        return obstacle;
    return target.found ? std::string{} : target.message;
}

void App::requestGarageChange(const GarageChange& request, std::optional<CardSaveLocation> target) {
    GarageChangeState& change = garageChange;
    change.request = request;
    change.target = target ? std::move(*target) : findChangeTarget(currentCardPlaces(), currentSaveSource().path);
    if (change.target.found) {
        const GameNames* names = discData.names.get();
        const zrvsave::SaveData save = zrvsave::loadCardFolderSave(change.target.cardFolder, specDbOf(names));
        change.preview = planGarageChange(save, change.target.saveFolder, change.request, names);
    } else {
        change.preview = {.message = change.target.message};
    }
    ui.setScroll(kChangeDialogScroll, 0);
    modal = Modal::GarageChangeConfirm;
}

void App::confirmGarageChange() {
    if (testMode || !garageChange.preview.ok) return;
    const GarageChangeState& change = garageChange;
    startCardJob(
        {.kind = CardJobKind::Change,
         .slot = change.target.slot,
         .work = [target = change.target, request = change.request, fingerprint = change.preview.fingerprint,
                  gameState = gameStateNow(*this),
                  names = discData.names] { return commitOffTheFrame(target, request, fingerprint, gameState, names); },
         .finish = showCommitResult});
}

void App::commitGarageChange(int gameState) {
    const GarageChangeState& change = garageChange;
    CardJobResult found =
        commitOffTheFrame(change.target, change.request, change.preview.fingerprint, gameState, discData.names);
    takeCommitResult(*this, std::move(found.change));
}

void App::checkPendingGarageChange(bool shown) {
    startCardJob({.kind = CardJobKind::NoteCheck,
                  .shown = shown,
                  .work = [folder = backupsFolder()] { return settleNote(folder); },
                  .finish = showNoteCheck});
}

void App::settleCutOffWork() {
    // The restores come before the change's note, whose save one of them may have put back.
    startCardJob({.kind = CardJobKind::NoteCheck,
                  .shown = false,
                  .work =
                      [places = currentCardPlaces()] {
                          std::string restores = settleCutOffRestores(places);
                          CardJobResult found = settleNote(places.backupsFolder);
                          found.restoresMessage = std::move(restores);
                          return found;
                      },
                  .finish = showNoteCheck});
}

}  // namespace zrvstock
