// The card scan runs beside the frames; it should still cost little more than reading the card files, and the Saves
// page's frames should not feel it.
#include "cards/card_scan.h"
#include "frame_timing.h"
#include "goals.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "support/card_builder.h"
#include "support/sample/sample_install.h"
#include "support/test_files.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"

namespace zrvtest {
namespace {

// Both slots hold a well-used card file.
CardPlaces twoCardFiles(const TempFolder& root) {
    std::vector<CardSave> saves;
    for (int i = 0; i < 30; ++i) {
        saves.push_back({"SAVE" + std::to_string(i), {{"data", noise(100'000)}, {"icon.sys", buildIconSys("A save")}}});
    }
    const CardBuilder card{saves};
    return {.slots = {CardSlot{1, root / "mc0", putFile(root / "1.ps2", card.bytes()), true},
                      CardSlot{2, root / "mc1", putFile(root / "2.ps2", card.bytes()), true}},
            .backupsFolder = root / "backups",
            .photosFolder = root / "usb0"};
}

void readTwoCardFiles(benchmark::State& state) {
    const TempFolder root;
    const CardPlaces places = twoCardFiles(root);
    while (state.KeepRunning()) {
        for (const CardSlot& slot : places.slots) {
            Bytes bytes;
            benchmark::DoNotOptimize(readFile(slot.cardFile, bytes));
        }
    }
}

void scanTwoCardFiles(benchmark::State& state) {
    const TempFolder root;
    const CardPlaces places = twoCardFiles(root);
    while (state.KeepRunning()) {
        if (!scanCardPlaces(places, false).slotCardFiles[1].ok) state.SkipWithError("the card was not read");
    }
}

// Slot 1's folder card holds the game's save and a save folder of 100,000 files, made once for these benchmarks.
struct HugeSaveFolder {
    static constexpr int kFiles = 100'000;

    HugeSaveFolder() {
        putFile(root / "mc0" / kZrvSaveFolder / "GAMEDATA", noise(50'000));
        putFile(root / "mc0" / kZrvSaveFolder / "icon.sys", buildIconSys("A save"));
        for (int i = 0; i < kFiles; ++i) putFile(big / ("file" + std::to_string(i)), "data");
        // Written an hour ago, as a folder left alone is.
        for (const Path& folder : {root / "mc0", root / "mc0" / kZrvSaveFolder, big}) {
            setWriteTime(folder, FileTime::clock::now() - std::chrono::hours(1));
        }
    }

    const TempFolder root;
    const Path big = root / "mc0" / "HUGE";
    const CardPlaces places{.slots = {CardSlot{1, root / "mc0"}, CardSlot{2, root / "mc1"}},
                            .backupsFolder = root / "backups",
                            .photosFolder = root / "usb0"};
};

const HugeSaveFolder& hugeSaveFolder() {
    static const HugeSaveFolder folder;
    return folder;
}

bool sawTheHugeSave(const CardScan& scan) {
    const std::vector<CardSaveEntry>& saves = scan.slotFolderCards[0].saves;
    return saves.size() == 2 && saves[1].files == HugeSaveFolder::kFiles;
}

// What a walk of the card cannot do with less: list the large folder once.
void listHugeSaveFolder(benchmark::State& state) {
    const HugeSaveFolder& card = hugeSaveFolder();
    while (state.KeepRunning()) {
        if (listFolder(card.big).size() != HugeSaveFolder::kFiles) state.SkipWithError("the folder was not listed");
    }
}

// The first scan of the page, and every scan after a change.
void scanHugeSaveFolder(benchmark::State& state) {
    const HugeSaveFolder& card = hugeSaveFolder();
    while (state.KeepRunning()) {
        if (!sawTheHugeSave(scanCardPlaces(card.places, false))) state.SkipWithError("the save was not listed");
    }
}

// The scan of the open page every 5 s, which finds nothing changed. It runs beside the frames.
void rescanUnchangedHugeSaveFolder(benchmark::State& state) {
    const HugeSaveFolder& card = hugeSaveFolder();
    CardScanMemory memory;
    scanCardPlaces(card.places, false, &memory);
    while (state.KeepRunning()) {
        if (!sawTheHugeSave(scanCardPlaces(card.places, false, &memory))) {
            state.SkipWithError("the save was not listed");
        }
    }
}

// The Saves page's frames, with a folder card of 100,000 save folders that its scans, every five seconds, walk beside
// them: each save folder is looked at, and each small one is listed.
void savesPageHundredThousandSaveFolders(benchmark::State& state) {
    UiDriver launcher{sampleInstall(), {}, [](UiDriver& launcher) {
                          const Path card = launcher.install / "game/mc0";
                          for (int i = 0; i < 100'000; ++i) putFile(card / format("BAQQQQ-%06d/data", i), "1");
                          setWriteTime(card, FileTime::clock::now() - std::chrono::hours(1));
                      }};
    launcher->ui.record.keepTexts = false;
    launcher.open(Page::Saves);
    if (launcher->cardScan.slotFolderCards[0].saves.size() < 100'000) throw std::runtime_error{"the card was not read"};
    timeFrames(state, [&] { launcher.frame(); });
}
BENCHMARK(savesPageHundredThousandSaveFolders)->Unit(benchmark::kMillisecond)->Iterations(630);  // over two scans
const Goal manySaveFoldersGoal = atMostMilliseconds("savesPageHundredThousandSaveFolders", 4);

BENCHMARK(readTwoCardFiles);
BENCHMARK(scanTwoCardFiles);
BENCHMARK(listHugeSaveFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(scanHugeSaveFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(rescanUnchangedHugeSaveFolder)->Unit(benchmark::kMillisecond);

const Goal scanGoal = atMostTimes("scanTwoCardFiles", 2, "readTwoCardFiles");
const Goal walkOnceGoal = atMostTimes("scanHugeSaveFolder", 1.5, "listHugeSaveFolder");
const Goal rescanGoal = atMostMilliseconds("rescanUnchangedHugeSaveFolder", 4);

}  // namespace
}  // namespace zrvtest
