// The ways of listing and choosing cars on the Garage page.
#pragma once

#include <string>

namespace zrvstock {

enum class GarageSort { GameOrder = 0, Name = 1, Power = 2 };

enum class DealerView { Hidden = 0, Prize = 1, Extra = 2 };

// It holds for that one car; every other is offered in its own colour.
struct ColourChoice {
    std::string label;
    int index = 0;
};

}  // namespace zrvstock
