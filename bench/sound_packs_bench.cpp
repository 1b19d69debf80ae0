// Listing the sound packs, which the Sound packs tab does every three seconds while it shows, a frame of that tab, and
// one of the Play page, which looks at the pack chosen for every car.
#include <filesystem>

#include "frame_timing.h"
#include "goals.h"
#include "soundpacks/pack_list.h"
#include "support/sample/sample_install.h"
#include "support/sound_files.h"
#include "support/test_files.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvtest {
namespace {

constexpr int kTimedFrames = 630;  // over ten seconds, so that the tab lists the packs three times
constexpr int kPacks = 12;
constexpr int kLoopsOfAPack = 8;
constexpr std::uint64_t kHugeLoopBytes = 100'000'000;

// Twelve packs of eight short loops each; with `hugeLoop`, the last loop of the first is 100 MB of sound.
void putPacks(const Path& packsFolder, bool hugeLoop) {
    const Bytes loop = engineWav(3000, 3000, 0.2);
    for (int pack = 1; pack <= kPacks; ++pack) {
        std::vector<std::string> layers;
        for (int number = 1; number <= kLoopsOfAPack; ++number) {
            const std::string file = format("on_%d.wav", 1000 * number);
            putFile(packsFolder / format("pack %02d", pack) / file, loop);
            layers.push_back(format(R"({"file": "%s", "rpm": %d, "load": "on"})", file, 1000 * number));
        }
        putFile(packsFolder / format("pack %02d", pack) / "pack.json",
                format(R"({"format": 1, "name": "Pack %d", "layers": [%s]})", pack, join(layers, ", ")));
    }
    if (!hugeLoop) return;
    // Written as a header that says so, and grown to its length: the file system need not hold the zeros.
    const Path huge = packsFolder / "pack 01" / format("on_%d.wav", 1000 * kLoopsOfAPack);
    Bytes header = engineWav(3000, 3000, 0);
    const auto dataSize = static_cast<std::uint32_t>(kHugeLoopBytes - header.size());
    for (int byte = 0; byte < 4; ++byte) header[40 + byte] = static_cast<std::uint8_t>(dataSize >> 8 * byte);
    putFile(huge, header);
    std::filesystem::resize_file(huge, kHugeLoopBytes);
}

void listPacks(benchmark::State& state, bool hugeLoop) {
    const TempFolder folder;
    putPacks(folder.path(), hugeLoop);
    for (auto _ : state) {
        const std::vector<SoundPackInfo> packs = listSoundPacks(pathToUtf8(folder.path()));
        if (packs.size() != kPacks || !packs.front().usable) throw std::runtime_error{"the packs did not list"};
    }
}

void soundPackList(benchmark::State& state) { listPacks(state, false); }
void soundPackListWithAHugeLoop(benchmark::State& state) { listPacks(state, true); }

void soundPacksFrame(benchmark::State& state) {
    UiDriver launcher{
        sampleInstall(), {}, [](UiDriver& launcher) { putPacks(launcher.install / "sound-packs", true); }};
    launcher->ui.record.keepTexts = false;
    launcher->settings.soundTab = 1;
    launcher.open(Page::Sound).frame().wait(1).settle();
    if (launcher->soundPage.library.soundPacks.size() != kPacks + 1) throw std::runtime_error{"the packs did not list"};
    timeFrames(state, [&] { launcher.frame(); });
}

// The Play page says whether the pack chosen for every car can be used, and looks at it again every three seconds.
void playFrameWithAChosenPack(benchmark::State& state) {
    UiDriver launcher{
        sampleInstall(), {}, [](UiDriver& launcher) { putPacks(launcher.install / "sound-packs", true); }};
    launcher->ui.record.keepTexts = false;
    launcher->settings.soundPackMode = SoundPackMode::EveryCar;
    launcher->settings.soundPackAll = pathToUtf8(launcher.install / "sound-packs" / "pack 01");
    launcher.open(Page::Play).frame();
    if (!launcher->unusableSoundPacks().empty()) throw std::runtime_error{"the pack cannot be used"};
    timeFrames(state, [&] { launcher.frame(); });
}

BENCHMARK(soundPackList)->Unit(benchmark::kMillisecond);
BENCHMARK(soundPackListWithAHugeLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(soundPacksFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(playFrameWithAChosenPack)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

// A loop's size costs nothing: only its header is read.
const Goal hugeLoopGoal = atMostTimes("soundPackListWithAHugeLoop", 1.5, "soundPackList");
const Goal listGoal = atMostMilliseconds("soundPackList", 4);
const bool frameGoal = frameAtMost("soundPacksFrame", 4);
const bool playFrameGoal = frameAtMost("playFrameWithAChosenPack", 4);

}  // namespace
}  // namespace zrvtest
