// What every fuzz target defines.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "support/test_paths.h"

namespace zrvtest {

// Valid inputs to start from; small ones are best.
std::vector<Bytes> fuzzSeeds();

// Must survive any input.
void fuzzOne(ByteSpan input);

// A promise that holds for every input; breaking it counts as a crash.
inline void demand(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

}  // namespace zrvtest
