/*
 * Pins the bass shelf: nearly its full gain at 20 Hz, half of it at the corner and none worth
 * hearing at 1000 Hz.
 */
#include "soundpacks/bass_curve.h"

#include <gtest/gtest.h>

namespace zrvstock {
namespace {

TEST(BassCurve, IsAShelfWithHalfItsGainAtTheCorner) {
    const std::pair<double, double> high[] = {{20, 9.0}, {50, 8.9}, {110, 6.8}, {200, 2.3}, {400, 0.2}, {1000, 0}};
    for (const auto& [hertz, gain] : high) EXPECT_NEAR(bassGainAt(9, hertz), gain, 0.06) << hertz;
    for (const double shelf : {0, 3, 6, 9}) EXPECT_NEAR(bassGainAt(shelf, kBassCornerHz), shelf / 2, 1e-6);
}

}  // namespace
}  // namespace zrvstock
