// The cars of an opened save. The selected one unfolds to its parts and settings.
#include <algorithm>
#include <span>

#include "app/state/saves_state.h"
#include "pages/saves/save_sections.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kRowHeight = 50;

void drawCarRow(Ui& ui, const SaveCarRow& car, int& selectedSlot, Rectangle row) {
    const bool selected = car.slot == selectedSlot;
    // The id is made from the car's slot rather than its index, so it stays with the car if the
    // order changes. A click on the selected car sets -1, which folds it up again.
    if (ui.selectable(format("save-car-%d", car.slot), inset(row, 0, 1), selected)) {
        selectedSlot = selected ? -1 : car.slot;
    }
    const Color paint = car.hasSwatch ? Color{car.swatchRed, car.swatchGreen, car.swatchBlue, 255} : colour::kControl;
    ui.panel(within(row, {10, 14, 22, 22}), 6, paint, mix(colour::kBorder, colour::kWhite, 0.15f));

    // `right` is the edge at which the texts must end. A badge moves it left by its own width and
    // 8 more, so a long name is shortened before it runs into the badge.
    float right = rightOf(row) - 10;
    if (car.driving || car.prizeCar) {
        // A car that is both driven and a prize shows only the first badge.
        const char* label = car.driving ? "Your ride" : "Prize";
        const Color tone = car.driving ? colour::kAccent : medalColour('G');
        right -= ui.badge(right - ui.badgeWidth(label), row.y + 13, label, fade(tone, 0.16f), tone) + 8;
    }
    const float x = row.x + 44;
    ui.textFitted(car.name, x, row.y + 8, right - x, 14.5f, colour::kText, FontStyle::Semibold);
    ui.textFitted(format("%s PS · %s kg · %s", formatNumber(car.powerHp, 0), countText(car.weightKg),
                         kilometresText(car.odometerMetres)),
                  x, row.y + 27, right - x, 13, colour::kTextSecondary);
}

void addCarDetails(Flow& flow, const SaveCarRow& car) {
    flow.gap(8);
    if (!car.fullName.empty()) flow.keyValue("Full name", car.fullName);
    flow.keyValue("Colour", car.colourName);
    flow.keyValue("Obtained", car.obtainedText);
    flow.gap(6);
    flow.caption("Parts");
    for (const std::string& part : car.parts) flow.bullet(part);
    flow.text(car.partsNote, 13);
    flow.gap(10);
    // Leaves before the caption, so a car without settings has no empty heading.
    if (car.settings.empty()) return;
    flow.caption("Settings");
    for (const SaveCarSetting& setting : car.settings) flow.keyValue(setting.label, setting.value);
    flow.gap(6);
}

}  // namespace

void drawSaveCarsCard(Ui& ui, const SaveView& view, int& selectedSlot, Rectangle card) {
    ui.card(card, "Garage", format("%s car%s", formatThousands(view.cars.size()), plural(view.cars.size())));
    if (view.cars.empty()) return drawEmptyState(ui, card, Icon::Car, "No cars yet", "This save's garage is empty.");

    const auto selected = std::ranges::find(view.cars, selectedSlot, &SaveCarRow::slot);
    // The list is cut just after the selected car. With slots 3, 5 and 9 and 5 selected, 3 and 5
    // come first, then the details, then 9. With none selected the first part holds all cars and
    // the second is empty.
    const auto fold = selected == view.cars.end() ? selected : selected + 1;
    // The 28 taken from the width are 10 at the left, the 14 of the scroll bar's lane, and 4 up to
    // the card's edge.
    const Rectangle list{card.x + 10, card.y + 48, card.width - 28, card.height - 58};
    // A click changes `selectedSlot` while the rows are drawn, but `selected` and `fold` were
    // found before that. The details therefore open or close in the next frame, and the layout
    // holds still in this one.
    Flow::scrolled(ui, kOpenedCarsScroll, list, [&](Flow& flow) {
        const auto addRows = [&](std::span<const SaveCarRow> cars) {
            flow.rows(cars.size(), kRowHeight,
                      [&](std::size_t index, Rectangle row) { drawCarRow(ui, cars[index], selectedSlot, row); });
        };
        addRows({view.cars.begin(), fold});
        if (selected != view.cars.end()) flow.indented(44, 10, [&](Flow& inner) { addCarDetails(inner, *selected); });
        addRows({fold, view.cars.end()});
    });
}

}  // namespace zrvstock
