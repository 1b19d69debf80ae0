// The App's side of a change to a save: the request, its confirmation, and the check for one that was cut off.
#include <utility>

#include "app/app.h"
#include "disc/game_names.h"
#include "platform/running_programs.h"
#include "save/change/change_target.h"
#include "save/save_loader.h"
#include "util/product.h"

namespace zrvstock {
namespace {

const zrvsave::SpecDb* specDbOf(const GameNames* names) { return names ? names->spec.get() : nullptr; }

// The frame loop's answer may be two seconds old, so the machine is asked again.
int gameStateNow(App& app) {
    if (app.gameRunning || app.shaderRun) return 1;
    const int state = isZrvRunning();
    if (state == 1) app.otherGameRunning = true;
    return state;
}

}  // namespace

void App::openSave(const Path& path, std::string label) {
    savesPage.opened = {.path = path, .label = std::move(label)};
    savesPage.cardsView = CardsView::OpenedSave;
    savesPage.saveOpen = true;
    ui.setScroll(kOpenedSaveScroll, 0);
    ui.setScroll(kOpenedCarsScroll, 0);
}

void App::readSave() {
    OpenedSave& opened = savesPage.opened;
    const GameNames* names = discData.names.get();
    opened.key = saveSourceKey(opened.path, names, nullptr);
    opened.view = buildSaveView(zrvsave::loadSaveAt(opened.path, specDbOf(names)), names);
}

void App::rereadSaves() {
    scanCards();
    refreshSaveDay(true);
    if (savesPage.saveOpen) readSave();
    refreshSave(true);
}

CardSaveLocation App::openSavesPageSaveForChange() const {
    const Path source = savesPage.showsOpenedSave() ? savesPage.opened.path : currentSaveSource().path;
    return findChangeTarget(currentCardPlaces(), source);
}

std::string App::garageChangeBlockedReason() const {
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
    commitGarageChange(gameStateNow(*this));
    setStatus(garageChange.result.message, garageChange.result.ok ? ui::ThemeSlot::Ok : ui::ThemeSlot::Error);
    ui.setScroll(kChangeDialogScroll, 0);
    modal = Modal::GarageChangeResult;
}

void App::commitGarageChange(int gameState) {
    GarageChangeState& change = garageChange;
    const GameNames* names = discData.names.get();
    change.result = applyGarageChange(change.target, change.request, change.preview.fingerprint, gameState,
                                      specDbOf(names), names, product::kVersion);
    if (change.result.ok && change.preview.newSlot >= 0) selectedGarageSlot = change.preview.newSlot;
    rereadSaves();
}

void App::checkPendingGarageChange() {
    std::string message;
    const bool settled = reportPendingGarageChange(backupsFolder(), &message);
    pendingChange = classifyPendingGarageChange(backupsFolder());
    // A note that is still there could not be removed, or is another launcher's.
    const ui::ThemeSlot tone = pendingChange.present ? ui::ThemeSlot::Warning : ui::ThemeSlot::Ok;
    if (!message.empty()) setStatus("Garage: " + message, tone);
    if (!settled) modal = Modal::GarageCutOff;
}

}  // namespace zrvstock
