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
    ShownSaveSeen seen{.lookedFor = lookFor, .text = std::move(text)};
    seen.key = saveSourceKey(lookFor.source, names.get(), catalogue.get());
    if (read || seen.key != shownKey) seen.save = zrvsave::loadSaveAt(lookFor.source, specDbOf(names.get()));
    seen.target = findChangeTarget(lookFor.places, lookFor.source);
    return seen;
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
            .readings = shownSaveReadings_,
            .cardWorkEnded = cardWork.ended};
}

void App::refreshSave(bool force) {
    if (!force && cardWorkRunning()) return;  // the card may be half-way; the work reads it again at its end
    if (force) {
        ++shownSaveReadings_;  // a look that runs now may have found what this reading replaces
        const SaveSource source = currentSaveSource();
        const GameNames* names = discData.names.get();
        shownSaveKey = saveSourceKey(source.path, names, discData.catalogue.get());
        shownSaveText = source.text;
        showSave(zrvsave::loadSaveAt(source.path, specDbOf(names)));
        shownSaveTarget_ = findChangeTarget(currentCardPlaces(), source.path);
        return;
    }
    if (std::optional<ShownSaveSeen> seen = shownSaveLooks_.take()) takeSaveLook(std::move(*seen));
    SaveLookedFor lookFor = saveLookedForNow();
    if (lookFor != shownSaveLookedFor_) shownSaveLooks_.ask();  // another save, or other disc data
    const double now = clockSeconds();
    if (!shownSaveLooks_.due(now, kSaveLookPeriod)) return;
    // A file that another program held open is unchanged once it lets go: only a new read finds that out.
    const bool unreadDue = shownSaveUnreadAt >= 0 && now - shownSaveUnreadAt >= kUnreadRetryPeriod;
    shownSaveLooks_.startWhenDue(
        now, kSaveLookPeriod,
        [lookFor, text = currentSaveSource().text, names = discData.names, catalogue = discData.catalogue,
         shownKey = shownSaveKey,
         read = unreadDue || std::exchange(shownSaveForced_, false)](char, const std::stop_token&) {
            return Refreshed<ShownSaveSeen, char>{lookAtShownSave(lookFor, text, names, catalogue, shownKey, read), {}};
        });
    shownSaveLookedFor_ = std::move(lookFor);
    // An unattended mode goes on from what the look finds.
    if (testMode) {
        if (std::optional<ShownSaveSeen> seen = shownSaveLooks_.takeWithin(kWithoutWindow))
            takeSaveLook(std::move(*seen));
    }
}

void App::lookAtSaveNow() { shownSaveLooks_.ask(); }

void App::rereadShownSave() {
    ++shownSaveReadings_;  // a look that runs now may have found what the write replaced
    shownSaveForced_ = true;
    shownSaveLooks_.ask();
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
    seen.lookedFor.readings = now.readings;
    seen.lookedFor.cardWorkEnded = now.cardWorkEnded;
    if (seen.lookedFor != now) return rereadShownSave();
    seen.lookedFor.readings = ++shownSaveReadings_;  // a look that runs now found what the work replaced
    takeSaveLook(std::move(seen));
}

void App::takeSaveLook(ShownSaveSeen seen) {
    // What the look found of another save, or of this one before a reading or work on its card, is no longer so.
    if (seen.lookedFor != saveLookedForNow()) return shownSaveLooks_.ask();
    shownSaveTarget_ = std::move(seen.target);
    if (!seen.save) return;
    shownSaveKey = std::move(seen.key);
    shownSaveText = std::move(seen.text);
    showSave(*seen.save);
}

void App::showSave(const zrvsave::SaveData& save) {
    const GameNames* names = discData.names.get();
    shownSaveUnreadAt = save.unreadForNow() ? clockSeconds() : -1;
    gameProgress = readGameProgress(save, names);
    garageView = buildGarageView(save, gameProgress.view, discData.catalogue);
    refreshPendingChange(true);
    correctCarChoices(*this);
}

void App::pollPendingChange() {
    // What a look found while work on a card ran, or before it, is what the work has changed since.
    if (std::optional<PendingNoteSeen> seen = pendingNoteLooks_.take();
        seen && !cardWorkRunning() && seen->cardWorkEnded == cardWork.ended) {
        pendingChange = std::move(seen->note);
    }
    if (pendingNoteLooks_.asked()) refreshPendingChange(pendingNoteForced_);
}

void App::refreshPendingChange(bool force) {
    if (!testSaveCopy.empty()) return;  // that save has no note
    pendingNoteForced_ |= force;
    pendingNoteLooks_.ask();  // after the look that runs, if one does
    // The work reads the note again when it ends; until then a look would find it half-way.
    if (cardWorkRunning() || pendingNoteLooks_.running()) return;
    pendingNoteLooks_.startWhenDue(
        clockSeconds(), 0,
        [folder = backupsFolder(), shown = pendingChange, ended = cardWork.ended,
         forced = std::exchange(pendingNoteForced_, false)](char, const std::stop_token&) {
            const bool read = forced || pendingGarageChangeMayDiffer(shown, folder);
            return Refreshed<PendingNoteSeen, char>{{read ? classifyPendingGarageChange(folder) : shown, ended}, {}};
        });
}

void App::refreshSaveDay(bool force) {
    if (std::optional<SaveDay> day = saveDayLooks_.take()) slot1Day = std::move(*day);
    if (force) {
        saveDayLooks_.ask();
        saveDayForced_ = true;
    }
    // Whether the slot holds a save is the scan's to tell: a look before the first scan would find none.
    if (cardsLooking() || !saveDayLooks_.due(clockSeconds(), kSaveDayPeriod)) return;
    saveDayLooks_.startWhenDue(clockSeconds(), kSaveDayPeriod,
                               [ask = saveDayAsk(currentCardPlaces().slot(1), cardScan), last = slot1Day,
                                forced = std::exchange(saveDayForced_, false)](char, const std::stop_token&) {
                                   SaveDay day = lookAtSlotDay(last, ask, forced);
                                   return Refreshed<SaveDay, char>{std::move(day), {}};
                               });
    // An unattended mode goes on from what the look finds.
    if (testMode) slot1Day = saveDayLooks_.takeWithin(kWithoutWindow).value_or(slot1Day);
}

void App::refreshExtraCarsInSaves() {
    const CardPlaces places = currentCardPlaces();
    for (std::size_t i = 0; i < extraCarSlots.size(); ++i) refreshExtraCarSlot(extraCarSlots[i], places.slots[i]);
}

}  // namespace zrvstock
