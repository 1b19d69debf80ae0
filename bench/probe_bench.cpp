// Probing a game program with 32 MB of data, against merely reading its file.
#include <fstream>

#include "goals.h"
#include "launch/probe.h"
#include "platform/files.h"
#include "support/feature_markers.h"
#include "support/pe_builder.h"
#include "support/sparse_file.h"
#include "support/test_files.h"
#include "support/zlib_reference.h"
#include "util/bytes.h"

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

// Both records, as at start-up.
void probeProgram(benchmark::State& state) {
    const Path& path = program();
    while (state.KeepRunning()) {
        const ProgramProbe probe = zrvstock::probeProgram(path);
        if (!probe.program.soundPacks || !probe.game.player2) state.SkipWithError("a marker was missed");
    }
}

// 96 data sections that each name the same 256 MiB, all of them holes.
const Path& craftedProgram() {
    static const TempFolder folder;
    static const Path path = [] {
        constexpr std::uint32_t kSection = 256 << 20;
        const Path file = folder / "ZRV.exe";
        Bytes head = PeBuilder{.sections = std::vector<PeBuilder::Section>(96, {".data", "x"})}.build();
        for (std::size_t i = 0; i < 96; ++i) {
            ByteWriter{head}.at(PeBuilder::kSectionTableAt + 40 * i + 16).u32(kSection).u32(0);
        }
        makeSparseFile(file, kSection);
        std::fstream{file, std::ios::in | std::ios::out | std::ios::binary}.write(
            reinterpret_cast<const char*>(head.data()), std::ssize(head));
        return file;
    }();
    return path;
}

void readCraftedProgram(benchmark::State& state) {
    const Path& path = craftedProgram();
    while (state.KeepRunning()) {
        Bytes bytes;
        benchmark::DoNotOptimize(readFile(path, bytes));
    }
}

void probeCraftedProgram(benchmark::State& state) {
    const Path& path = craftedProgram();
    while (state.KeepRunning()) {
        if (!zrvstock::probeProgram(path).program.ok) state.SkipWithError("no section was read");
    }
}

BENCHMARK(readProgram);
BENCHMARK(probeProgram);
BENCHMARK(readCraftedProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(probeCraftedProgram)->Unit(benchmark::kMillisecond);

const Goal probeGoal = atMostTimes("probeProgram", 10, "readProgram");
// The probe reads one section of the largest size at most, whatever the program's table names: no more than reading
// that much, and searching it.
const Goal craftedGoal = atMostTimes("probeCraftedProgram", 2, "readCraftedProgram");

}  // namespace
}  // namespace zrvtest
