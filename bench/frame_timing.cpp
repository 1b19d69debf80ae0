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
namespace {

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

}  // namespace

void timeFrames(benchmark::State& state, const std::function<void()>& frame) {
    const auto drawArrays = std::exchange(glad_glDrawArrays, [](unsigned, int, int) {});
    const auto drawElements = std::exchange(glad_glDrawElements, [](unsigned, int, unsigned, const void*) {});

    double slowest = 0;
    double slowestReal = 0;
    while (state.KeepRunning()) {
        const double start = threadMilliseconds();
        const auto startReal = std::chrono::steady_clock::now();
        frame();
        slowest = std::max(slowest, threadMilliseconds() - start);
        slowestReal =
            std::max(slowestReal,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startReal).count());
    }
    state.counters["slowestMs"] = slowest;
    state.counters["slowestRealMs"] = slowestReal;

    glad_glDrawArrays = drawArrays;
    glad_glDrawElements = drawElements;
}

void finishDrawing() { glad_glFinish(); }

}  // namespace zrvtest
