// A request for one change to a save. It is planned (change_plan.h), confirmed and then committed (change_commit.h).
#pragma once

#include <cstdint>
#include <string>

#include "save/career.h"
#include "save/change/hidden_offers.h"
#include "save/summary/garage_view.h"

namespace zrvstock {

enum class GarageChangeKind {
    OilChange = 0,
    Wash = 1,
    RemoveRigidity = 2,
    AddCar = 3,
    RigidityRefresh = 4,
    Repair = 5,
    Rename = 6
};

// The game's own price in credits; 0 for what it does not sell.
constexpr std::uint64_t servicePrice(GarageChangeKind kind) {
    if (kind == GarageChangeKind::RigidityRefresh) return 50'000;
    return kind == GarageChangeKind::OilChange || kind == GarageChangeKind::Wash ? 50 : 0;
}

// Whether the game offers the car its Rigidity Refresher Plan. A car that the catalogue lacks gets it.
bool hasTuneShop(const CatalogueCar* car);

struct GarageChange {
    GarageChangeKind kind = GarageChangeKind::OilChange;
    int slot = -1;  // the garage slot of the car to service
    std::string carName;
    std::uint32_t carId = 0;
    std::string label;  // empty when the disc's car data lacks the car
    int colourIndex = 0;
    std::string colourLabel;  // "black" for a black prize version; otherwise the disc names the colour
    int distanceMetres = 0;
    zrvsave::AcquiredKind acquiredKind = zrvsave::AcquiredKind::BoughtUsed;
    int powerHundredths = 0;
    int weightKg = 0;
    bool blackPrizeVersion = false;
    bool tuneShop = true;
    bool charged = false;  // the price is taken from the save's credits
    std::uint64_t price = 0;
    std::string newName;

    static GarageChange repair();
    static GarageChange rename(std::string newName);
    // An oil change, a wash, taking off Increase Rigidity, or a rigidity refresh.
    static GarageChange carService(const GarageView::Car& car, GarageChangeKind kind);
    static GarageChange buyCar(const CatalogueCar& car, bool charged);
    // The label stays empty when the catalogue lacks the offer's car.
    static GarageChange addCar(const CarCatalogue& catalogue, const HiddenCarOffer& offer, bool charged);
    static GarageChange withColour(GarageChange request, int colourIndex, const HiddenCarOffer* offer);
};

}  // namespace zrvstock
