// Texts for a car's data, and the few facts about particular cars that the disc does not give.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "disc/car_catalogue.h"

namespace zrvstock {

// "FR", "FF", "4WD", "MR"; "?" for anything else, the catalogue's -1 included.
const char* drivetrainName(std::int64_t drivetrain);
// "225/45R17"; empty without a width or a rim.
std::string tyreSizeText(const TyreSize& size);
// "55 : 45"; "-" outside 1 to 99.
std::string weightBalanceText(int frontPercent);

// The shade of the car's special black prize version when the colour is that version's; otherwise 0.
int blackPrizeVariation(std::string_view label, int colourIndex);
// Ids of embedded pictures, 0 for none: of the black prize version, and of a car without a dealer picture.
int blackRenderPicture(std::string_view label);
int ownRenderPicture(std::string_view label);
// The second label, under which the disc stores the car's picture.
std::optional<std::string_view> carLabelAlias(std::string_view label);

// Turns RGBA pixels into the dark version that stands for a black prize car without a picture of its own.
void greyPicture(std::span<std::uint8_t> rgba, int shade);

double usedCarPriceFactor(std::uint64_t odometerKm);
// Rounded as the game rounds it, to the credit.
std::uint64_t usedCarPrice(std::uint32_t newPrice, std::uint64_t odometerKm);

struct DistanceRange {
    std::uint32_t low = 0;  // km
    std::uint32_t high = 0;

    bool operator==(const DistanceRange&) const = default;
};

// What the odometer of a used car of that model year usually reads.
DistanceRange typicalDistanceByYear(std::int32_t year);

}  // namespace zrvstock
