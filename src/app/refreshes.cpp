// What the launcher lists and reads of the disk every few seconds, beside the frames: the frames ask for it and show
// what came in last.
#include <limits>

#include "app/app.h"
#include "platform/clock.h"

namespace zrvstock {
namespace {

constexpr double kSavesPageScanPeriod = 5;  // seconds
constexpr double kOnlyWhenAsked = std::numeric_limits<double>::infinity();

}  // namespace

void App::pollRefreshes(double now) {
    takeHudPictures(hudPage);
    takeRaceLabAiCars(raceLabPage);
    takeRaceLabRecordings(raceLabPage);
    takeRaceLabSend(raceLabPage, {}, closing_.asked);
    takeCardScan();
    // Work on a card reads it again when it ends; until then a scan would find it half-way.
    if (!cardWorkRunning()) startCardScan(now, page == Page::Saves ? kSavesPageScanPeriod : kOnlyWhenAsked);
}

void App::scanCards() {
    cardWork.scans.ask();
    startCardScan(clockSeconds(), kOnlyWhenAsked);
    // An unattended mode goes on from what the scan finds, and has no window to keep answering.
    if (testMode) takeCardScan(kWithoutWindow);
}

void App::startCardScan(double now, double period) {
    if (!cardWork.scans.due(now, period)) return;  // the places are worked out from the settings, with looks at folders
    cardWork.scans.startWhenDue(
        now, period,
        [places = currentCardPlaces(), demo = options.demo, extraCars = extraCarSlots, read = cardWork.cards.stamp()](
            CardScanMemory memory, const std::stop_token&) mutable {
            CardsFound found{scanCardPlaces(places, demo, &memory), std::move(extraCars)};
            for (std::size_t i = 0; i < found.extraCars.size(); ++i)
                refreshExtraCarSlot(found.extraCars[i], places.slots[i]);
            return Refreshed<Stamped<CardsFound>, CardScanMemory>{{read, std::move(found)}, std::move(memory)};
        });
}

bool App::takeCardScan(std::chrono::milliseconds wait) {
    // A scan that overlapped work on a card found what the work has replaced since.
    std::optional<CardsFound> found = cardWork.scans.takeCurrent(cardWork.cards.stamp(), wait);
    if (!found) return false;
    cardScan = std::move(found->scan);
    extraCarSlots = std::move(found->extraCars);
    return true;
}

}  // namespace zrvstock
