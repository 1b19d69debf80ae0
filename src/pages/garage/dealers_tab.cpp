// "Car Dealers": the list of the cars on offer, by view and maker, beside the selected one.
#include <algorithm>

#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "pages/saves/save_sections.h"
#include "save/change/change_texts.h"
#include "save/garage/dealer_offers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using namespace ui;

// The filter index, the chosen car and the scroll offset belong to the list of the view before, so
// they are reset together with the view. An empty car makes drawDealersTab fall back to the first
// offer.
void showView(Ui& ui, DealerState& dealers, DealerView view) {
    dealers.view = view;
    dealers.makerFilter = 0;
    dealers.car.clear();
    ui.setScroll("dealer-list", 0);
}

void drawViewChoice(Ui& ui, DealerState& dealers, const CarCatalogue& catalogue, Rectangle rect) {
    Labels views{"Hidden Cars", "Prize Cars"};
    // The third label is there only while the catalogue has the extra car. A view left at Extra
    // from another catalogue is moved back before the control is drawn, so its index does not
    // point past the last label.
    if (catalogue.findByLabel(kExtraCarLabel)) {
        views.add("Extra Cars");
    } else if (dealers.view == DealerView::Extra) {
        showView(ui, dealers, DealerView::Hidden);
    }
    // The control has already written the new choice into dealers.view, so this call is made for
    // its resets.
    if (ui.segmented("dealer-view", rect, views, dealers.view, true, 13)) showView(ui, dealers, dealers.view);
}

// Leaves the chosen maker's offers.
void drawMakerFilter(Ui& ui, DealerState& dealers, std::vector<DealerOffer>& offers, Rectangle row) {
    // The makers are taken from the unfiltered offers, so choosing one does not shrink the choice
    // itself. The stored index may come from a longer list, and then it goes back to 0, which
    // filters nothing.
    const Labels makers = dealerMakers(offers);
    if (!makers.has(dealers.makerFilter)) dealers.makerFilter = 0;
    // In a row 300 wide the dropdown runs from 54 to 232, which leaves 54 for the word before it
    // and 68 for the count after it.
    if (ui.dropdown("dealer-maker", within(row, {54, 0, row.width - 122, row.height}), makers, dealers.makerFilter,
                    true, 13)) {
        ui.setScroll("dealer-list", 0);
    }
    // Filtering after the dropdown lets a new choice, and the count below, take effect in this
    // same frame.
    if (dealers.makerFilter > 0) {
        std::erase_if(offers,
                      [&](const DealerOffer& offer) { return offer.car->maker != makers[dealers.makerFilter]; });
    }
    const float y = centredTextTop(row, 13);
    ui.text("Maker", row.x + 4, y, 13, colour::kTextSecondary);
    ui.text(format("%zu car%s", offers.size(), plural(offers.size())), rightOf(row) - 4, y, 13, colour::kTextDim,
            FontStyle::Regular, Align::Right);
}

// The name may be a view into the catalogue's car, so a row is built, drawn and dropped while the
// catalogue stands. The price is that of the offer's own colour.
CarListRow rowOf(const CarCatalogue& catalogue, const DealerOffer& offer, bool selected) {
    const CatalogueCar& car = *offer.car;
    return {.id = "dealer-car-" + car.label,
            .look = {car.label, offer.ownColour()},
            .name = car.displayName,
            .detail = car.maker,
            .selected = selected,
            .remark =
                CarBadge{formatCredits(dealerRequest(catalogue, offer, offer.ownColour(), true).price), colour::kText}};
}

}  // namespace

void drawDealersTab(Ui& ui, GarageFrame& frame, Rectangle area) {
    const CarCatalogue& catalogue = *frame.catalogue;
    DealerState& dealers = frame.state.dealers;
    const auto [card, detail] = splitListAndDetail(area);
    ui.card(card);
    drawViewChoice(ui, dealers, catalogue, within(card, {12, 12, card.width - 24, 32}));
    // The offers are made anew each frame, after the view choice that may change which ones are
    // wanted. From here the vector may be filtered, but not once `selected` refers into it.
    std::vector<DealerOffer> offers = dealerOffers(catalogue, dealers.view);
    drawMakerFilter(ui, dealers, offers, within(card, {12, 52, card.width - 24, 32}));
    if (offers.empty()) {
        ui.card(detail);
        // The lists name their cars, so without the names none of them is found.
        if (frame.names) {
            drawEmptyState(ui, detail, Icon::Car, "No cars on offer", "Your disc has none of the cars of this list.");
        } else {
            drawEmptyState(ui, detail, Icon::Disc, "No car names",
                           "The launcher finds the cars of this list by their names, which it could not read from your "
                           "disc image.");
        }
        return;
    }

    // The choice is kept as a label because the offers do not outlive the frame. If the maker
    // filter hides that car, the first offer stands in and dealers.car stays as it is, so the car
    // is selected again when the filter is lifted.
    const auto named =
        std::ranges::find(offers, dealers.car, [](const DealerOffer& offer) { return offer.car->label; });
    const DealerOffer& selected = named == offers.end() ? offers.front() : *named;
    const Rectangle list = within(card, {8, 94, card.width - 16, card.height - 102});
    // The offer's place in the vector gives its row: the third one is at 2 * 60 = 120 and ends at
    // 180.
    const float top = kCarListRowHeight * static_cast<float>(&selected - offers.data());
    ui.keepInView("dealer-list", list.height, selected.car->label, top, top + kCarListRowHeight);
    drawRowsInView(ui, "dealer-list", list, offers.size(), kCarListRowHeight, [&](std::size_t index, Rectangle rect) {
        const DealerOffer& offer = offers[index];
        // Rows are told apart by address, so two offers cannot both look selected. A press changes
        // only the label, and `selected` follows in the next frame.
        if (drawCarListRow(ui, frame.pictures, rowOf(catalogue, offer, &offer == &selected), rect)) {
            dealers.car = offer.car->label;
        }
    });
    drawDealerCar(ui, frame, selected, detail);
}

}  // namespace zrvstock
