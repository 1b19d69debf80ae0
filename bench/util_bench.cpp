// The CRC and the DEFLATE decoder against zlib's.
#include "goals.h"
#include "support/zlib_reference.h"
#include "util/crc32.h"
#include "util/inflate.h"

namespace zrvtest {
namespace {

// 4 << 20 is 4,194,304 bytes. `packed` is made from `plain`, so it has to stay below it: globals
// of one file are initialised in the order they are written.
const Bytes plain = compressibleBytes(4 << 20);
const Bytes packed = zlibDeflate(plain);

void crcOurs(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(crc32(plain));
}

void crcZlib(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(zlibCrc32(plain));
}

void inflateOurs(benchmark::State& state) {
    while (state.KeepRunning()) {
        // A new buffer each time, so that growing the output is timed too.
        Bytes output;
        // The limit is the exact length of the original, so the whole stream just fits.
        benchmark::DoNotOptimize(zrvsave::inflateRaw(packed, output, plain.size()));
    }
}

void inflateZlib(benchmark::State& state) {
    while (state.KeepRunning()) benchmark::DoNotOptimize(zlibInflate(packed, plain.size()));
}

BENCHMARK(crcOurs);
BENCHMARK(crcZlib);
BENCHMARK(inflateOurs);
BENCHMARK(inflateZlib);

const Goal crcGoal = atMostTimes("crcOurs", 2, "crcZlib");
const Goal inflateGoal = atMostTimes("inflateOurs", 2, "inflateZlib");

}  // namespace
}  // namespace zrvtest
