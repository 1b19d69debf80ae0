// How long a frame may take while the files are slow or held. No frame waits for a file, a lock or a folder: in these
// tests a slowed step takes 200 ms and a hold or a lock seconds, so a frame that waited for one takes that long at
// least. The bound leaves room for a machine that runs many tests at once, and for a sanitizer's slower code; how
// quickly a frame does its own work is measured by the benchmarks, against their goal of 50 ms.
#pragma once

namespace zrvtest {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr double kLongestFrame = 0.25;  // seconds
#else
inline constexpr double kLongestFrame = 0.15;
#endif

}  // namespace zrvtest
