/*
 * Turns the state of a save and the outcome of a change into the sentences the user reads. The
 * checks share one convention: an empty string allows the action, and anything else is the reason
 * to show against it. A car service is judged first by whether the car can use it and then by
 * whether the credits cover its price. The message of a finished change joins a sentence chosen by
 * kind with the name of the backup. Nothing here keeps state, so the calls may come in any order.
 */
#include "save/change/change_texts.h"

#include <algorithm>
#include <cmath>

#include "disc/game_names.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

bool isOnNameKeyboard(char c) { return isLetter(c) || isDigit(c) || c == ' '; }

// Why the car has no use for a paid service; null when it has.
const char* whyNotNeeded(const GarageView::Car& car, GarageChangeKind kind) {
    using enum GarageChangeKind;
    // The condition tests come before those on oil, dirt and body wear, so a car without a usable
    // condition gets that reason whichever of these services is asked for.
    if (car.conditionSource == ConditionSource::Odometer) return refusal::kNeverDriven;
    if (car.conditionFixed) return refusal::kConditionFixed;
    // Below 0.05 km the distance would print as "0.0 km": 0.04 counts as fresh, 0.05 does not.
    if (kind == OilChange && car.oilKm < 0.05) return "The oil is fresh.";
    if (kind == Wash && car.dirt <= 0) return "The car is clean.";
    if (kind == RigidityRefresh && !hasTuneShop(car.catalogueCar.get())) return refusal::kNoTuneShop;
    // The limit itself still counts as fresh: 500 km is refused, 500.1 km goes on to the price
    // check.
    if (kind == RigidityRefresh && car.bodyWearKm <= kFreshBodyKm) {
        return "Body wear is 500 km or less: ZRV counts the body as fresh and says the Rigidity Refresher Plan is "
               "already done.";
    }
    return nullptr;
}

std::string whatWasDone(const GarageChange& change) {
    const std::string car = changeCarName(change);
    // The text brings its own full stop, as in " (Cr. 50).", so the sentences that end with it add
    // none.
    const std::string price = " (" + formatCredits(change.price) + ").";
    switch (change.kind) {
        case GarageChangeKind::OilChange: return "Done: the oil of your " + car + " is changed" + price;
        case GarageChangeKind::Wash: return "Done: your " + car + " is washed" + price;
        case GarageChangeKind::RemoveRigidity: return "Done: Increase Rigidity is off your " + car + ".";
        case GarageChangeKind::AddCar:
            // A car that was not charged for gets a bare full stop, although the request still
            // carries its price.
            return "Done: the " + car + " is in your garage" + (change.charged ? price : ".") +
                   " ZRV shows it the next time it starts.";
        case GarageChangeKind::RigidityRefresh:
            return "Done: the body of your " + car + " is refreshed, body wear 0 km" + price;
        case GarageChangeKind::Repair:
            return "Done: your save is repaired. The extra data the old memory-card bug left in it is gone, and its "
                   "files are ZRV's own sizes.";
        case GarageChangeKind::Rename:
            return "Done: your name in ZRV is now \"" + change.newName + "\". ZRV shows it the next time it starts.";
    }
    return {};
}

}  // namespace

std::string checkPlayerName(std::string_view name) {
    // Catches both an empty name and one made of spaces alone. It must stay ahead of the front()
    // and back() calls below, which need at least one character.
    if (name.find_first_not_of(' ') == name.npos) return "Type a name: ZRV takes no empty name (\"No letters\").";
    if (name.size() > kLongestPlayerName) {
        return format("ZRV's name entry takes at most %zu letters; this name has %zu.", kLongestPlayerName,
                      name.size());
    }
    if (!std::ranges::all_of(name, isOnNameKeyboard)) {
        return "Use letters A-Z and a-z, digits 0-9 and spaces only (what ZRV's own name keyboard surely has).";
    }
    if (name.front() == ' ' || name.back() == ' ') return "No space at the start or the end of the name.";
    return {};
}

std::string checkNewPlayerName(std::string_view name, std::string_view currentName) {
    std::string reason = checkPlayerName(name);
    // Compared only once the name is valid, and exactly: a change of case alone counts as a new
    // name.
    if (reason.empty() && name == currentName) reason = "That is the name the save has already.";
    return reason;
}

std::string carConditionNote(const GarageView& view, const GarageView::Car& car, GarageChangeKind kind) {
    if (!view.ok) return refusal::kNoSave;
    // Taking the part off costs nothing and does not depend on the car's condition, so it is
    // decided before those checks and before the credits are looked at.
    if (kind == GarageChangeKind::RemoveRigidity) return car.increaseRigidity ? "" : refusal::kNoRigidity;
    if (const char* reason = whyNotNeeded(car, kind)) return reason;
    if (!view.hasCredits) return refusal::kNoCredits;
    const std::uint64_t price = servicePrice(kind);
    // Credits equal to the price are enough: 50 pays for a wash, while 49 gives "ZRV charges Cr.
    // 50; this save has Cr. 49."
    if (view.credits >= price) return {};
    return "ZRV charges " + formatCredits(price) + "; this save has " + formatCredits(view.credits) + ".";
}

std::string carColourName(const GameNames* names, std::uint32_t carId, int colourIndex, bool black) {
    if (names) {
        if (const auto colour = names->entryText(carId, colourIndex); colour && !colour->name.empty())
            return colour->name;
    }
    // Indexes count from 0 but the label counts from 1, so index 0 reads "Colour 1". The sum is
    // made in 64 bits, so the largest int cannot overflow.
    return black ? "Black" : format("Colour %d", colourIndex + std::int64_t{1});
}

std::string changeColourName(const GarageChange& change, const GameNames* names) {
    // Black can be passed as false because a request for a black version carries its own label,
    // which wins here.
    return change.colourLabel.empty() ? carColourName(names, change.carId, change.colourIndex, false)
                                      : change.colourLabel;
}

std::string changeCarName(const GarageChange& change) { return change.carName.empty() ? "car" : change.carName; }

std::string garageChangeDoneMessage(const GarageChange& change, const Path& backupPath) {
    return whatWasDone(change) + " The card as it was is saved in backups\\" + pathToUtf8(backupPath.filename()) +
           " (Saves > Restore puts it back).";
}

std::string formatCredits(std::uint64_t credits) { return "Cr. " + formatThousands(credits); }

std::string formatKm(double km) {
    // A damaged save can hold any float; what no integer holds is printed as it is.
    if (km < 100 || !(km < 1e18)) return format("%.1f km", km);
    // Only values from 100 up to below 1e18 get here, so the rounded number fits and is never
    // negative: 1234.5 becomes "1,235 km". NaN and infinity fail the comparison above and are
    // printed by the other branch.
    return formatThousands(static_cast<std::uint64_t>(std::llround(km))) + " km";
}

}  // namespace zrvstock
