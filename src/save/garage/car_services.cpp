#include "save/garage/car_services.h"

#include <algorithm>

#include "save/change/change_texts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

using enum GarageChangeKind;

const char* whatItDoes(GarageChangeKind kind) {
    switch (kind) {
        case OilChange: return "Fresh oil, as ZRV's own oil change leaves it.";
        case Wash: return "A clean car, as ZRV's own car wash leaves it.";
        case RigidityRefresh: return "Body wear back to 0 km, as ZRV's Rigidity Refresher Plan leaves it.";
        default: return "ZRV has no way to take this part off. Its tune shop then offers it again.";
    }
}

std::string priced(const char* action, GarageChangeKind kind) {
    return format("%s (%s)", action, formatCredits(servicePrice(kind)));
}

}  // namespace

std::array<CarService, 4> carServices(const GarageView& garage, const GarageView::Car& car) {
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
    for (CarService& service : services) {
        if (service.wear) service.wear = std::clamp(*service.wear, 0.0, 1.0);
        service.note = carConditionNote(garage, car, service.kind);
        service.offered = service.note.empty();
        if (service.offered) service.note = whatItDoes(service.kind);
    }
    return services;
}

}  // namespace zrvstock
