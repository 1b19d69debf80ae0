/*
 * Orders the garage's cars for display, sums up the chores due, and edits the list of slots being
 * compared. The functions share no state and change nothing in the garage: each returns a new
 * value.
 */
#include "save/garage/garage_list.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "util/text.h"

namespace zrvstock {

// Returns positions in garage.cars, not cars, so the result is out of date once that list changes.
// The sorts are stable, so cars with the same name, ignoring case, or the same power stay in the
// game's order.
std::vector<std::size_t> garageOrder(const GarageView& garage, GarageSort sort) {
    std::vector<std::size_t> order(garage.cars.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (sort == GarageSort::Name) {
        std::ranges::stable_sort(order, {}, [&](std::size_t i) { return toLower(garage.cars[i].name); });
    } else if (sort == GarageSort::Power) {
        std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return garage.cars[i].powerHp; });
    }
    return order;
}

std::string garageChoresText(const GarageView& garage) {
    std::vector<std::string> chores;
    if (const int due = garage.oilDueCount) chores.push_back(format("%d oil change%s due", due, plural(due)));
    if (garage.dirtyCount > 0) chores.push_back(format("%d to wash", garage.dirtyCount));
    return join(chores, " · ");
}

// Puts a slot into a column, or empties the column when slot is nullopt, and never adds a slot
// that is already listed.
std::vector<int> withComparedCar(std::vector<int> slots, std::size_t column, std::optional<int> slot) {
    const bool taken = column < slots.size();
    if (!slot) {
        // Later columns move up to close the gap; a column past the end has nothing to remove.
        if (taken) slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(column));
    } else if (const auto shown = std::ranges::find(slots, *slot); shown != slots.end()) {
        // Choosing a car that another column shows makes the two trade places: {4, 7, 9} with 9
        // for column 0 becomes {9, 7, 4}. For a column past the end the list stays as it is.
        if (taken) std::swap(*shown, slots[column]);
    } else if (taken) {
        slots[column] = *slot;
    } else {
        // The slot goes to the first free column, however far out the chosen one was: {4} with 7
        // for column 3 becomes {4, 7}.
        slots.push_back(*slot);
    }
    return slots;
}

}  // namespace zrvstock
