// Keeps what the pages show of the saves on the cards up to date. Nothing here changes a file.
#include <memory>
#include <utility>

#include "app/app.h"
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "platform/clock.h"
#include "save/change/change_target.h"
#include "save/save_loader.h"

namespace zrvstock {
namespace {

constexpr double kSaveDayPeriod = 1;      // seconds
constexpr double kSaveLookPeriod = 1;     // seconds
constexpr double kUnreadRetryPeriod = 3;  // seconds

// The selected car and the compared ones outlast a reading of the save for as long as they are in its garage.
void correctCarChoices(App& app) {
    app.selectedGarageSlot = correctedSelection(app.garageView, app.selectedGarageSlot);
    std::vector<int> compared = correctedCompareSet(app.garageView, app.settings.compareCars);
    if (compared == app.settings.compareCars) return;
    app.settings.compareCars = std::move(compared);
    if (!app.testMode) app.markSettingsChanged();
}

// What a look finds of the save on view, reading the save when `read` or when its files have changed.
ShownSaveSeen lookAtShownSave(const SaveLookedFor& lookFor, std::string text,
                              const std::shared_ptr<const GameNames>& names,
                              const std::shared_ptr<const CarCatalogue>& catalogue, const std::string& shownKey,
                              bool read) {
    ShownSaveFound found{.text = std::move(text)};
    found.key = saveSourceKey(lookFor.source, names.get(), catalogue.get());
    if (read || found.key != shownKey) found.save = zrvsave::loadSaveAt(lookFor.source, specDbOf(names.get()));
    found.target = findChangeTarget(lookFor.places, lookFor.source);
    return {lookFor, std::move(found)};
}

}  // namespace

SaveSource App::currentSaveSource() const {
    return saveSource(currentCardPlaces().slot(settings.garageCard), testSaveCopy, install.root);
}

SaveLookedFor App::saveLookedForNow() const {
    return {.source = currentSaveSource().path,
            .places = currentCardPlaces(),
            .names = discData.names ? discData.names->serial : 0,
            .catalogue = discData.catalogue ? discData.catalogue->serial : 0,
            .readings = shownSave.looks.readings,
            .cardWorkEnded = cardWork.ended};
}

void App::refreshSave(bool force) {
    if (!force && cardWorkRunning()) return;  // the card may be half-way; the work reads it again at its end
    if (force) {
        ++shownSave.looks.readings;  // a look that runs now may have found what this reading replaces
        const SaveSource source = currentSaveSource();
        const GameNames* names = discData.names.get();
        shownSave.key = saveSourceKey(source.path, names, discData.catalogue.get());
        shownSave.text = source.text;
        showSave(zrvsave::loadSaveAt(source.path, specDbOf(names)));
        shownSave.looks.target = findChangeTarget(currentCardPlaces(), source.path);
        return;
    }
    // What the look found of another save, or of this one before a reading or work on its card, is no longer so.
    if (std::optional<ShownSaveFound> found = shownSave.looks.refresh.takeCurrent(saveLookedForNow()))
        takeSaveLook(std::move(*found));
    SaveLookedFor lookFor = saveLookedForNow();
    if (lookFor != shownSave.looks.lookedFor) shownSave.looks.refresh.ask();  // another save, or other disc data
    const double now = clockSeconds();
    if (!shownSave.looks.refresh.due(now, kSaveLookPeriod)) return;
    // A file that another program held open is unchanged once it lets go: only a new read finds that out.
    const bool unreadDue = shownSave.unreadAt >= 0 && now - shownSave.unreadAt >= kUnreadRetryPeriod;
    shownSave.looks.refresh.startWhenDue(
        now, kSaveLookPeriod,
        [lookFor, text = currentSaveSource().text, names = discData.names, catalogue = discData.catalogue,
         shownKey = shownSave.key,
         read = unreadDue || std::exchange(shownSave.looks.forced, false)](char, const std::stop_token&) {
            return Refreshed<ShownSaveSeen, char>{lookAtShownSave(lookFor, text, names, catalogue, shownKey, read), {}};
        });
    shownSave.looks.lookedFor = std::move(lookFor);
    // An unattended mode goes on from what the look finds.
    if (testMode) {
        if (std::optional<ShownSaveFound> found =
                shownSave.looks.refresh.takeCurrent(saveLookedForNow(), kWithoutWindow))
            takeSaveLook(std::move(*found));
    }
}

void App::lookAtSaveNow() { shownSave.looks.refresh.ask(); }

void App::rereadShownSave() {
    ++shownSave.looks.readings;  // a look that runs now may have found what the write replaced
    shownSave.looks.forced = true;
    shownSave.looks.refresh.ask();
    refreshSave(false);
}

std::function<ShownSaveSeen()> App::shownSaveReading() const {
    return [lookFor = saveLookedForNow(), text = currentSaveSource().text, names = discData.names,
            catalogue = discData.catalogue] { return lookAtShownSave(lookFor, text, names, catalogue, {}, true); };
}

void App::takeSaveReading(ShownSaveSeen seen) {
    // Made as the work on the card ended, of the save that was on view as it started: it counts while that save is
    // still the one on view, with the same disc data.
    const SaveLookedFor now = saveLookedForNow();
    seen.read.readings = now.readings;
    seen.read.cardWorkEnded = now.cardWorkEnded;
    std::optional<ShownSaveFound> found = dropStale(std::optional{std::move(seen)}, now);
    if (!found) return rereadShownSave();
    ++shownSave.looks.readings;  // a look that runs now found what the work replaced
    takeSaveLook(std::move(*found));
}

void App::takeSaveLook(ShownSaveFound found) {
    shownSave.looks.target = std::move(found.target);
    if (!found.save) return;
    shownSave.key = std::move(found.key);
    shownSave.text = std::move(found.text);
    showSave(*found.save);
}

void App::showSave(const zrvsave::SaveData& save) {
    const GameNames* names = discData.names.get();
    shownSave.unreadAt = save.unreadForNow() ? clockSeconds() : -1;
    gameProgress = readGameProgress(save, names);
    garageView = buildGarageView(save, gameProgress.view, discData.catalogue);
    refreshPendingChange(true);
    correctCarChoices(*this);
}

void App::pollPendingChange() {
    // What a look found while work on a card ran, or before it, is what the work has changed since.
    if (std::optional<PendingGarageChange> note = dropStale(garageChange.noteLooks.take(), cardWork.cards.stamp()))
        pendingChange = std::move(*note);
    if (garageChange.noteLooks.asked()) refreshPendingChange(garageChange.noteForced);
}

void App::refreshPendingChange(bool force) {
    if (!testSaveCopy.empty()) return;  // that save has no note
    garageChange.noteForced |= force;
    garageChange.noteLooks.ask();  // after the look that runs, if one does
    // The work reads the note again when it ends; until then a look would find it half-way.
    if (cardWorkRunning() || garageChange.noteLooks.running()) return;
    garageChange.noteLooks.startWhenDue(
        clockSeconds(), 0,
        [folder = backupsFolder(), shown = pendingChange, read = cardWork.cards.stamp(),
         forced = std::exchange(garageChange.noteForced, false)](char, const std::stop_token&) {
            const bool reads = forced || pendingGarageChangeMayDiffer(shown, folder);
            return Refreshed<Stamped<PendingGarageChange>, char>{
                {read, reads ? classifyPendingGarageChange(folder) : shown}, {}};
        });
}

void App::refreshSaveDay(bool force) {
    // A look that overlapped work on a card found what the work has replaced since.
    if (std::optional<SaveDay> day = cheatsPage.dayLooks.takeCurrent(cardWork.cards.stamp()))
        slot1Day = std::move(*day);
    if (force) {
        cheatsPage.dayLooks.ask();
        cheatsPage.dayForced = true;
    }
    // Whether the slot holds a save is the scan's to tell: a look before the first scan would find none.
    if (cardsLooking() || !cheatsPage.dayLooks.due(clockSeconds(), kSaveDayPeriod)) return;
    cheatsPage.dayLooks.startWhenDue(clockSeconds(), kSaveDayPeriod,
                                     [ask = saveDayAsk(currentCardPlaces().slot(1), cardScan), last = slot1Day,
                                      forced = std::exchange(cheatsPage.dayForced, false),
                                      read = cardWork.cards.stamp()](char, const std::stop_token&) {
                                         SaveDay day = lookAtSlotDay(last, ask, forced);
                                         return Refreshed<Stamped<SaveDay>, char>{{read, std::move(day)}, {}};
                                     });
    // An unattended mode goes on from what the look finds.
    if (testMode) slot1Day = cheatsPage.dayLooks.takeCurrent(cardWork.cards.stamp(), kWithoutWindow).value_or(slot1Day);
}

void App::refreshExtraCarsInSaves() {
    const CardPlaces places = currentCardPlaces();
    for (std::size_t i = 0; i < extraCarSlots.size(); ++i) refreshExtraCarSlot(extraCarSlots[i], places.slots[i]);
}

}  // namespace zrvstock
