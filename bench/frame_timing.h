// Times frames by what they cost the thread that builds them, whichever graphics driver the machine has.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace zrvtest {

// What the calling thread has spent of the processor, which other programs hardly disturb.
double threadMilliseconds();

// One iteration is one call of `frame`; the counter "slowestMs" has the dearest of them, and "slowestRealMs" the one
// that took the longest by the clock, waits included.
//
// A software driver does a graphics card's work inside OpenGL's draw calls, and those come in mid-frame, at every
// change of the clipping rectangle. So the two draw calls do nothing meanwhile. Everything else still counts: layout,
// raylib's batching, and the driver's part in taking over the vertices, the textures and the state.
void timeFrames(benchmark::State& state, const std::function<void()>& frame);
// For one iteration: calls `frame` as long as `more` says, and times each call as timeFrames does. For the frames
// that are drawn while work beside them runs; the iteration's time is that of all of them.
void timeFramesWhile(benchmark::State& state, const std::function<void()>& frame, const std::function<bool()>& more);

// Waits for the driver, as showing a frame does. Frames that are never shown pile up in it by tens of megabytes.
void finishDrawing();

}  // namespace zrvtest
