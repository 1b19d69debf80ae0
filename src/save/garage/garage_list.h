// The garage as a list: its order, its headline, and the cars picked from it for comparing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "save/garage/garage_choices.h"
#include "save/summary/garage_view.h"

namespace zrvstock {

// Indexes into `garage.cars`: by name from A, by power from the strongest. Equal cars keep the game's order.
std::vector<std::size_t> garageOrder(const GarageView& garage, GarageSort sort);

// "1 oil change due · 2 to wash"; empty when no car needs anything.
std::string garageChoresText(const GarageView& garage);

// The compared slots once a column has been given a car, or none. A car that another column shows changes places with
// this column's, and the columns close up.
std::vector<int> withComparedCar(std::vector<int> slots, std::size_t column, std::optional<int> slot);

}  // namespace zrvstock
