// What Car Dealers offers: the cars of each view, their colours, and the request that puts one into the garage.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "save/change/garage_change.h"
#include "save/garage/garage_choices.h"

namespace zrvstock {

// The car that the extra-cars pack adds to the catalogue.
inline constexpr std::string_view kExtraCarLabel = "reza_supra_01";

// It points into the catalogue.
struct DealerOffer {
    const CatalogueCar* car = nullptr;
    const HiddenCarOffer* hidden = nullptr;    // only among the Hidden Cars
    const CataloguePrizeCar* prize = nullptr;  // when the game gives the car away

    int ownColour() const { return hidden ? hidden->colourIndex : 0; }
};

// Cars that the catalogue lacks are left out.
std::vector<DealerOffer> dealerOffers(const CarCatalogue& catalogue, DealerView view);

// "All", then each maker once, in the order of the offers.
std::vector<std::string> dealerMakers(std::span<const DealerOffer> offers);

struct OfferedColour {
    int index = 0;
    std::string name;
    std::optional<CarColour> paint;  // none when the disc does not list the colour
};

// Never empty. `names` may be null.
std::vector<OfferedColour> offeredColours(const DealerOffer& offer, const GameNames* names);

// The user's choice when that is for this car and among its colours, else the offer's own.
const OfferedColour& chosenColour(const DealerOffer& offer, std::span<const OfferedColour> colours,
                                  const ColourChoice& choice);

GarageChange dealerRequest(const CarCatalogue& catalogue, const DealerOffer& offer, int colourIndex, bool pay);

// Empty when the garage can pay for the request; otherwise why not.
std::string paymentNote(const GarageView& garage, const GarageChange& request);

// One way to come by a car in the game itself.
struct CarSource {
    std::string text;
    std::string prizeKey = {};  // of its row in the prize table, when it is a prize
};

// Never empty. `names` may be null.
std::vector<CarSource> carSources(const CarCatalogue& catalogue, const DealerOffer& offer, const GameNames* names);

}  // namespace zrvstock
