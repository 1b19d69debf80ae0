// Whether the game will use the extra-cars pack, so that the launcher shows the same cars as the game.
#pragma once

#include <string>
#include <string_view>

#include "launch/features.h"
#include "util/types.h"

namespace zrvstock {

// What the game will do about the extra-cars pack. `packSwitch` is the value of ZRV_EXTRA_CARS.
struct ExtraCarsUse {
    // Changes whenever the pack in use, or whatever stands in its place, does; empty when the game will not look for
    // one or nothing is there.
    std::string key;
    std::string absent;  // where `key` is empty: why the game will use no pack
};
ExtraCarsUse extraCarsUse(const Path& pack, const GameProgramFeatures& features, std::string_view packSwitch);

}  // namespace zrvstock
