#include "hud/radar_cars.h"

#include <algorithm>
#include <cmath>

namespace zrvstock {

bool RadarCar::isAlongside() const { return std::hypot(lateral, ahead) < 6; }

std::vector<RadarCar> radarSampleCars(RadarShape shape, int range) {
    // The car 14 m ahead keeps to the left of the line ahead, clear of the rings' metres written right of it.
    std::vector<RadarCar> cars{{3.2F, 2}, {1.5F, 14}, {-4, -9}, {1, -24}, {6, 41}};
    std::erase_if(cars, [&](RadarCar car) {
        const float distance = shape == RadarShape::Square ? std::max(std::abs(car.lateral), std::abs(car.ahead))
                                                           : std::hypot(car.lateral, car.ahead);
        return distance > static_cast<float>(range);
    });
    return cars;
}

int radarRingMetres(int range, int ring) { return static_cast<int>(std::lround(range * ring / 3.0)); }

}  // namespace zrvstock
