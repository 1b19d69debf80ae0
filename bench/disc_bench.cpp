// Loading the names and the catalogue of a large disc, as the launcher does at every start.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "disc/game_names.h"
#include "goals.h"
#include "support/disc/disc_image.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/test_files.h"
#include "support/ui/ui_driver.h"
#include "support/zlib_reference.h"
#include "util/bytes.h"
#include "util/format.h"

// The heap is metered by keeping each block's size in front of it. The program has one thread.
namespace {
std::size_t heapInUse = 0;
std::size_t heapPeak = 0;
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    void* block = std::malloc(kBlockHeader + size);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    heapPeak = std::max(heapPeak, heapInUse += size);
    return static_cast<char*>(block) + kBlockHeader;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    if (!memory) return;
    void* block = static_cast<char*>(memory) - kBlockHeader;
    heapInUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return operator new(size); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace zrvtest {
namespace {

constexpr std::size_t kFileCount = 20'000;

// The sample's cars over and over; every fifth is a prize.
DiscImage largeDisc(std::uint32_t carCount) {
    DiscContents contents = sampleDiscContents();
    const std::vector<DiscCar> models = std::move(contents.cars);
    contents.cars.clear();
    for (std::uint32_t id = 0; id < carCount; ++id) {
        DiscCar& car = contents.cars.emplace_back(models[id % models.size()]);
        car.id = id;
        car.label += format("_%u", id);
        car.picture = PictureForm::None;
        if (id % 5 == 0) contents.prizes.push_back({"win", "am_weekend_0000", "car", car.label, "-"});
    }
    DiscImage image{.files = volumeFilesOf(contents)};
    for (std::size_t n = 0; image.files.size() < kFileCount; ++n)
        image.files[format("models/set%02zu/model_%05zu.bin", n % 40, n)] = {};
    return image;
}

void measureLoad(benchmark::State& state, const DiscImage& image, std::size_t carCount) {
    const TempFolder folder;
    const Path path = writeDiscImage(folder / "disc.iso", image);
    const std::size_t heapBefore = heapPeak = heapInUse;
    while (state.KeepRunning()) {
        std::string error;
        const auto names = loadGameNames(path, error);
        const auto catalogue = buildCarCatalogue(path, names.get(), error);
        if (!catalogue || catalogue->carIdsByLabel.size() != carCount) state.SkipWithError("the cars did not load");
    }
    state.counters["megabytes"] = static_cast<double>(heapPeak - heapBefore) / 1e6;
}

void loadDisc(benchmark::State& state) {
    const auto carCount = static_cast<std::uint32_t>(state.range(0));
    measureLoad(state, largeDisc(carCount), carCount);
}

// The keys have to be worked out, and the first page lies as far away as it is looked for.
void loadDiscOfUnknownKeys(benchmark::State& state) {
    DiscImage image = largeDisc(1000);
    image.toc = {.keys = {0x5EED1234, 0xE7}, .gapBeforePages = zrvsave::kMaxGapBeforePages};
    measureLoad(state, image, 1000);
}

// Keys that cannot be worked out: each place is tried, and with one page most guesses get as far as unpacking it.
void tableOfKeysOutOfReach(benchmark::State& state) {
    const Bytes page = tocPage(std::vector<TocRecord>{{0, "file.bin", 1, {0, 0, 1}}});
    Bytes toc = tocOfPages({page}, {.keys = {0x5EED1234, 0xE7}, .gapBeforePages = zrvsave::kMaxGapBeforePages + 1});
    toc.resize(toc.size() + (4 << 20));  // what lies behind the table on a disc
    while (state.KeepRunning()) {
        std::string error;
        if (zrvsave::readVolumeTable(readerOf(toc), 0, error)) state.SkipWithError("the keys were worked out");
    }
}

// 65,535 pages whose offsets are all zero: every guess at the keys puts the pages in order for a long way.
void tableOfZeroOffsets(benchmark::State& state) {
    Bytes toc;
    ByteWriter{toc}.u32(zrvsave::kTocMagic).at(18).u16(0xFFFF).at(64 + 4 * 0x10000 - 1).u8(0);
    toc.resize(toc.size() + (4 << 20));
    while (state.KeepRunning()) {
        std::string error;
        if (zrvsave::readVolumeTable(readerOf(toc), 0, error)) state.SkipWithError("the table was read");
    }
}

// The keys have to be worked out of a table whose first page is damaged. With so few offsets, most guesses fit them,
// and the pages behind the first are looked at for each.
void damagedTableOfTwoPages(benchmark::State& state) {
    const auto pageOf = [](std::string name) {
        return tocPage(std::vector<TocRecord>{{0, std::move(name), 1, {0, 0, 1}}});
    };
    Bytes toc = tocOfPages({pageOf("a.bin"), pageOf("b.bin")}, {.keys = {0x5EED1234, 0xE7}, .gapBeforePages = 12});
    toc[64 + 4 * 3 + 12] = 0x07;  // the first byte of the first page: a block of the reserved type
    toc.resize(toc.size() + (4 << 20));
    while (state.KeepRunning()) {
        std::string error;
        zrvsave::readVolumeTable(readerOf(toc), 0, error);
        if (error != "ZRV.VOL's table of contents is damaged (page 0)") state.SkipWithError(error.c_str());
    }
}

// One page whose offsets every guess at the keys fits, over 64 MiB of `blocks` again and again: each guess finds a
// page with a range of some 60 MiB, which unpacks from wherever a block begins.
void tableThatFitsEveryGuess(benchmark::State& state, ByteSpan blocks) {
    Bytes toc;
    ByteWriter{toc}.u32(zrvsave::kTocMagic).at(18).u16(1).at(64).u32(0).u32(0x3C00000);
    while (toc.size() < (64 << 20)) toc.insert(toc.end(), blocks.begin(), blocks.end());
    while (state.KeepRunning()) {
        std::string error;
        if (zrvsave::readVolumeTable(readerOf(toc), 0, error)) state.SkipWithError("the table was read");
    }
}

// Empty stored blocks, which begin at three of every five places.
void tableOfEmptyStoredBlocks(benchmark::State& state) {
    const Bytes emptyBlock{0x00, 0x00, 0x00, 0xFF, 0xFF};
    tableThatFitsEveryGuess(state, emptyBlock);
}

// Empty blocks with codes of their own, the dearest to unpack for their size: two of them in 23 bytes.
void tableOfEmptyCodedBlocks(benchmark::State& state) {
    // Not the last block, codes of their own; 257 literal codes, 1 distance code and 18 code-length codes.
    std::string bits = "0 01 00000 00000 0111 ";
    // The code-length codes, in the order 16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1: 18 is 0,
    // and the lengths 0 and 1 are 10 and 11.
    bits += "000 000 100 010 000 000 000 000 000 000 000 000 000 000 000 000 000 010 ";
    // 138 and 118 literals without a code, the end of the block with a one-bit code, and no distance code.
    bits += "0 1111111 0 1101011 11 10 ";
    bits += "0";  // the end of the block
    Bytes twoBlocks(23);
    std::size_t count = 0;
    for (int block = 0; block < 2; ++block) {
        for (const char bit : bits) {
            if (bit == ' ') continue;
            twoBlocks[count / 8] |= static_cast<std::uint8_t>((bit - '0') << (count % 8));
            ++count;
        }
    }
    tableThatFitsEveryGuess(state, twoBlocks);
}

// The mode script, from which the completion rate comes, as large as a file of the disc may unpack to: a page of
// progress comes from the UI thread.
DiscImage discOfALargeModeScript() {
    DiscImage image = sampleDiscImage();
    VolumeFile& script = image.files.at("projects/zrmode/zrmode.adc");
    Bytes content = zlibInflate(ByteSpan(script.bytes).subspan(8), 1 << 20);
    const std::string filler(200, 'x');  // the longest string that the script's strings may be
    ByteWriter writer{content};
    while (content.size() < (64 << 20) - 202) writer.u16(filler.size()).text(filler, filler.size());
    script = compressedFile(content);
    return image;
}

// Each frame is the first that the new names of a disc show on, as after a new load.
void firstProgressFrameOfALargeModeScript(benchmark::State& state) {
    UiDriver launcher{sampleInstall(), {}, [](UiDriver& launcher) {
                          writeDiscImage(sampleDiscPath(launcher.install.path()), discOfALargeModeScript());
                      }};
    const std::shared_ptr<const GameNames> names = launcher->discData.names;
    if (!names || !names->completion) state.SkipWithError("the names came without a completion list");
    launcher.open(Page::Saves);
    launcher->savesPage.progressView = true;
    launcher->savesPage.detailsTab = SaveDetailsTab::Overview;
    launcher.frame();
    while (state.KeepRunning()) {
        state.PauseTiming();
        auto spec = std::make_shared<zrvsave::SpecDb>(*names->spec);
        spec->serial = nextLoadSerial();
        auto load = std::make_shared<GameNames>(*names);
        load->spec = std::move(spec);
        load->serial = nextLoadSerial();
        launcher->discData.names = std::move(load);
        state.ResumeTiming();
        launcher.frame();
    }
    if (!launcher->gameProgress.completion.known) state.SkipWithError("no completion rate was shown");
}

BENCHMARK(loadDisc)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadDiscOfUnknownKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(tableOfKeysOutOfReach)->Unit(benchmark::kMillisecond);
BENCHMARK(damagedTableOfTwoPages)->Unit(benchmark::kMillisecond);
BENCHMARK(tableOfZeroOffsets)->Unit(benchmark::kMillisecond);
BENCHMARK(tableOfEmptyStoredBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(tableOfEmptyCodedBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(firstProgressFrameOfALargeModeScript)->Unit(benchmark::kMillisecond)->Iterations(30);

const Goal timeGoal = atMostMilliseconds("loadDisc/1000", 300);
const Goal memoryGoal = counterAtMost("loadDisc/1000", "megabytes", 100);
const Goal growthGoal = atMostTimes("loadDisc/10000", 12, "loadDisc/1000");
const Goal unknownKeysGoal = atMostMilliseconds("loadDiscOfUnknownKeys", 300);
// Each of the two loads opens the disc once.
const Goal keysOutOfReachGoal = atMostMilliseconds("tableOfKeysOutOfReach", 150);
const Goal damagedTableGoal = atMostMilliseconds("damagedTableOfTwoPages", 150);
const Goal zeroOffsetsGoal = atMostMilliseconds("tableOfZeroOffsets", 150);
// Each guess fits these, and all of them share one budget.
const Goal emptyStoredBlocksGoal = atMostMilliseconds("tableOfEmptyStoredBlocks", 150);
const Goal emptyCodedBlocksGoal = atMostMilliseconds("tableOfEmptyCodedBlocks", 150);
const Goal largeModeScriptGoal = atMostMilliseconds("firstProgressFrameOfALargeModeScript", 4);

}  // namespace
}  // namespace zrvtest
