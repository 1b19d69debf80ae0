/*
 * Lists the cars of a dealer view, their colours and where the game gives them, and builds the
 * request for the chosen one. dealerOffers makes the offers, and the other functions rely on its
 * promise that an offer's car is not null. Colours go from offeredColours to chosenColour, whose
 * index then goes to dealerRequest. paymentNote checks the finished request against the garage's
 * credits. Offers and requests for hidden cars carry their HiddenCarOffer along, which decides
 * colour, request type and sources.
 */
#include "save/garage/dealer_offers.h"

#include <algorithm>

#include "disc/car_facts.h"
#include "disc/prize_conditions.h"
#include "save/change/change_texts.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// The pointer is into catalogue.prizeCars, so it holds only while the catalogue lives and that
// list is unchanged.
const CataloguePrizeCar* findPrizeCar(const CarCatalogue& catalogue, std::string_view label) {
    const auto prize = std::ranges::find(catalogue.prizeCars, label, &CataloguePrizeCar::label);
    return prize == catalogue.prizeCars.end() ? nullptr : &*prize;
}

OfferedColour offeredColour(const CatalogueCar& car, int index, const GameNames* names) {
    return {index, carColourName(names, car.id, index, blackPrizeVariation(car.label, index) > 0),
            names ? names->entryText(car.id, index) : std::nullopt};
}

}  // namespace

// A hidden car can be a prize as well and then has both pointers set. The prize view leaves hidden
// null, so the same car is offered there in colour 0 and requested through buyCar.
std::vector<DealerOffer> dealerOffers(const CarCatalogue& catalogue, DealerView view) {
    std::vector<DealerOffer> offers;
    if (view == DealerView::Hidden) {
        for (const HiddenCarOffer& hidden : kHiddenCarOffers) {
            offers.push_back({catalogue.findByLabel(hidden.label), &hidden, findPrizeCar(catalogue, hidden.label)});
        }
    } else if (view == DealerView::Prize) {
        for (const CataloguePrizeCar& prize : catalogue.prizeCars) {
            offers.push_back({catalogue.findById(prize.id), nullptr, &prize});
        }
    } else {
        offers.push_back({catalogue.findByLabel(kExtraCarLabel)});
    }
    // Removing the offers without a car here lets the functions below use offer.car without a
    // test. A view can end up with no offers at all.
    std::erase_if(offers, [](const DealerOffer& offer) { return !offer.car; });
    return offers;
}

// Searching the list so far keeps the order of first appearance, which a set would lose.
std::vector<std::string> dealerMakers(std::span<const DealerOffer> offers) {
    std::vector<std::string> makers{"All"};
    for (const DealerOffer& offer : offers) {
        if (std::ranges::find(makers, offer.car->maker) == makers.end()) makers.push_back(offer.car->maker);
    }
    return makers;
}

std::vector<OfferedColour> offeredColours(const DealerOffer& offer, const GameNames* names) {
    // Without names no colour is listed, and only the offer's own colour is added below.
    const int listed = names ? names->rowCount(offer.car->id) : 0;
    std::vector<OfferedColour> colours;
    for (int index = 0; index < listed; ++index) colours.push_back(offeredColour(*offer.car, index, names));
    // A hidden car's colour can lie beyond the listed ones: with 3 listed and own colour 5, the
    // result holds 0, 1, 2 and 5. This is what keeps the list from being empty and lets
    // chosenColour find the own colour.
    if (offer.ownColour() >= listed) colours.push_back(offeredColour(*offer.car, offer.ownColour(), names));
    return colours;
}

// Pass the colours that offeredColours gave for this same offer: the last line dereferences its
// search without a test. The result refers into that list, which must outlive it.
const OfferedColour& chosenColour(const DealerOffer& offer, std::span<const OfferedColour> colours,
                                  const ColourChoice& choice) {
    const auto chosen = std::ranges::find(colours, choice.index, &OfferedColour::index);
    // The label is compared too, because an index picked for one car means another colour, or
    // none, on the next.
    if (choice.label == offer.car->label && chosen != colours.end()) return *chosen;
    return *std::ranges::find(colours, offer.ownColour(), &OfferedColour::index);
}

GarageChange dealerRequest(const CarCatalogue& catalogue, const DealerOffer& offer, int colourIndex, bool pay) {
    return GarageChange::withColour(
        offer.hidden ? GarageChange::addCar(catalogue, *offer.hidden, pay) : GarageChange::buyCar(*offer.car, pay),
        colourIndex, offer.hidden);
}

// The order of the tests matters. A garage that could not be read is refused first, and a free
// request passes before credits are looked at, so it works even when the credits are unknown.
std::string paymentNote(const GarageView& garage, const GarageChange& request) {
    if (!garage.ok) return refusal::kNoSave;
    if (!request.charged) return "";
    if (!garage.hasCredits) return refusal::kNoCredits;
    if (garage.credits >= request.price) return "";
    // The subtraction comes after the comparison and so stays above zero: 3,000 credits for a
    // price of 5,000 are 2,000 short. Having exactly the price is enough.
    return "Not enough credits: this save has " + formatCredits(garage.credits) + ", which is " +
           formatCredits(request.price - garage.credits) + " short.";
}

std::vector<CarSource> carSources(const CarCatalogue& catalogue, const DealerOffer& offer, const GameNames* names) {
    if (offer.car->label == kExtraCarLabel) {
        return {{"It comes from the extra-cars pack, not from the disc."},
                {"A save that holds it must be played with the pack."}};
    }
    std::vector<CarSource> sources;
    // The -1 stands for no week, and the test below then skips the catalogue lookup.
    const int week = offer.hidden ? offer.hidden->usedCarWeek : -1;
    const bool soldInBlack = week >= 0 && catalogue.isUsedCarOfWeek(week, offer.car->label);
    if (soldInBlack) sources.push_back({format("In black, on the used-car dealer's list of week %d.", week)});
    if (offer.prize) {
        for (const PrizeCondition& condition : offer.prize->conditions) {
            sources.push_back({prizeConditionText(condition, names), prizeConditionKey(condition)});
        }
        if (offer.prize->soldNew) sources.push_back({"Its maker's dealer also sells it new."});
        // Left out when the line about the black car has already named the used-car dealer and the
        // week.
        if (offer.prize->soldUsed && !soldInBlack) sources.push_back({"The used-car dealer has it in some weeks."});
    }
    if (sources.empty()) sources.push_back({"It is in ZRV's car data, but no event gives it as a prize."});
    return sources;
}

}  // namespace zrvstock
