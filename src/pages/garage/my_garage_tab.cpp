// "My garage": the list of the save's cars, beside the selected one.
#include <algorithm>

#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "save/garage/garage_list.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using namespace ui;

// A row has room for one remark, so the first that applies wins: the current car says "Driving"
// even when its oil is due, and oil goes before dirt.
std::optional<CarBadge> remarkOn(const GarageView::Car& car) {
    if (car.conditionSource == ConditionSource::CurrentCar) return CarBadge{"Driving"};
    if (car.oilChangeDue) return CarBadge{"Oil due", colour::kWarning};
    if (car.dirt >= kDirtyFrom) return CarBadge{"Dirty", colour::kWarning};
    return std::nullopt;
}

CarListRow rowOf(const GarageView::Car& car, CarUnits units, int selectedSlot) {
    const CarSheet sheet = carSheet(car);
    // The id is made from the slot, not the position, so a row keeps its identity when the order
    // changes. The name is a view into the car, which must outlive the row.
    return {.id = format("garage-slot-%d", car.slot),
            .look = {car.label, car.colourIndex},
            .name = car.name,
            .detail = carStat("power").value(sheet, units).text + " · " + carStat("weight").value(sheet, units).text,
            .selected = car.slot == selectedSlot,
            .remark = remarkOn(car)};
}

void drawCarList(Ui& ui, GarageFrame& frame, int& selectedSlot, Rectangle card) {
    const std::vector<GarageView::Car>& cars = frame.garage.cars;
    ui.card(card, format("%s car%s", formatThousands(cars.size()), plural(cars.size())),
            garageChoresText(frame.garage));
    // A new order keeps the selected car in view, as does a car that has just been added.
    ui.segmented("garage-sort", within(card, {12, 48, card.width - 24, 32}), {"ZRV's order", "Name", "Power"},
                 frame.state.sort, true, 13);

    const Rectangle list = within(card, {8, 90, card.width - 16, card.height - 98});
    // The order was refreshed for this garage before the tab was drawn. A sort chosen just above
    // therefore shows from the next frame on.
    const std::vector<std::size_t>& order = frame.state.sorted.order;
    // The order holds indexes into `cars`, so the search compares their slots and yields the row
    // on screen. With the order 2, 0, 1 and car 0 selected, that is row 1, from 60 to 120.
    const auto shown = std::ranges::find(order, selectedSlot, [&](std::size_t car) { return cars[car].slot; });
    if (shown != order.end()) {
        const float top = kCarListRowHeight * static_cast<float>(shown - order.begin());
        ui.keepInView("garage-list", list.height, format("%d", selectedSlot), top, top + kCarListRowHeight);
    }
    drawRowsInView(ui, "garage-list", list, cars.size(), kCarListRowHeight, [&](std::size_t index, Rectangle rect) {
        const GarageView::Car& car = cars[frame.state.sorted.order[index]];
        if (drawCarListRow(ui, frame.pictures, rowOf(car, frame.units(), selectedSlot), rect)) selectedSlot = car.slot;
    });
}

}  // namespace

void drawMyGarageTab(Ui& ui, GarageFrame& frame, int& selectedSlot, Rectangle area) {
    const auto [list, detail] = splitListAndDetail(area);
    // The list goes first because a press in it changes selectedSlot, and the detail then shows
    // the new car in the same frame.
    drawCarList(ui, frame, selectedSlot, list);
    const GarageView::Car* car = frame.garage.findCar(selectedSlot);
    // A slot that holds no car shows the first car in the garage's own order, whatever the sort,
    // and leaves selectedSlot alone. This needs a garage with cars, which drawOwnCars has checked.
    drawOwnedCar(ui, frame, car ? *car : frame.garage.cars.front(), detail);
}

}  // namespace zrvstock
