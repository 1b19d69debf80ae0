// Side views of invented cars, to stand for the dealer pictures of a disc.
#pragma once

#include "support/disc/game_files.h"

namespace zrvtest {

enum class CarBody { Coupe, Hatchback, Saloon, Roadster, Vintage, Touring, Prototype, SingleSeater };

// `colours` is 256 or 16. Each body is drawn only once: the paint lies in the palette.
IndexedPicture paintCar(CarBody body, std::uint32_t rgb, int colours = 256);

}  // namespace zrvtest
