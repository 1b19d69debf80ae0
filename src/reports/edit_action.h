// The language of --edit-test: one garage change, written as parts between colons.
//
//     repair                     oil:SLOT        hidden:LABEL:pay[:COLOUR]
//     rename:NAME                wash:SLOT       prize:LABEL:pay[:COLOUR]
//     unrigid:SLOT               refresh:SLOT    extra:reza_supra_01:pay
//
// Any other word in place of "pay" adds the car for nothing.
#pragma once

#include <optional>
#include <string_view>

#include "save/change/garage_change.h"

namespace zrvstock {

// Nothing for an unknown action, or for a car that the garage or the catalogue (which may be null) does not have.
std::optional<GarageChange> parseEditAction(std::string_view text, const GarageView& garage,
                                            const CarCatalogue* catalogue);

}  // namespace zrvstock
