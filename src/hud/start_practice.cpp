/*
 * Runs the reaction test on times that the caller passes in, which must all come from one clock.
 * start() fixes the moment when the lights go out; go() or giveUpWhenLate() ends the run by
 * setting reactionStart back to kIdle and leaves a result text.
 */
#include "hud/start_practice.h"

#include <algorithm>
#include <cmath>

#include "hud/geometry.h"
#include "util/format.h"
#include "util/numbers.h"

namespace zrvstock {

int ReactionTest::litLights(double now, int count) const {
    // The + 1 lights the first light at the very start.
    return running() && now < reactionLightsOut ? clampToInt(now - reactionStart + 1, 1, count) : 0;
}

void ReactionTest::start(double now, const Settings& settings, double chance) {
    const auto [shortest, longest] = settings.startHold ? settings.startDelay : StartDelay{};
    reactionStart = now;
    // Each light takes a second before the wait begins. A longest wait below the shortest is
    // raised to it, which makes the wait fixed.
    reactionLightsOut = now + startLightCount(settings) + std::lerp(shortest, std::max(shortest, longest), chance);
    reactionResult.clear();
}

void ReactionTest::go(double now) {
    if (!running()) return;
    reactionStart = kIdle;
    reactionResult = now < reactionLightsOut ? "Jump start!" : format("Reaction: %.3f s", now - reactionLightsOut);
}

void ReactionTest::giveUpWhenLate(double now) {
    if (!running() || now - reactionLightsOut <= 3) return;
    reactionStart = kIdle;
    reactionResult = "Too slow: no Go! within 3 s.";
}

}  // namespace zrvstock
