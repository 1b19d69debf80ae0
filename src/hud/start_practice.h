// "Try a start": the start lights' sequence, run in the launcher against the user's reaction. Times are clock seconds.
#pragma once

#include <string>

namespace zrvstock {

struct Settings;

struct ReactionTest {
    static constexpr double kIdle = -1e9;

    double reactionStart = kIdle;
    double reactionLightsOut = 0;
    std::string reactionResult;

    bool running() const { return reactionStart > kIdle; }
    bool hasReactionTime() const { return reactionResult.starts_with('R'); }

    // One comes on each second; all are dark once they have gone out.
    int litLights(double now, int count) const;

    // `chance`, from 0 to 1, picks the wait after the last light.
    void start(double now, const Settings& settings, double chance);
    void go(double now);
    void giveUpWhenLate(double now);
};

}  // namespace zrvstock
