// What the game's engine-bass filter does to each frequency, for the chart on the Sound page.
#pragma once

namespace zrvstock {

inline constexpr double kBassCornerHz = 150;

// In decibels, for the low shelf that lifts everything well below the corner by `shelfDb`.
double bassGainAt(double shelfDb, double hertz);

}  // namespace zrvstock
