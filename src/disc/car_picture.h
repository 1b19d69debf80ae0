// The dealer pictures of the cars, which the disc holds as the console's texture sets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

struct CarCatalogue;

struct RgbaPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    Bytes rgba;  // rows from the top
};

// Decodes a "Tex1" file with 4-bit or 8-bit indexes and a 32-bit palette.
bool decodeTexSet(ByteSpan file, RgbaPicture& picture, std::string& error);

// The volume path of the picture of that name.
std::string carPicturePath(std::string_view name);

// The names under which the disc may keep the car's picture, the likeliest first.
std::vector<std::string> carPictureNames(std::string_view label);

// The first of those pictures that shows something: the game's placeholder and blank pictures do not count.
bool loadCarPicture(const CarCatalogue& catalogue, std::string_view label, RgbaPicture& picture,
                    std::string* usedName = nullptr);

}  // namespace zrvstock
