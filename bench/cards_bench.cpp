// The card scan runs inside a frame, so it should cost little more than reading the card files.
#include "cards/card_scan.h"
#include "goals.h"
#include "platform/files.h"
#include "support/card_builder.h"
#include "support/test_files.h"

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

BENCHMARK(readTwoCardFiles);
BENCHMARK(scanTwoCardFiles);

const Goal scanGoal = atMostTimes("scanTwoCardFiles", 2, "readTwoCardFiles");

}  // namespace
}  // namespace zrvtest
