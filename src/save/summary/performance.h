// The launcher's own estimate of how a car accelerates, brakes and how fast it goes. The game stores no such figures.
#pragma once

#include <span>
#include <vector>

namespace zrvstock {

struct CarFigures {
    double powerPs = 0;
    double weightKg = 0;
    int drivetrain = 0;  // as in the catalogue: 1 FF, 2 4WD, 3 MR, anything else FR
    bool race = false;   // a racing car: more grip and more drag
};

struct PerformanceEstimate {
    bool ok = false;       // the car reaches 100 km/h
    double zeroTo100 = 0;  // seconds; 0 when the car never gets there
    double zeroTo200 = 0;
    double zeroTo300 = 0;
    double braking100 = 0;  // metres to stop
    double braking200 = 0;
    double topSpeed = 0;  // km/h

    bool operator==(const PerformanceEstimate&) const = default;
};

// All zero for less than 10 PS or 200 kg.
PerformanceEstimate estimatePerformance(const CarFigures& car);

// The same for each of `cars`, several times faster than one after the other.
std::vector<PerformanceEstimate> estimatePerformances(std::span<const CarFigures> cars);

}  // namespace zrvstock
