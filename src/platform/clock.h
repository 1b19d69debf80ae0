// The monotonic clock behind every timer of the program. It needs no window.
#pragma once

#include <cstdint>
#include <optional>

namespace zrvstock {

// Seconds since the program started.
double clockSeconds();

// The same clock in milliseconds, counted from an earlier moment so that 0 can mean "never".
std::uint64_t tickMilliseconds();

// The seam: holds the clock at a reading; without one, it runs again.
void holdClock(std::optional<double> seconds);

// Sleeps for that long; while the clock is held, moves its reading on by as much instead, at once.
void pauseSeconds(double seconds);

}  // namespace zrvstock
