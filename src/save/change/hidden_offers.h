// The hidden and special cars that Car Dealers offers.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zrvstock {

struct HiddenCarOffer {
    std::string_view label;
    int colourIndex = 0;  // may lie outside the colours that the disc lists for the car
    int usedCarWeek = 0;  // the used-car list that sells it; negative when none does
    int blackShade = 0;   // above 0 for a black prize version
};

inline constexpr std::array<HiddenCarOffer, 6> kHiddenCarOffers{{
    {"r390_race_98", 1, 99, 31},
    {"gt_one_race_exxon_99", 1, 99, 10},
    {"_787b_91", 1, 99, 16},
    {"r92cp_92", 1, 99, 20},
    {"formula_zorvane_04", 10, -1, 6},
    {"tt_dtm_02", 0, -1, 0},
}};

// Null when no offer has that label.
constexpr const HiddenCarOffer* findHiddenCarOffer(std::string_view label) {
    const auto offer = std::ranges::find(kHiddenCarOffers, label, &HiddenCarOffer::label);
    return offer == kHiddenCarOffers.end() ? nullptr : &*offer;
}

}  // namespace zrvstock
