// The selected car of "Car Dealers": its portrait, its colours, where the game has it, and the counter to buy it at.
#include <algorithm>

#include "disc/car_facts.h"
#include "pages/garage/garage_tabs.h"
#include "pages/garage/garage_widgets.h"
#include "save/change/change_texts.h"
#include "save/garage/dealer_offers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using namespace ui;

constexpr float kCounterHeight = 116;
constexpr float kLeastCardHeight = 180;
constexpr float kColourHeight = 30;
constexpr float kLinkHeight = 26;
constexpr float kSourceGap = 8;
constexpr std::size_t kMostColoursByName = 4;  // more are a palette of swatches
constexpr float kPaletteCell = 42;

// Empty when the colour has no paint value; otherwise fully opaque.
std::optional<Color> paintOf(const OfferedColour& offered) {
    if (!offered.paint) return std::nullopt;
    return Color{offered.paint->red, offered.paint->green, offered.paint->blue, 255};
}

// Describes the car as the request would deliver it: a used one is shown with its distance, so
// 12,500,000 metres appear as 12,500 km. A year of zero or a negative drivetrain is taken as
// unknown and left out.
CarPortrait portraitOf(const DealerOffer& offer, const OfferedColour& chosen, const GarageChange& request) {
    const CatalogueCar& car = *offer.car;
    const bool used = request.acquiredKind == zrvsave::AcquiredKind::BoughtUsed;
    std::vector<std::string> facts;
    if (car.year > 0) facts.push_back(std::to_string(car.year));
    if (car.drivetrain >= 0) facts.emplace_back(drivetrainName(car.drivetrain));
    facts.push_back(used ? "used, " + formatKm(request.distanceMetres / 1000.0) : "new");

    CarPortrait portrait{{car.label, chosen.index}, car.maker,         car.displayName, chosen.name,
                         paintOf(chosen),           join(facts, " · ")};
    if (offer.hidden) portrait.badges.push_back({"Hidden car"});
    if (offer.prize) {
        // Being sold either new or used is enough for the milder badge; "Prize only" is left for a
        // car that is sold in neither way.
        const bool sold = offer.prize->soldNew || offer.prize->soldUsed;
        portrait.badges.push_back({sold ? "Prize car" : "Prize only", colour::kWarning});
    }
    if (car.rowFlag) portrait.badges.push_back({"Race car", colour::kTextSecondary});
    return portrait;
}

// Relative to the card.
Rectangle colourCell(std::size_t index, std::size_t count, float cardWidth) {
    // A margin of 12 on both sides. Up to four colours are full-width rows; more go into a grid of
    // square cells.
    const float width = cardWidth - 24;
    if (count <= kMostColoursByName) {
        return {12, kGarageTitleHeight - 4 + kColourHeight * static_cast<float>(index), width, kColourHeight};
    }
    // A card 300 wide has 276 / 42, so 6 cells in a row, and index 8 lands in the second row,
    // third column. The lower limit of 1 keeps the divisions below from dividing by zero on a very
    // narrow card.
    const auto perRow = static_cast<std::size_t>(std::max(width / kPaletteCell, 1.0f));
    const std::size_t row = index / perRow;
    return {12 + kPaletteCell * static_cast<float>(index % perRow),
            kGarageTitleHeight - 4 + kPaletteCell * static_cast<float>(row), kPaletteCell, kPaletteCell};
}

// Returns the colour that the user picked.
std::optional<int> drawColours(Ui& ui, const std::vector<OfferedColour>& colours, const OfferedColour& chosen,
                               Rectangle card) {
    // The same test as in colourCell, and the two have to agree. Swatches carry no names, so the
    // palette shows the chosen colour's name in the card's title.
    const bool byName = colours.size() <= kMostColoursByName;
    ui.card(card, "Colour", byName ? "" : chosen.name);
    std::optional<int> picked;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const OfferedColour& offered = colours[i];
        const Rectangle cell = within(card, colourCell(i, colours.size(), card.width));
        // Compares addresses, so `chosen` has to be an element of `colours`, not a copy of one.
        if (ui.selectable(format("dealer-colour-%d", offered.index), cell, &offered == &chosen)) picked = offered.index;
        if (byName) {
            drawPaintSwatch(ui, {cell.x + 18, centreOf(cell).y}, 9, paintOf(offered));
            ui.textFitted(offered.name, cell.x + 36, centredTextTop(cell, 13.5f), cell.width - 44, 13.5f);
        } else {
            drawPaintSwatch(ui, centreOf(cell), 13, paintOf(offered));
        }
    }
    return picked;
}

float sourceTextWidth(float cardWidth) { return cardWidth - 2 * kGaragePadding - 26; }

// Used both to size the cards beforehand and to step from source to source in drawSources, which
// keeps the two in agreement. The link's height counts just for a source with a prize key.
float sourceHeight(Ui& ui, const CarSource& source, float cardWidth) {
    return ui.wrappedHeight(source.text, sourceTextWidth(cardWidth), 13.5f) + kSourceGap +
           (source.prizeKey.empty() ? 0 : kLinkHeight);
}

void drawSources(Ui& ui, GarageState& state, const std::vector<CarSource>& sources, Rectangle card) {
    constexpr std::string_view kLink = "Show in ZR Mode prizes";
    ui.card(card, "How to get it in ZRV");
    const float x = card.x + kGaragePadding + 26;
    float y = card.y + kGarageTitleHeight;
    for (int index = 0; const CarSource& source : sources) {
        const bool prize = !source.prizeKey.empty();
        ui.icon(prize ? Icon::Trophy : Icon::Info, {x - 26, y, 16, 16}, prize ? colour::kWarning : colour::kTextDim);
        const float below = y + ui.textWrapped(source.text, x, y, sourceTextWidth(card.width), 13.5f);
        // The link reaches 8 past its text on both sides, so its text lines up with the sentence
        // above.
        const Rectangle link{x - 8, below, ui.measureText(kLink, 12.5f, FontStyle::Semibold) + 16, kLinkHeight - 2};
        // The index goes up just for sources that have a link, because the test before it
        // short-circuits. Each link still gets an id of its own.
        if (prize && ui.button(format("dealer-prize-link-%d", index++), link, kLink, ButtonKind::Link, true, 12.5f)) {
            // Switches the tab and leaves the key behind in the state, for the prizes tab to jump
            // to.
            state.tab = GarageTab::Prizes;
            state.prizes.jumpKey = source.prizeKey;
        }
        y += sourceHeight(ui, source, card.width);
    }
}

// What the request would leave of the credits.
std::string creditsAfter(const GarageView& garage, const GarageChange& request) {
    // With 100,000 credits and a price of 30,000 it says that 70,000 are left. A car that is not
    // charged leaves the credits unchanged.
    const std::string credits = request.charged ? formatCredits(garage.credits - request.price) + " left afterwards."
                                                : "Added free: your credits stay as they are.";
    return credits + " One day passes, as when you buy a car in ZRV.";
}

void drawCounter(Ui& ui, GarageFrame& frame, const GarageChange& request, Rectangle card) {
    ui.card(card);
    const Rectangle body = inset(card, kGaragePadding, 16);
    ui.text(formatCredits(request.price), body.x, body.y - 2, 22, request.charged ? colour::kText : colour::kTextDim,
            FontStyle::Bold);
    // The request was built before this box is drawn, so a new tick shows in the price and the
    // button from the next frame on.
    frame.settings.checkbox(ui, "dealer-pay", body.x, body.y + 32, frame.settings->dealerPay, "Pay with my credits");

    // A reason that blocks all changes comes before the note on payment. When that reason already
    // stands higher on the page, a short pointer to it is enough. An empty text means that the car
    // can be had, and the same text enables the button below.
    const std::string refusal = frame.blockedReason.empty() ? paymentNote(frame.garage, request)
                                : frame.blockedReasonAbove  ? "No car can be bought or added now: see above."
                                                            : frame.blockedReason;
    ui.textFitted(refusal.empty() ? creditsAfter(frame.garage, request) : refusal, body.x, bottomOf(body) - 17,
                  body.width, 13, refusal.empty() ? colour::kTextSecondary : colour::kWarning);

    const Rectangle buy{rightOf(body) - 190, body.y + 4, 190, 44};
    // Stays enabled when the purchase is refused, as it changes nothing in the garage.
    if (ui.button("dealer-data", {buy.x - 150, buy.y, 140, buy.height}, "Specifications")) {
        frame.state.catalogueCar = request.label;
        frame.showCarData = true;
    }
    if (ui.button("dealer-buy", buy, request.charged ? "Buy this car" : "Add to my garage", ButtonKind::Primary,
                  refusal.empty(), 15)) {
        // Leaves the request in the frame; neither the credits nor the garage are changed here.
        frame.request = request;
    }
}

}  // namespace

void drawDealerCar(Ui& ui, GarageFrame& frame, const DealerOffer& offer, Rectangle area) {
    // A reference into the state, so that a colour picked below is still there in the next frame.
    ColourChoice& choice = frame.state.dealers.colour;
    const std::vector<OfferedColour> colours = offeredColours(offer, frame.names);
    // Refers to an element of `colours`, so that list must stay alive and unchanged until the
    // drawing is done.
    const OfferedColour& chosen = chosenColour(offer, colours, choice);
    const GarageChange request = dealerRequest(*frame.catalogue, offer, chosen.index, frame.settings->dealerPay);
    const std::vector<CarSource> sources = carSources(*frame.catalogue, offer, frame.names);

    // The counter is split off before the scrolling begins, and so stays in place at the bottom
    // while the rest moves.
    const auto [view, counter] = splitRows(area, area.height - kCounterHeight - kGarageGap);
    const float top = view.y - ui.beginScroll("dealer-car", withScrollbarBeside(view));
    auto [portrait, cards] =
        splitRows({view.x, top, view.width, view.height}, carPortraitHeight(view, kLeastCardHeight + kGarageGap));
    drawCarPortrait(ui, frame.pictures, portraitOf(offer, chosen, request), carSheet(*offer.car), frame.units(),
                    portrait);

    // The two cards fill the view, and grow past it only for what does not fit.
    const float cardWidth = columnOf(cards, 0, 2).width;
    // Adds up the same heights that drawSources steps through, from the same start below the
    // title.
    float sourcesBottom = kGarageTitleHeight;
    for (const CarSource& source : sources) sourcesBottom += sourceHeight(ui, source, cardWidth);
    // The last colour's cell reaches lowest in both layouts. There has to be at least one colour,
    // as the index is the size minus one.
    const float coloursBottom = bottomOf(colourCell(colours.size() - 1, colours.size(), cardWidth)) + 12;
    cards.height = std::max({cards.height, sourcesBottom, coloursBottom});
    // The label is kept with the index, so shownColour applies the choice to this car alone. This
    // frame goes on with the colour that was chosen before.
    if (const auto picked = drawColours(ui, colours, chosen, columnOf(cards, 0, 2)))
        choice = {offer.car->label, *picked};
    drawSources(ui, frame.state, sources, columnOf(cards, 1, 2));
    ui.endScroll("dealer-car", bottomOf(cards) - top);

    drawCounter(ui, frame, request, counter);
}

}  // namespace zrvstock
