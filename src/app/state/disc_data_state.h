// What has been read from the disc image. Loads run in the background and share their results with the App.
#pragma once

#include <memory>
#include <string>

namespace zrvstock {

struct GameNames;
struct CarCatalogue;

struct DiscDataState {
    std::shared_ptr<const GameNames> names;
    std::string namesStatus;  // why there are none
    std::shared_ptr<const CarCatalogue> catalogue;
    std::string catalogueStatus;
    std::string extraCarsKey = "?";  // identifies the pack in use
    int extraCarsFrames = 0;         // since the pack was last looked at
    std::string extraCarsError;      // why the pack was not taken
};

}  // namespace zrvstock
