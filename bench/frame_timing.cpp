/*
 * Measures frames in processor time of the calling thread and by the steady clock, and keeps the
 * slowest of each. While a FrameClock lives, raylib's two draw pointers lead to empty functions;
 * its destructor puts the real ones back. Both timing functions make one for the length of their
 * loop, pass each frame through it, and then copy its figures into the benchmark's counters. The
 * pointers are global, so the window must be open before timing begins.
 */
#include "frame_timing.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

// raylib calls OpenGL through these pointers, which it fills when the window opens.
extern "C" {
extern void (*glad_glDrawArrays)(unsigned mode, int first, int count);
extern void (*glad_glDrawElements)(unsigned mode, int count, unsigned type, const void* indices);
extern void (*glad_glFinish)();
}

namespace zrvtest {

// Time spent asleep or on other threads does not count. Only differences between two readings on
// the same thread mean anything.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

namespace {

// The dearest of the frames that it times, by what they cost the thread and by the clock; the draw calls do nothing
// meanwhile.
class FrameClock {
public:
    // The exchange saves each real pointer as it puts the empty function in. Were the window
    // opened later, raylib would fill the pointers again and the draw calls would count.
    FrameClock()
        : drawArrays_{std::exchange(glad_glDrawArrays, [](unsigned, int, int) {})},
          drawElements_{std::exchange(glad_glDrawElements, [](unsigned, int, unsigned, const void*) {})} {}
    // A copy's destructor would put the real draw calls back while the first clock was still
    // timing.
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;
    ~FrameClock() {
        glad_glDrawArrays = drawArrays_;
        glad_glDrawElements = drawElements_;
    }

    void time(const std::function<void()>& frame) {
        const double start = threadMilliseconds();
        const auto startReal = std::chrono::steady_clock::now();
        frame();
        // Only the maximum is kept here; the average comes from the benchmark's own time.
        slowest_ = std::max(slowest_, threadMilliseconds() - start);
        slowestReal_ =
            std::max(slowestReal_,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startReal).count());
    }

    void report(benchmark::State& state) const {
        state.counters["slowestMs"] = slowest_;
        state.counters["slowestRealMs"] = slowestReal_;
    }

private:
    decltype(glad_glDrawArrays) drawArrays_;
    decltype(glad_glDrawElements) drawElements_;
    double slowest_ = 0;
    double slowestReal_ = 0;
};

}  // namespace

void timeFrames(benchmark::State& state, const std::function<void()>& frame) {
    FrameClock clock;
    while (state.KeepRunning()) clock.time(frame);
    clock.report(state);
}

void timeFramesWhile(benchmark::State& state, const std::function<void()>& frame, const std::function<bool()>& more) {
    FrameClock clock;
    int frames = 0;
    for (auto _ : state) {
        // `more` is asked before each frame, so there may be none at all, and the slowest figures
        // then stay 0.
        for (; more(); ++frames) clock.time(frame);
    }
    clock.report(state);
    state.counters["frames"] = frames;
}

// FrameClock leaves this pointer alone, so the wait is real even inside a timed frame.
void finishDrawing() { glad_glFinish(); }

}  // namespace zrvtest
