/*
 * Builds the four service rows for one garage car and the text about a car whose pack is not in
 * use. carServices first fills in state, wear and price from the car's figures. A second pass then
 * settles whether each service is offered. That pass rests on one convention: an empty note from
 * carConditionNote means the service may be offered, and a note with text is the reason why not.
 * isUnreadPackCar overrides that for the pack's car, and unreadPackCarsText uses the same test, so
 * the two agree.
 */
#include "save/garage/car_services.h"

#include <algorithm>

#include "save/change/change_texts.h"
#include "save/summary/slot_facts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using enum GarageChangeKind;

// RemoveRigidity is served by the default branch, so a kind added later would silently get its
// text unless it has a case of its own.
const char* whatItDoes(GarageChangeKind kind) {
    switch (kind) {
        case OilChange: return "Fresh oil, as ZRV's own oil change leaves it.";
        case Wash: return "A clean car, as ZRV's own car wash leaves it.";
        case RigidityRefresh: return "Body wear back to 0 km, as ZRV's Rigidity Refresher Plan leaves it.";
        default: return "ZRV has no way to take this part off. Its tune shop then offers it again.";
    }
}

// The price comes from servicePrice for the same kind as the row, so label and row must be given
// the same kind. RemoveRigidity does not go through here: its label says free outright.
std::string priced(const char* action, GarageChangeKind kind) {
    return format("%s (%s)", action, formatCredits(servicePrice(kind)));
}

}  // namespace

std::array<CarService, 4> carServices(const GarageView& garage, const GarageView::Car& car,
                                      std::string_view packProblem) {
    // Marks the oil and body wear distances as approximate when the car's condition is not known
    // exactly. Dirt never gets the prefix.
    const char* about = car.conditionKnown ? "" : "about ";
    const std::string oil = about + formatKm(car.oilKm) + (car.oilChangeDue ? ", change due" : " on this oil");
    std::array<CarService, 4> services{{
        {OilChange, "Oil", oil, car.oilKm / kOilDueKm, car.oilChangeDue, priced("Change the oil", OilChange)},
        {Wash, "Dirt", format("%.0f%%", car.dirt * 100), car.dirt, car.dirt >= kDirtyFrom, priced("Wash", Wash)},
        {RigidityRefresh, "Body wear", about + formatKm(car.bodyWearKm), car.bodyWearKm / kMostBodyWearKm,
         car.bodyWearKm >= kMostBodyWearKm, priced("Rigidity Refresh", RigidityRefresh)},
        {RemoveRigidity, "Increase Rigidity", car.increaseRigidity ? "Fitted" : "Not fitted", std::nullopt, false,
         "Remove it (free)"},
    }};
    const bool unread = isUnreadPackCar(car, packProblem);
    for (CarService& service : services) {
        // The ratios above can pass 1: oil used for twice kOilDueKm gives 2, which is held at 1.
        // RemoveRigidity has no wear and keeps its nullopt.
        if (service.wear) service.wear = std::clamp(*service.wear, 0.0, 1.0);
        service.note = unread ? "No change while the extra-cars pack is not used (see above)."
                              : carConditionNote(garage, car, service.kind);
        // This must be read before the next line fills the note, because an empty note is what
        // marks the service as offered.
        service.offered = service.note.empty();
        if (service.offered) service.note = whatItDoes(service.kind);
    }
    return services;
}

// All three must hold: the pack car's id, no catalogue entry for it, and a stated problem. An
// empty packProblem, the default of carServices, therefore never blocks a car.
bool isUnreadPackCar(const GarageView::Car& car, std::string_view packProblem) {
    return car.carId == kExtraCarId && !car.catalogueCar && !packProblem.empty();
}

std::string unreadPackCarsText(const GarageView& garage, std::string_view packProblem) {
    const auto unread = [&](const GarageView::Car& car) { return isUnreadPackCar(car, packProblem); };
    const auto car = std::ranges::find_if(garage.cars, unread);
    if (car == garage.cars.end()) return {};
    return format("%s is the extra-cars pack's car, which the launcher reads from the pack, and the pack is not used: "
                  "%s. Until it can be used, no change is made to that car.",
                  car->name, packProblem);
}

}  // namespace zrvstock
