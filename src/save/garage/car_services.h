// A garage car's condition, line by line, each with the service that restores it.
#pragma once

#include <array>
#include <optional>
#include <string>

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

// Oil, wash, the rigidity refresh, and taking off Increase Rigidity.
std::array<CarService, 4> carServices(const GarageView& garage, const GarageView::Car& car);

}  // namespace zrvstock
