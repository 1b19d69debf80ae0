// What the benchmarks are expected to reach. Each goal is printed beside its figure after the run.
//
//     const Goal crcGoal = atMostTimes("crcOurs", 2, "crcZlib");
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace zrvtest {

struct Goal {
    std::string benchmark;  // as Google Benchmark prints it, without a suffix such as "/real_time"
    std::string reference;  // another benchmark of the same run, or empty
    std::string counter;    // a counter of the benchmark, or empty for its time in milliseconds
    double limit = 0;
};

Goal atMostTimes(std::string benchmark, double factor, std::string reference);
Goal atMostMilliseconds(std::string benchmark, double milliseconds);
Goal counterAtMost(std::string benchmark, std::string counter, double limit);

// What a frame may cost at most, whatever it does now and then: the time that a screen of 60 Hz gives it.
inline constexpr double kSlowestFrameMs = 16;
// For a benchmark of `timeFrames`: its frames on average, and its dearest frame too. Returns true, for a constant.
bool frameAtMost(const std::string& benchmark, double averageMilliseconds,
                 double slowestMilliseconds = kSlowestFrameMs);

}  // namespace zrvtest
