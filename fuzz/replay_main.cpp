// The short form of fuzzing, which needs no special compiler and gives the same inputs every time.
#include <raylib.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <random>

#include "fuzz_target.h"
#include "support/test_files.h"

namespace zrvtest {
namespace {

// Slow targets get through fewer rounds of the series.
constexpr std::size_t kMostRounds = 1500;
constexpr std::clock_t kMostProcessorTime = 8 * CLOCKS_PER_SEC;

void mutate(Bytes& bytes, std::mt19937& random) {
    constexpr std::array<std::uint8_t, 8> kEdges{0, 1, 0x7F, 0x80, 0xFF, '\n', '9', '-'};
    if (bytes.empty()) return;
    // Half of all changes go near the start, where formats keep their sizes and offsets.
    const std::size_t at = random() % (random() % 2 ? bytes.size() : std::min<std::size_t>(bytes.size(), 256));
    const auto place = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    const auto run = static_cast<std::ptrdiff_t>(std::min<std::size_t>(bytes.size() - at, 1 + random() % 8));
    switch (random() % 12) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(place, place + run); break;
        case 2: bytes.insert(place, random() % 24, kEdges[random() % kEdges.size()]); break;
        case 3:
        case 4:
        case 5: std::fill_n(place, run, kEdges[random() % kEdges.size()]); break;
        case 6:
        case 7: *place = static_cast<std::uint8_t>(random()); break;
        default: *place ^= 1 << (random() % 8); break;
    }
}

std::size_t replay(const Path& findings) {
    std::vector<Bytes> inputs = fuzzSeeds();
    for (auto& finding : snapshotOf(findings)) inputs.push_back(std::move(finding.second));
    fuzzOne({});
    for (const Bytes& input : inputs) fuzzOne(input);

    std::mt19937 random{1};
    std::size_t rounds = 0;
    for (const std::clock_t start = std::clock(); rounds < kMostRounds && std::clock() - start < kMostProcessorTime;
         ++rounds) {
        Bytes input = inputs.at(rounds % inputs.size());
        for (auto changes = 1 + random() % 6; changes > 0; --changes) mutate(input, random);
        input.shrink_to_fit();  // so that a sanitizer sees a read past the end
        fuzzOne(input);
    }
    return inputs.size() + rounds;
}

}  // namespace
}  // namespace zrvtest

int main(int, char** argv) {
    using namespace zrvtest;
    SetTraceLogLevel(LOG_NONE);
    std::printf("%zu inputs survived\n", replay(sourceFolder() / "fuzz" / "findings" / Path{argv[0]}.stem()));
}
