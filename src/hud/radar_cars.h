// The cars that the radar's sample shows.
#pragma once

#include <vector>

#include "settings/hud_placement.h"

namespace zrvstock {

enum class RadarShape { Round = 0, Square = 1 };

constexpr RadarShape radarShape(const FullHudWidget& radar) {
    return radar.style >= 1 ? RadarShape::Square : RadarShape::Round;
}

// Metres from your car, and heading the same way.
struct RadarCar {
    float lateral = 0;  // to the left
    float ahead = 0;

    bool isAlongside() const;
};

std::vector<RadarCar> radarSampleCars(RadarShape shape, int range);

// The distance of ring 1, 2 or 3, in whole metres.
int radarRingMetres(int range, int ring);

}  // namespace zrvstock
