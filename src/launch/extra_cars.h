// Whether the game will use the extra-cars pack, so that the launcher shows the same cars as the game.
#pragma once

#include <string>
#include <string_view>

#include "launch/features.h"
#include "util/types.h"

namespace zrvstock {

// Changes whenever the pack in use, or whatever stands in its place, does; empty when the game will not look for one
// or nothing is there. `packSwitch` is the value of ZRV_EXTRA_CARS.
std::string extraCarsKeyFor(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch);

// Why the game will use no pack, where `extraCarsKeyFor` is empty; empty when it will look for one.
std::string noExtraCarsReason(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch);

}  // namespace zrvstock
