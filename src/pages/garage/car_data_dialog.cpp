// The dialog with everything that the disc says about a dealer's car.
#include "app/app.h"
#include "disc/car_catalogue.h"
#include "pages/garage/garage_widgets.h"
#include "save/change/hidden_offers.h"
#include "ui/page_widgets.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kSectionTitleHeight = 24;

// The rows begin one title height below the column's top, and the column's own height is not
// reduced for it.
void drawSection(Ui& ui, StatSection section, const CarSheet& car, CarUnits units, Rectangle column) {
    drawSpacedCaps(ui, column.x, column.y, statSectionTitle(section));
    drawStatRows(ui, section, car, units, moved(column, 0, kSectionTitleHeight));
}

// As the dealers show it.
int shownColour(const DealerState& dealers, std::string_view label) {
    // A colour picked at the dealers counts for the car it was picked for. Any other car falls
    // back to its hidden offer's colour while the hidden cars are in view, and to colour 0
    // otherwise.
    if (dealers.colour.label == label) return dealers.colour.index;
    const HiddenCarOffer* hidden = findHiddenCarOffer(label);
    return hidden && dealers.view == DealerView::Hidden ? hidden->colourIndex : 0;
}

}  // namespace

void App::drawCatalogueCarDialog() {
    const CatalogueCar* car = discData.catalogue ? discData.catalogue->findByLabel(garagePage.catalogueCar) : nullptr;
    // Without a disc catalogue, or with a label that it does not hold, the dialog closes itself
    // instead of staying open with nothing to show.
    if (!car) {
        modal = Modal::None;
        return;
    }
    const Rectangle box = drawDialogFrame(ui, 760, 590);
    const Rectangle body = inset(box, 28, 26);
    ui.textFitted(car->fullName, body.x, body.y, body.width, 20, colour::kText, FontStyle::Bold);
    ui.text("The standard car, from your ZRV disc image. The estimates are the launcher's own.", body.x, body.y + 30,
            13.5f, colour::kTextSecondary);

    const CarSheet sheet = carSheet(*car);
    const CarUnits units{settings.powerUnit, settings.torqueUnit};
    const auto [upper, lower] = splitRows(within(body, {0, 66, body.width, 450}), 208, 20);
    // Has to be a named local that lives past drawCarStage: its destructor starts the read of a
    // picture that was missing. In test mode the picture is read on the spot.
    CarPictures pictures{garagePage.pictures, discData.catalogue, testMode};
    const CarLook look{car->label, shownColour(garagePage.dealers, car->label)};
    drawCarStage(ui, pictures, look, std::nullopt, columnOf(upper, 0, 2, 28));
    drawSection(ui, StatSection::Estimates, sheet, units, columnOf(upper, 1, 2, 28));
    drawSection(ui, StatSection::Car, sheet, units, columnOf(lower, 0, 2, 28));
    drawSection(ui, StatSection::Chassis, sheet, units, columnOf(lower, 1, 2, 28));

    // Escape closes the dialog just as the button does; nothing here needs saving or undoing.
    if (ui.button("car-data-close", {rightOf(body) - 140, bottomOf(body) - 38, 140, 38}, "Close",
                  ButtonKind::Primary) ||
        ui.keyPressed(KEY_ESCAPE)) {
        modal = Modal::None;
    }
}

}  // namespace zrvstock
