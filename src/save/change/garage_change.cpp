/*
 * Builds the requests that are later planned and committed; nothing here touches a save. Each
 * factory starts from the defaults for its kind and fills in just the fields that kind needs. A
 * dealer's hidden car is first built as a new purchase and then adjusted to how its offer is sold.
 */
#include "save/change/garage_change.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "disc/car_catalogue.h"
#include "disc/car_facts.h"

namespace zrvstock {
namespace {

constexpr const char* kBlackLabel = "black";

GarageChange changeOfKind(GarageChangeKind kind) {
    GarageChange change;
    change.kind = kind;
    return change;
}

}  // namespace

// A car without catalogue data passes, so missing data alone never blocks the refresh.
bool hasTuneShop(const CatalogueCar* car) { return !car || (car->rowCode != 0 && car->rowCode != 33); }

GarageChange GarageChange::repair() { return changeOfKind(GarageChangeKind::Repair); }

GarageChange GarageChange::rename(std::string newName) {
    GarageChange change = changeOfKind(GarageChangeKind::Rename);
    change.newName = std::move(newName);
    return change;
}

GarageChange GarageChange::carService(const GarageView::Car& car, GarageChangeKind kind) {
    GarageChange change = changeOfKind(kind);
    change.slot = car.slot;
    change.carName = car.fullName.empty() ? car.name : car.fullName;
    change.carId = car.carId;
    change.label = car.label;
    change.price = servicePrice(kind);
    // Follows from the price: a refresh at 50,000 is charged, while taking off Increase Rigidity
    // at 0 is not.
    change.charged = change.price > 0;
    change.tuneShop = hasTuneShop(car.catalogueCar.get());
    return change;
}

GarageChange GarageChange::buyCar(const CatalogueCar& car, bool charged) {
    GarageChange change = changeOfKind(GarageChangeKind::AddCar);
    change.carId = car.id;
    change.label = car.label;
    change.carName = car.fullName.empty() ? car.displayName : car.fullName;
    change.acquiredKind = zrvsave::AcquiredKind::BoughtNew;
    // The clamp comes before the multiplication so that the product fits an int: 300 becomes
    // 30,000, a negative power becomes 0, and the ceiling is 21,474,836 * 100 = 2,147,483,600.
    change.powerHundredths = std::clamp(car.powerPs, 0, std::numeric_limits<int>::max() / 100) * 100;
    change.weightKg = std::max(car.weightKg, 0);
    change.charged = charged;
    change.price = static_cast<std::uint32_t>(car.price);
    return change;
}

GarageChange GarageChange::addCar(const CarCatalogue& catalogue, const HiddenCarOffer& offer, bool charged) {
    const CatalogueCar* car = catalogue.findByLabel(offer.label);
    // The caller must look for an empty label, since the request is otherwise an ordinary AddCar
    // with default values.
    if (!car) return changeOfKind(GarageChangeKind::AddCar);

    GarageChange change = buyCar(*car, charged);
    change.colourIndex = offer.colourIndex;
    // With week -1, shades 6 and 0 are both sold new. Week 99 makes a used car, which replaces the
    // distance, the kind of purchase and the price that buyCar set.
    const bool soldNew = offer.usedCarWeek < 0 && offer.blackShade >= 0;
    if (!soldNew) {
        const std::uint32_t km = typicalDistanceByYear(car->year).low;
        change.distanceMetres = static_cast<int>(km * 1000);
        change.acquiredKind = zrvsave::AcquiredKind::BoughtUsed;
        change.price = usedCarPrice(static_cast<std::uint32_t>(car->price), km);
    }
    // A used offer is always marked as a black version; a new one only with a shade above 0, so
    // shade 6 is and shade 0 is not.
    change.blackPrizeVersion = !soldNew || offer.blackShade > 0;
    if (change.blackPrizeVersion) change.colourLabel = kBlackLabel;
    return change;
}

GarageChange GarageChange::withColour(GarageChange request, int colourIndex, const HiddenCarOffer* offer) {
    request.colourIndex = colourIndex;
    // Black belongs to the offer's own colour alone. Any other colour, or no offer, clears the
    // label, so that one left from an earlier choice does not name the new colour.
    request.colourLabel = offer && offer->blackShade > 0 && colourIndex == offer->colourIndex ? kBlackLabel : "";
    return request;
}

}  // namespace zrvstock
