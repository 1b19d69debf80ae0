// How long a test waits for what runs beside it.
#pragma once

#include <chrono>

namespace zrvtest {

// For work that runs beside the test, such as a task or a program that it started: far longer than any of it takes on
// the busiest machine, so that only work that never ends runs out of it, and a test that runs out fails and says so.
inline constexpr std::chrono::seconds kPatience{120};

}  // namespace zrvtest
