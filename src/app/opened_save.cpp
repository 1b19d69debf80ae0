// The save that the Saves page has open: looked at once a second beside the frames, and read in that look when its
// files have changed. Nothing here changes a file.
#include <chrono>
#include <utility>

#include "app/app.h"
#include "disc/game_names.h"
#include "platform/clock.h"
#include "save/change/change_target.h"
#include "save/save_loader.h"

namespace zrvstock {
namespace {

constexpr double kLookPeriod = 1;         // seconds
constexpr double kUnreadRetryPeriod = 3;  // seconds

}  // namespace

void App::openSave(const Path& path, std::string label) {
    savesPage.opened = {.path = path, .label = std::move(label)};
    savesPage.cardsView = CardsView::OpenedSave;
    savesPage.saveOpen = true;
    ui.setScroll(kOpenedSaveScroll, 0);
    ui.setScroll(kOpenedCarsScroll, 0);
    readSave();
}

void App::readSave() {
    ++openedSaveReadings_;  // a look that runs now may have found what this reading replaces
    openedSaveForced_ = true;
    openedSaveLooks_.ask();
    refreshOpenedSave();
}

SaveLookedFor App::openedSaveLookedForNow() const {
    return {.source = savesPage.opened.path,
            .places = currentCardPlaces(),
            .names = discData.names ? discData.names->serial : 0,
            .readings = openedSaveReadings_,
            .cardWorkEnded = cardWork.ended};
}

void App::refreshOpenedSave() {
    // The card may be half-way; the work has it read again at its end. An unattended mode goes on from what the looks
    // find, and has no window to keep answering.
    if (cardWorkRunning() && !testMode) return;
    const std::chrono::milliseconds wait = testMode ? kWithoutWindow : std::chrono::milliseconds{0};
    if (std::optional<OpenedSaveSeen> seen = openedSaveLooks_.takeWithin(wait)) takeOpenedSaveLook(std::move(*seen));
    SaveLookedFor lookFor = openedSaveLookedForNow();
    if (lookFor != openedSaveLookedFor_) openedSaveLooks_.ask();  // another save, or other disc data
    const double now = clockSeconds();
    if (!openedSaveLooks_.due(now, kLookPeriod)) return;
    const OpenedSave& opened = savesPage.opened;
    // A file that another program held open is unchanged once it lets go: only a new read finds that out.
    const bool readAnyway = std::exchange(openedSaveForced_, false) ||
                            (opened.unreadAt >= 0 && now - opened.unreadAt >= kUnreadRetryPeriod);
    openedSaveLooks_.startWhenDue(
        now, kLookPeriod,
        [lookFor, names = discData.names, shownKey = opened.key, readAnyway](char, const std::stop_token&) {
            return Refreshed<OpenedSaveSeen, char>{lookAtOpenedSave(lookFor, names, shownKey, readAnyway), {}};
        });
    openedSaveLookedFor_ = std::move(lookFor);
    if (std::optional<OpenedSaveSeen> seen = openedSaveLooks_.takeWithin(wait)) takeOpenedSaveLook(std::move(*seen));
}

App::OpenedSaveSeen App::lookAtOpenedSave(const SaveLookedFor& lookFor, const std::shared_ptr<const GameNames>& names,
                                          const std::string& shownKey, bool readAnyway) {
    OpenedSaveSeen seen{.lookedFor = lookFor};
    seen.key = saveSourceKey(lookFor.source, names.get(), nullptr);
    if (readAnyway || seen.key != shownKey) {
        const zrvsave::SaveData save = zrvsave::loadSaveAt(lookFor.source, specDbOf(names.get()));
        seen.unread = save.unreadForNow();
        seen.view = buildSaveView(save, names.get());
    }
    seen.target = findChangeTarget(lookFor.places, lookFor.source);
    return seen;
}

void App::takeOpenedSaveLook(OpenedSaveSeen seen) {
    // What the look found of another save, or of this one before a reading or work on its card, is no longer so.
    if (seen.lookedFor != openedSaveLookedForNow()) return openedSaveLooks_.ask();
    OpenedSave& opened = savesPage.opened;
    opened.target = std::move(seen.target);
    if (!seen.view) return;
    opened.key = std::move(seen.key);
    opened.view = std::move(*seen.view);
    opened.unreadAt = seen.unread ? clockSeconds() : -1;
}

}  // namespace zrvstock
