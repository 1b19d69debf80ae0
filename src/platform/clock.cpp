/*
 * Both readings come from one steady clock, unless a held value, shared by all threads, stands in
 * for it.
 */
#include "platform/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace zrvstock {
namespace {

constexpr double kNotHeld = -1;
constexpr std::uint64_t kFirstTick = 1'000'000;

const auto programStart = std::chrono::steady_clock::now();
std::atomic<double> heldSeconds{kNotHeld};

}  // namespace

double clockSeconds() {
    if (const double held = heldSeconds; held != kNotHeld) return held;
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - programStart}.count();
}

std::uint64_t tickMilliseconds() {
    // Held at 2.5 seconds, this gives 1,002,500.
    return kFirstTick + static_cast<std::uint64_t>(std::llround(clockSeconds() * 1000));
}

void holdClock(std::optional<double> seconds) { heldSeconds = seconds.value_or(kNotHeld); }

void pauseSeconds(double seconds) {
    double held = heldSeconds;
    // A failed exchange reloads `held`, so pauses on several threads add up, and a clock released
    // meanwhile ends the loop and leads to a real sleep.
    while (held != kNotHeld && !heldSeconds.compare_exchange_weak(held, held + seconds)) {
    }
    if (held == kNotHeld) std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
}

}  // namespace zrvstock
