/*
 * Turns one action text into a garage change request, or into nothing when it does not fit. The
 * first part picks the way: repair and rename need no lookup, the service words find their car by
 * slot in the garage view, and the rest is tried as a purchase from the catalogue. The result is
 * only a request; no save is touched here.
 */
#include "reports/edit_action.h"

#include <algorithm>
#include <utility>

#include "disc/car_catalogue.h"
#include "util/numbers.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using Parts = std::vector<std::string>;

constexpr std::string_view kExtraCarLabel = "reza_supra_01";

struct Service {
    std::string_view word;
    GarageChangeKind kind;
};

constexpr Service kServices[] = {
    {"oil", GarageChangeKind::OilChange},
    {"wash", GarageChangeKind::Wash},
    {"unrigid", GarageChangeKind::RemoveRigidity},
    {"refresh", GarageChangeKind::RigidityRefresh},
};

std::optional<int> numberAt(const Parts& parts, std::size_t index) {
    std::int64_t number = 0;
    // parseInt yields 64 bits, so a number beyond int, such as 3000000000, is refused here instead
    // of being cut down to some other slot.
    if (index >= parts.size() || !parseInt(parts[index], number) || !std::in_range<int>(number)) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<GarageChange> serviceRequest(const Parts& parts, GarageChangeKind kind, const GarageView& garage) {
    const std::optional<int> slot = numberAt(parts, 1);
    const GarageView::Car* car = slot ? garage.findCar(*slot) : nullptr;
    if (!car) return std::nullopt;
    return GarageChange::carService(*car, kind);
}

// Without a colour number in the fourth part the request keeps the colour it was made with. The
// offer is null for a prize car.
GarageChange inChosenColour(GarageChange request, const Parts& parts, const HiddenCarOffer* offer) {
    const std::optional<int> colour = numberAt(parts, 3);
    return colour ? GarageChange::withColour(std::move(request), *colour, offer) : request;
}

bool isPrizeCar(const CarCatalogue& catalogue, std::string_view label) {
    return std::ranges::any_of(catalogue.prizeCars, [&](const CataloguePrizeCar& car) { return car.label == label; });
}

std::optional<GarageChange> purchaseRequest(const Parts& parts, const CarCatalogue& catalogue) {
    const std::string& dealer = parts[0];
    const std::string& label = parts[1];
    const bool pays = parts[2] == "pay";
    const CatalogueCar* car = catalogue.findByLabel(label);
    if (!car) return std::nullopt;

    // The label must have an offer and the dealer must be "hidden"; a label with an offer can
    // still be tried as a prize car below.
    if (const HiddenCarOffer* offer = findHiddenCarOffer(label); offer && dealer == "hidden") {
        return inChosenColour(GarageChange::addCar(catalogue, *offer, pays), parts, offer);
    }
    if (dealer == "prize" && isPrizeCar(catalogue, label)) {
        return inChosenColour(GarageChange::buyCar(*car, pays), parts, nullptr);
    }
    if (dealer == "extra" && label == kExtraCarLabel) return GarageChange::buyCar(*car, pays);
    return std::nullopt;
}

}  // namespace

std::optional<GarageChange> parseEditAction(std::string_view text, const GarageView& garage,
                                            const CarCatalogue* catalogue) {
    const Parts parts = split(text, ':');
    if (parts[0] == "repair" && parts.size() == 1) return GarageChange::repair();
    // The exact count keeps colons out of names: "rename:A:B" has three parts, falls through to
    // the purchases and yields nothing.
    if (parts[0] == "rename" && parts.size() == 2) return GarageChange::rename(parts[1]);
    for (const Service& service : kServices) {
        if (parts[0] == service.word) return serviceRequest(parts, service.kind, garage);
    }
    // purchaseRequest reads the first three parts unchecked and relies on this test.
    if (parts.size() < 3 || !catalogue) return std::nullopt;
    return purchaseRequest(parts, *catalogue);
}

}  // namespace zrvstock
