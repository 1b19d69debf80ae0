// Whether the game will use the extra-cars pack, so that the launcher shows the same cars as the game.
#pragma once

#include <string>
#include <string_view>

#include "launch/features.h"
#include "util/types.h"

namespace zrvstock {

// Changes whenever the pack in use does; empty when none is. `packSwitch` is the value of ZRV_EXTRA_CARS.
std::string extraCarsKeyFor(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch);

}  // namespace zrvstock
