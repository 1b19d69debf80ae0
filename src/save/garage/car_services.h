// A garage car's condition, line by line, each with the service that restores it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "save/change/garage_change.h"

namespace zrvstock {

struct CarService {
    GarageChangeKind kind = GarageChangeKind::OilChange;
    std::string title;
    std::string state;
    std::optional<double> wear;  // 0 (as new) to 1
    bool due = false;
    std::string action;  // with its price
    bool offered = false;
    std::string note = {};  // what the service does or, when it is not offered, why not
};

// Oil, wash, the rigidity refresh, and taking off Increase Rigidity. `packProblem` says why the extra-cars pack is
// not used, or why there is none; empty when it is used.
std::array<CarService, 4> carServices(const GarageView& garage, const GarageView::Car& car,
                                      std::string_view packProblem = {});

// The extra-cars pack's car is known only through that pack. While the pack is not used the launcher cannot tell what
// the car is, nor whether ZRV offers it a service, so no change is offered for it.
bool isUnreadPackCar(const GarageView::Car& car, std::string_view packProblem);

// Why such cars of the garage have no name, picture or data, and no change; empty when it has none.
std::string unreadPackCarsText(const GarageView& garage, std::string_view packProblem);

}  // namespace zrvstock
