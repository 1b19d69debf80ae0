/*
 * Builds the steps that stage the Garage page, and picks cars for them. A step changes the App
 * only when it is run, so slots, makers and requests are worked out from the state at that moment.
 * The requesting steps first run a showing step and then hand a GarageChange to the app, which is
 * why their order inside inTurn matters. The two label pickers read the App at once and share one
 * walk through the catalogue's prize cars.
 */
#include "reports/shots/garage_steps.h"

#include <algorithm>
#include <optional>

#include "reports/shots/steps.h"
#include "save/change/change_texts.h"
#include "save/garage/dealer_offers.h"

namespace zrvstock::shots {
namespace {

// Returns a slot number, not an index into cars; -1 stands for an empty garage.
int pickGarageSlot(const GarageView& garage, CarRule rule) {
    if (garage.cars.empty()) return -1;
    const auto car = std::ranges::find_if(garage.cars, rule);
    return car == garage.cars.end() ? garage.cars.front().slot : car->slot;
}

// The index counts within the makers of the Prize view. A missing catalogue and an unknown maker
// both give 0, the same as the first maker.
int dealerMakerIndex(const CarCatalogue* catalogue, std::string_view maker) {
    if (!catalogue) return 0;
    const std::vector<std::string> makers = dealerMakers(dealerOffers(*catalogue, DealerView::Prize));
    const auto found = std::ranges::find(makers, maker);
    return found == makers.end() ? 0 : static_cast<int>(found - makers.begin());
}

std::optional<GarageChange> requestFor(const CarCatalogue& catalogue, const DealerChoice& choice) {
    // Stays null for a car that is not hidden, and goes to withColour in that state.
    const HiddenCarOffer* offer = nullptr;
    GarageChange request;
    if (choice.view == DealerView::Hidden) {
        offer = findHiddenCarOffer(choice.label);
        if (!offer) return std::nullopt;
        request = GarageChange::addCar(catalogue, *offer, choice.pay);
    } else {
        const CatalogueCar* car = catalogue.findByLabel(choice.label);
        if (!car) return std::nullopt;
        request = GarageChange::buyCar(*car, choice.pay);
    }
    return choice.colour < 0 ? request : GarageChange::withColour(request, choice.colour, offer);
}

template <class Fits>
std::string firstPricedPrizeCar(const CarCatalogue* catalogue, Fits fits) {
    if (!catalogue) return {};
    for (const CataloguePrizeCar& prize : catalogue->prizeCars) {
        const CatalogueCar* car = catalogue->findById(prize.id);
        // The price is tested before the cast, since a negative one would become a huge unsigned
        // number.
        if (car && car->price > 0 && fits(prize, static_cast<std::uint64_t>(car->price))) return prize.label;
    }
    return {};
}

}  // namespace

StageStep showGarageCar(CarRule rule) {
    return [=](App& app) {
        app.garagePage.tab = GarageTab::MyGarage;
        app.selectedGarageSlot = pickGarageSlot(app.garageView, rule);
    };
}

StageStep requestCarService(GarageChangeKind kind, CarRule rule) {
    // The slot must be selected before it is looked up here. When no car is found, nothing is
    // requested.
    return inTurn(showGarageCar(rule), [=](App& app) {
        const GarageView::Car* car = app.garageView.findCar(app.selectedGarageSlot);
        if (car) app.requestGarageChange(GarageChange::carService(*car, kind));
    });
}

StageStep showGarageChangeDone(std::string_view backupName) {
    return [=](App& app) {
        GarageChangeState& change = app.garageChange;
        change.result = {};
        change.result.ok = true;
        // The text is made from the last request, so a step that asks for a change has to run
        // first.
        change.result.message = garageChangeDoneMessage(change.request, app.backupsFolder() / backupName);
        app.modal = Modal::GarageChangeResult;
    };
}

StageStep showDealerCar(DealerView view, std::string label) {
    return inTurn(set(&GarageState::tab, GarageTab::Dealers), set(&DealerState::view, view),
                  set(&DealerState::car, std::move(label)));
}

StageStep filterByMaker(std::string_view maker) {
    // The step holds a view of the maker's name, so that text must outlive the step, as a literal
    // does.
    return
        [=](App& app) { app.garagePage.dealers.makerFilter = dealerMakerIndex(app.discData.catalogue.get(), maker); };
}

StageStep chooseAtDealer(DealerChoice choice) {
    // Built before the label is moved away below. A negative colour gives an empty choice, which
    // replaces any earlier one.
    ColourChoice colour = choice.colour < 0 ? ColourChoice{} : ColourChoice{choice.label, choice.colour};
    return inTurn(showDealerCar(choice.view, std::move(choice.label)), set(&Settings::dealerPay, choice.pay),
                  set(&DealerState::colour, std::move(colour)));
}

StageStep requestDealerChange(DealerChoice choice) {
    StageStep choose = chooseAtDealer(choice);
    return inTurn(std::move(choose), [choice = std::move(choice)](App& app) {
        if (!app.discData.catalogue) return;
        if (const auto request = requestFor(*app.discData.catalogue, choice)) app.requestGarageChange(*request);
    });
}

std::string affordablePrizeCar(const App& app) {
    return firstPricedPrizeCar(app.discData.catalogue.get(), [&](const CataloguePrizeCar& prize, std::uint64_t price) {
        // A car that costs exactly the credits does not count.
        return !prize.soldNew && !prize.soldUsed && price < app.garageView.credits;
    });
}

std::string colourChoiceCar(const App& app) {
    const GameNames* names = app.discData.names.get();
    return firstPricedPrizeCar(app.discData.catalogue.get(), [&](const CataloguePrizeCar& prize, std::uint64_t price) {
        return names && names->rowCount(prize.id) >= 3 && (!app.garageView.ok || price < app.garageView.credits);
    });
}

}  // namespace zrvstock::shots
