// Probing a game program with 32 MB of data, against merely reading its file.
#include "goals.h"
#include "launch/probe.h"
#include "platform/files.h"
#include "support/feature_markers.h"
#include "support/pe_builder.h"
#include "support/test_files.h"
#include "support/zlib_reference.h"

namespace zrvtest {
namespace {

constexpr std::size_t kQuarter = 8 << 20;

// Tables, texts and zeros, with the markers at the very end.
const Path& program() {
    static const TempFolder folder;
    static const Path path = [] {
        std::string data(asText(noise(2 * kQuarter)));
        data += asText(compressibleBytes(kQuarter));
        data.append(kQuarter, '\0').append(kFeatureMarkers);
        return putFile(folder / "ZRV.exe", PeBuilder{.sections = {{".rdata", data}}}.build());
    }();
    return path;
}

void readProgram(benchmark::State& state) {
    const Path& path = program();
    while (state.KeepRunning()) {
        Bytes bytes;
        benchmark::DoNotOptimize(readFile(path, bytes));
    }
}

// Both probes, as at start-up.
void probeProgram(benchmark::State& state) {
    const Path& path = program();
    while (state.KeepRunning()) {
        if (!probeGameProgram(path).soundPacks || !probeGameFeatures(path).player2)
            state.SkipWithError("a marker was missed");
    }
}

BENCHMARK(readProgram);
BENCHMARK(probeProgram);

const Goal probeGoal = atMostTimes("probeProgram", 10, "readProgram");

}  // namespace
}  // namespace zrvtest
