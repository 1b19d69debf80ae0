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

// Beside the frames: what a look at the opened save finds, and, when its key is not `shownKey` or when asked to read it
// anyway, what it holds.
OpenedSaveSeen lookAtOpenedSave(const SaveLookedFor& lookFor, const std::shared_ptr<const GameNames>& names,
                                const std::string& shownKey, bool readAnyway) {
    OpenedSaveFound found{.key = saveSourceKey(lookFor.source, names.get(), nullptr)};
    if (readAnyway || found.key != shownKey) {
        const zrvsave::SaveData save = zrvsave::loadSaveAt(lookFor.source, specDbOf(names.get()));
        found.unread = save.unreadForNow();
        found.view = buildSaveView(save, names.get());
    }
    found.target = findChangeTarget(lookFor.places, lookFor.source);
    return {lookFor, std::move(found)};
}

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
    ++savesPage.openedReadings;  // a look that runs now may have found what this reading replaces
    savesPage.openedForced = true;
    savesPage.openedLooks.ask();
    refreshOpenedSave();
}

SaveLookedFor App::openedSaveLookedForNow() const {
    return {.source = savesPage.opened.path,
            .places = currentCardPlaces(),
            .names = discData.names ? discData.names->serial : 0,
            .readings = savesPage.openedReadings,
            .cardWorkEnded = cardWork.ended};
}

void App::refreshOpenedSave() {
    // The card may be half-way; the work has it read again at its end. An unattended mode goes on from what the looks
    // find, and has no window to keep answering.
    if (cardWorkRunning() && !testMode) return;
    const std::chrono::milliseconds wait = testMode ? kWithoutWindow : std::chrono::milliseconds{0};
    takeOpenedSaveLook(wait);
    SaveLookedFor lookFor = openedSaveLookedForNow();
    if (lookFor != savesPage.openedLookedFor) savesPage.openedLooks.ask();  // another save, or other disc data
    const double now = clockSeconds();
    if (!savesPage.openedLooks.due(now, kLookPeriod)) return;
    const OpenedSave& opened = savesPage.opened;
    // A file that another program held open is unchanged once it lets go: only a new read finds that out.
    const bool readAnyway = std::exchange(savesPage.openedForced, false) ||
                            (opened.unreadAt >= 0 && now - opened.unreadAt >= kUnreadRetryPeriod);
    savesPage.openedLooks.startWhenDue(
        now, kLookPeriod,
        [lookFor, names = discData.names, shownKey = opened.key, readAnyway](char, const std::stop_token&) {
            return Refreshed<OpenedSaveSeen, char>{lookAtOpenedSave(lookFor, names, shownKey, readAnyway), {}};
        });
    savesPage.openedLookedFor = std::move(lookFor);
    takeOpenedSaveLook(wait);
}

void App::takeOpenedSaveLook(std::chrono::milliseconds wait) {
    // What the look found of another save, or of this one before a reading or work on its card, is no longer so.
    std::optional<OpenedSaveFound> found = savesPage.openedLooks.takeCurrent(openedSaveLookedForNow(), wait);
    if (!found) return;
    OpenedSave& opened = savesPage.opened;
    opened.target = std::move(found->target);
    if (!found->view) return;
    opened.key = std::move(found->key);
    opened.view = std::move(*found->view);
    opened.unreadAt = found->unread ? clockSeconds() : -1;
}

}  // namespace zrvstock
