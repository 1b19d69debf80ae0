// The App's side of a change to a save: the request, its confirmation, and the check for one that was cut off.
#include <memory>
#include <utility>

#include "app/app.h"
#include "cards/backup.h"
#include "cards/card_listing.h"
#include "cards/card_lock.h"
#include "cheats/cheat_files.h"
#include "disc/game_names.h"
#include "launch/build_kit.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "platform/job_record.h"
#include "platform/running_programs.h"
#include "racelab/folders.h"
#include "save/change/change_files.h"
#include "save/change/change_target.h"
#include "save/save_loader.h"
#include "telemetry/layout_store.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kSaveStillLookedAt = "One moment: the launcher is still looking at your save.";

// What the change does to the save as it is on the card now. Reads the card.
GarageChangePreview planOnTheCard(const CardSaveLocation& target, const GarageChange& request, const GameNames* names) {
    if (!target.found) return {.message = target.message};
    const zrvsave::SaveData save = zrvsave::loadCardFolderSave(target.cardFolder, specDbOf(names));
    return planGarageChange(save, target.saveFolder, request, names);
}

// The commit, on the frame for the edit test and off it for the window, which hands it copies.
CardJobResult commitOffTheFrame(const CardSaveLocation& target, const GarageChange& request,
                                const std::string& fingerprint, int gameState,
                                const std::shared_ptr<const GameNames>& names) {
    return {.change = applyGarageChange(target, request, fingerprint, gameState, specDbOf(names.get()), names.get(),
                                        product::kVersion)};
}

void takeCommitResult(App& app, GarageChangeResult result, std::optional<ShownSaveSeen> shownSave = std::nullopt) {
    GarageChangeState& change = app.garageChange;
    change.result = std::move(result);
    if (change.result.ok && change.preview.newSlot >= 0) app.selectedGarageSlot = change.preview.newSlot;
    app.rereadSaves(std::move(shownSave));
}

void showCommitResult(App& app, CardJobResult found) {
    if (found.otherGameFound) app.otherGameRunning = true;
    takeCommitResult(app, std::move(found.change), std::move(found.shownSave));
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

// A folder where the launcher writes files of its own, beside the cards and the backups, with the files there whose
// readers keep what a cut-off write of them left while they are missing, and whether it holds notes of jobs.
struct WrittenFolder {
    Path folder;
    std::vector<std::string> kept;
    bool jobNotes = false;
};

// The settings and the telemetry layouts, the drivers and the drivers sent to the game, the sound packs' map of cars
// and their jobs' notes, the build kit's note and the cheat cards and sheets.
std::vector<WrittenFolder> foldersWritten(const App& app) {
    const Path& settings = app.install.settingsPath;
    std::vector<WrittenFolder> folders{
        {settings.parent_path(),
         {pathToUtf8(settings.filename()), pathToUtf8(telemetryLayoutPath(settings).filename())}},
        {app.install.root, {}},
        {raceLabDriversPath(app.install.root).parent_path(),
         {pathToUtf8(raceLabDriversPath(app.install.root).filename())}},
        {raceLabAiLinesPath(app.install.root).parent_path(), {}},
        {app.soundPacksFolder(), {}, true},
        {buildJobRecordPath(app.install.root).parent_path(), {}, true},
        {cheatCardFolderIn(app.photosFolder()), {}},
    };
    for (auto folder = folders.begin() + 1; folder != folders.end(); ++folder) {
        if (folder->folder == folders.front().folder) folder->folder.clear();  // the root, as a rule
    }
    return folders;
}

// Also removes what launchers that died left of their writes on the cards, in the backups folder and in the
// launcher's other folders.
std::string settleCutOffRestores(const CardPlaces& places, const std::vector<WrittenFolder>& written) {
    std::string told;
    for (const int slot : {1, 2}) {
        const CardSlot& card = places.slot(slot);
        if (!card.cardFile.empty()) clearCardFileLeftovers(card.cardFile);
        if (card.usesCardFile || !isFolder(card.folder.parent_path())) continue;
        // Work that another launcher does on a card right now is its own to finish.
        const FileLock lock = lockCard(card.folder, std::chrono::milliseconds{0});
        if (!lock.held()) continue;
        const std::string settled = settleCutOffRestore(card.folder, slot, places.backupsFolder);
        if (!settled.empty()) told += (told.empty() ? "" : " ") + settled;
        clearSaveFileLeftovers(card.folder);
    }
    if (const FileLock note = lockPendingGarageChange(places.backupsFolder, std::chrono::milliseconds{0});
        note.held()) {
        sweepGarageStagingLeftovers(places.backupsFolder);
    }
    // The backups, the notes and the log: a leftover of a launcher that runs is its writer's, and stays.
    clearLeftovers(places.backupsFolder, writeLeftover);
    for (const WrittenFolder& folder : written) {
        if (folder.folder.empty()) continue;
        clearWriteLeftovers(folder.folder, folder.kept);
        if (folder.jobNotes) clearLeftovers(folder.folder, jobRecordDraft);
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

void App::rereadSaves(std::optional<ShownSaveSeen> reading) {
    scanCards();
    refreshSaveDay(true);
    if (savesPage.saveOpen) readSave();
    if (reading) return takeSaveReading(std::move(*reading));
    rereadShownSave();
}

CardSaveLocation App::openSavesPageSaveForChange() const {
    // The pages ask in every frame: the last look at their save found where a change of it would go.
    const bool opened = savesPage.showsOpenedSave();
    if (opened && savesPage.opened.read()) return savesPage.opened.target;
    if (!opened && shownSave.looks.target) return *shownSave.looks.target;
    return {.message = kSaveStillLookedAt};
}

std::string App::garageChangeBlockedReason() const {
    // The page asks in every frame: the last reading of the save on view, or look at it, found where a change would
    // go. Another save, as of another slot, is on view once a look at it has come back, and so is its answer.
    // Until the first look is in, nothing is known of the card, and no change is offered.
    return changeBlockedReason(shownSave.looks.target.value_or(CardSaveLocation{.message = kSaveStillLookedAt}));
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
    change.preview = {};
    change.planning = true;
    garageChange.planTarget = std::move(target);
    ++garageChange.planAsks;
    ui.setScroll(kChangeDialogScroll, 0);
    modal = Modal::GarageChangeConfirm;
    // An unattended mode goes on from the plan.
    if (testMode) finishCardWork();
    startGaragePlan();
    while (testMode && change.planning && garageChange.plan.pending()) {
        if (std::optional<Stamped<GaragePlanFound, GaragePlanRead>> found =
                garageChange.plan.takeWithin(kWithoutWindow))
            takeGaragePlan(std::move(*found));
        startGaragePlan();
    }
}

void App::pollGaragePlan() {
    if (std::optional<Stamped<GaragePlanFound, GaragePlanRead>> found = garageChange.plan.take())
        takeGaragePlan(std::move(*found));
    startGaragePlan();
}

void App::startGaragePlan() {
    // Work on the card may have it half-way until it ends; the plan is made once it has.
    if (!garageChange.planning || modal != Modal::GarageChangeConfirm || garageChange.plan.pending() ||
        cardWorkRunning())
        return;
    garageChange.plan.start([read = garagePlanReadNow(), target = garageChange.planTarget,
                             request = garageChange.request, names = discData.names](const std::stop_token&) {
        const SaveLookedFor& lookedFor = read.lookedFor;
        GaragePlanFound found{.target = target ? *target : findChangeTarget(lookedFor.places, lookedFor.source)};
        found.preview = planOnTheCard(found.target, request, names.get());
        return Stamped<GaragePlanFound, GaragePlanRead>{read, std::move(found)};
    });
}

GaragePlanRead App::garagePlanReadNow() const { return {saveLookedForNow(), garageChange.planAsks}; }

void App::takeGaragePlan(Stamped<GaragePlanFound, GaragePlanRead> found) {
    // A plan of an earlier request is dropped; one made before the save was read again, or before work on a card
    // ended, is made again.
    std::optional<GaragePlanFound> plan = dropStale(std::optional{std::move(found)}, garagePlanReadNow());
    if (!plan) return;
    garageChange.target = std::move(plan->target);
    garageChange.preview = std::move(plan->preview);
    garageChange.planning = false;
}

void App::confirmGarageChange() {
    if (testMode || garageChange.planning || !garageChange.preview.ok) return;
    const GarageChangeState& change = garageChange;
    // The frame loop's answer may be two seconds old, and the work may wait for the card first: the machine is asked
    // just before the commit.
    startCardJob({.kind = CardJobKind::Change,
                  .slot = change.target.slot,
                  .work =
                      [target = change.target, request = change.request, fingerprint = change.preview.fingerprint,
                       gameBusy = gameRunning || shaderRun, names = discData.names, reread = shownSaveReading()] {
                          const int gameState = gameBusy ? 1 : isZrvRunning();
                          CardJobResult found = commitOffTheFrame(target, request, fingerprint, gameState, names);
                          found.otherGameFound = !gameBusy && gameState == 1;
                          found.shownSave = reread();
                          return found;
                      },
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
                      [places = currentCardPlaces(), written = foldersWritten(*this)] {
                          std::string restores = settleCutOffRestores(places, written);
                          CardJobResult found = settleNote(places.backupsFolder);
                          found.restoresMessage = std::move(restores);
                          return found;
                      },
                  .finish = showNoteCheck});
}

}  // namespace zrvstock
