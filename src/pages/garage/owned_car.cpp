// The selected car of "My garage": its portrait, its condition with the services, its figures and its parts.
#include <algorithm>

#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "save/garage/car_services.h"
#include "ui/page_widgets.h"
#include "util/format.h"

// Each card draws at the top of `column` and returns its height.

namespace zrvstock {
namespace {

using namespace ui;
using Car = GarageView::Car;

constexpr float kServiceHeight = 62;
constexpr float kServiceButtonWidth = 212;
constexpr float kPartHeight = 26;
constexpr float kHeightBelowPortrait = 364;  // the condition, and enough of the next cards to show that they are there

// The maker, name and colour name are views into the car, so the portrait must not outlive it.
// Only the origin is text of its own.
CarPortrait portraitOf(const Car& car, CarUnits units) {
    CarPortrait portrait{.look = {car.label, car.colourIndex},
                         .maker = car.maker,
                         .name = car.name,
                         .colourName = car.colourName,
                         .paint = paintOf(car),
                         .origin = car.obtainedText + " · " + carStat("odometer").value(carSheet(car), units).text};
    // Unlike the list's single remark, all badges that apply are added. drawBadges stops at the
    // first one without room, so those added last are the first to go.
    if (car.conditionSource == ConditionSource::CurrentCar) portrait.badges.push_back({"Driving"});
    if (car.prizeCar) portrait.badges.push_back({"Prize car", colour::kWarning});
    if (car.increaseRigidity) portrait.badges.push_back({"Increase Rigidity", colour::kTextSecondary});
    return portrait;
}

// True when its button is pressed.
bool drawService(Ui& ui, const CarService& service, bool changesAllowed, Rectangle row) {
    // The gauge takes what the button leaves: 468 of a row of 700, after 212 for the button and 20
    // between. The note below uses the full width, since it starts at 35 and the button ends at
    // 30.
    const auto [gauge, action] = splitColumns(row, row.width - kServiceButtonWidth - 20, 20);
    const Color tone = service.due ? colour::kWarning : colour::kAccent;
    // Without wear there is no bar under the title, so the text moves down to stand level with the
    // button.
    const float y = row.y + (service.wear ? 0 : 7);
    ui.text(service.title, gauge.x, y, 13.5f, colour::kText, FontStyle::Semibold);
    ui.text(service.state, rightOf(gauge), y, 13.5f, service.due ? tone : colour::kText, FontStyle::Regular,
            Align::Right);
    if (service.wear) ui.progressBar({gauge.x, y + 22, gauge.width, 6}, static_cast<float>(*service.wear), tone);
    ui.textFitted(service.note, row.x, row.y + 35, row.width, 12.5f,
                  service.offered ? colour::kTextDim : colour::kTextSecondary);
    // The button needs both a service on offer and a save that can be changed. A due service keeps
    // its stronger look even while the button is disabled.
    return ui.button(format("garage-service-%d", service.kind), {action.x, action.y, action.width, 30}, service.action,
                     service.due ? ButtonKind::Primary : ButtonKind::Secondary, service.offered && changesAllowed, 13);
}

float drawCondition(Ui& ui, GarageFrame& frame, const Car& car, Rectangle column) {
    const auto services = carServices(frame.garage, car, frame.packProblem);
    // The height comes from the number of services, so it must be set before the card is drawn:
    // three give 50 + 186 + 4 = 240. The column is a copy, and the caller learns the height from
    // the return value.
    column.height = kGarageTitleHeight + kServiceHeight * services.size() + 4;
    ui.card(column, "Condition",
            car.conditionKnown ? "Your card is backed up before each change" : "Estimated from the odometer");
    Rectangle row{column.x + kGaragePadding, column.y + kGarageTitleHeight, column.width - 2 * kGaragePadding,
                  kServiceHeight};
    for (const CarService& service : services) {
        // A press only leaves a request in the frame. The page acts on it after the tab is drawn,
        // so the garage and this car do not change while they are still being read.
        if (drawService(ui, service, frame.blockedReason.empty(), row)) {
            frame.request = GarageChange::carService(car, service.kind);
        }
        row.y += kServiceHeight;
    }
    return column.height;
}

// Returns the room for the content: 20 in from each side, below the title and 12 above the bottom
// edge. A card of 400 by 200 leaves 360 by 138.
Rectangle drawTitledCard(Ui& ui, std::string_view title, Rectangle card) {
    ui.card(card, title);
    return within(card, {kGaragePadding, kGarageTitleHeight, card.width - 2 * kGaragePadding,
                         card.height - kGarageTitleHeight - 12});
}

float drawDataAndEstimates(Ui& ui, const CarSheet& car, CarUnits units, Rectangle column) {
    // Both cards get the height that the Car rows need. The estimates and the wrapped note under
    // them have to fit into the same height, so a longer note or more estimates must be checked
    // against it.
    column.height = kGarageTitleHeight + statRowsHeight(StatSection::Car) + 14;
    drawStatRows(ui, StatSection::Car, car, units,
                 drawTitledCard(ui, statSectionTitle(StatSection::Car), columnOf(column, 0, 2)));
    const Rectangle estimates = drawTitledCard(ui, statSectionTitle(StatSection::Estimates), columnOf(column, 1, 2));
    drawStatRows(ui, StatSection::Estimates, car, units, estimates);
    ui.textWrapped("The launcher's own, from power, weight and drivetrain: ZRV stores no such figures.", estimates.x,
                   estimates.y + statRowsHeight(StatSection::Estimates), estimates.width, 12, colour::kTextDim);
    return column.height;
}

float drawChassisAndParts(Ui& ui, const CarSheet& sheet, CarUnits units, Rectangle column) {
    // The parts come from the save's car, so the sheet must be one made from an owned car, as
    // drawOwnedCar does.
    const Car& car = *sheet.owned;
    // The note is measured at the width and size with which it is drawn below: half the column
    // less the padding on both sides. With other values it could wrap into more lines than the
    // card has room for.
    const float noteHeight = ui.wrappedHeight(car.partsNote, columnOf(column, 1, 2).width - 2 * kGaragePadding, 12);
    const float partsHeight = kPartHeight * static_cast<float>(car.parts.size()) + noteHeight + 4;
    // The taller side sets the height for both cards. Six chassis rows take 186, while eight parts
    // with a note of 32 take 208 + 32 + 4 = 244, so the cards become 50 + 244 + 14 = 308 high.
    column.height = kGarageTitleHeight + std::max(statRowsHeight(StatSection::Chassis), partsHeight) + 14;
    drawStatRows(ui, StatSection::Chassis, sheet, units,
                 drawTitledCard(ui, statSectionTitle(StatSection::Chassis), columnOf(column, 0, 2)));

    Rectangle list = drawTitledCard(ui, "Parts", columnOf(column, 1, 2));
    // The list's top moves down with each part, so the note lands under the last one, or at the
    // top when there are no parts.
    for (const std::string& part : car.parts) {
        ui.circle(list.x + 3, list.y + 8, 2.5f, colour::kAccent);
        ui.textFitted(part, list.x + 14, list.y, list.width - 14, 13.5f);
        list.y += kPartHeight;
    }
    ui.textWrapped(car.partsNote, list.x, list.y + 2, list.width, 12, colour::kTextDim);
    return column.height;
}

}  // namespace

void drawOwnedCar(Ui& ui, GarageFrame& frame, const Car& car, Rectangle area) {
    const CarSheet sheet = carSheet(car);
    const CarUnits units = frame.units();
    // The scroll offset is taken off once, here, and everything below is laid out from this top.
    // The scroll area is wider than the cards, so its scrollbar does not cover them.
    const float top = area.y - ui.beginScroll("garage-car", withScrollbarBeside(area));
    Rectangle column{area.x, top, area.width, carPortraitHeight(area, kHeightBelowPortrait)};
    drawCarPortrait(ui, frame.pictures, portraitOf(car, units), sheet, units, column);
    // Only the portrait's height is known beforehand. The other cards work out their own and
    // return it, so they must be drawn in this order, each starting where the one before ended.
    column.y += column.height + kGarageGap;
    column.y += drawCondition(ui, frame, car, column) + kGarageGap;
    column.y += drawDataAndEstimates(ui, sheet, units, column) + kGarageGap;
    column.y += drawChassisAndParts(ui, sheet, units, column);
    // The content's height is measured from the scrolled top, so it does not depend on the offset.
    // The last card adds no gap, which would otherwise be scrolled as empty space.
    ui.endScroll("garage-car", column.y - top);
}

}  // namespace zrvstock
