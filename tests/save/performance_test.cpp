/*
 * Checks the estimates of acceleration, top speed and braking distance. Each car in the first test
 * is estimated alone and again together with the others, and the two results must be equal, so
 * cars in a batch may not influence one another. Braking is checked against a formula instead of a
 * table.
 */
#include "save/summary/performance.h"

#include <gtest/gtest.h>

namespace zrvstock {
namespace {

// The figures come from a separate, plain simulation of one car at a time that never stops early.
TEST(Performance, MatchesThePlainSimulationAloneAndSideBySide) {
    // A time of 0 means that the speed is not reached. The rows also mark the lowest accepted
    // input: power 9.9 gives nothing while 10 gives a top speed, and weight 199 gives nothing
    // while 200 works.
    const struct {
        CarFigures car;
        double to100, to200, to300, topSpeed;
    } cases[] = {
        {{280, 1400, 0, false}, 5.392, 19.632, 0, 261.716},
        {{280, 1400, -1, false}, 5.392, 19.632, 0, 261.716},
        {{280, 1400, 1, false}, 5.738, 19.980, 0, 261.716},
        {{280, 1400, 2, false}, 4.460, 18.700, 0, 261.716},
        {{9.9, 1400, 0, false}, 0, 0, 0, 0},
        {{280, 199, 0, false}, 0, 0, 0, 0},
        {{700, 900, 3, true}, 3.458, 7.630, 17.340, 326.784},
        {{60, 800, 1, false}, 11.892, 0, 0, 153.790},
        {{10, 1500, 0, false}, 0, 0, 0, 65.892},
        {{131, 1200, 0, false}, 7.860, 92.522, 0, 200.751},       // only just gets there
        {{420, 1500, 0, false}, 4.998, 14.234, 79.886, 301.114},  // likewise
        {{4000, 200, 2, true}, 2.552, 6.032, 0, 540},             // runs out of grip
    };
    std::vector<CarFigures> cars;
    for (const auto& expected : cases) cars.push_back(expected.car);
    const std::vector<PerformanceEstimate> together = estimatePerformances(cars);

    for (std::size_t i = 0; const auto& expected : cases) {
        SCOPED_TRACE(i);
        const PerformanceEstimate estimate = estimatePerformance(expected.car);
        // ok stands for reaching 100 km/h, not for having any figures: the car with power 10 has a
        // top speed of 65.892 and still is not ok.
        EXPECT_EQ(estimate.ok, expected.to100 > 0);
        EXPECT_NEAR(estimate.zeroTo100, expected.to100, 1e-6);
        EXPECT_NEAR(estimate.zeroTo200, expected.to200, 1e-6);
        EXPECT_NEAR(estimate.zeroTo300, expected.to300, 1e-6);
        EXPECT_NEAR(estimate.topSpeed, expected.topSpeed, 1e-3);
        EXPECT_EQ(together.at(i++), estimate);
    }
}

TEST(Performance, BrakingDistancesFollowFromTheTyresGrip) {
    for (const auto& [race, friction] : {std::pair{false, 0.95}, std::pair{true, 1.35}}) {
        const PerformanceEstimate estimate = estimatePerformance({300, 1200, 0, race});
        // Speed squared over twice the friction times gravity, with km/h turned into m/s. At
        // friction 0.95, 100 km/h is 27.78 m/s and gives about 41.4 m; 200 km/h takes four times
        // that. Power and weight play no part.
        EXPECT_NEAR(estimate.braking100, (100 / 3.6) * (100 / 3.6) / (2 * friction * 9.81), 1e-9);
        EXPECT_NEAR(estimate.braking200, (200 / 3.6) * (200 / 3.6) / (2 * friction * 9.81), 1e-9);
    }
}

}  // namespace
}  // namespace zrvstock
