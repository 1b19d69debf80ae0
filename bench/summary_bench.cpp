// Loading and summarising a save whose garage is full.
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "garage_of.h"
#include "goals.h"
#include "save/save_loader.h"
#include "save/summary/game_progress.h"
#include "save/summary/garage_view.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"

namespace zrvtest {
namespace {

// The names and the catalogue come from the disc once, before the loop. Each iteration then reads
// the card again, works out the progress, and builds the garage view from both, so disc reading is
// not part of the goal.
void loadAndSummarise(benchmark::State& state) {
    const TempFolder root;
    addSampleDisc(root.path());
    garageOf(zrvsave::kGarageSlots).writeToCard(root / "mc0");
    std::string error;
    const auto names = loadGameNames(sampleDiscPath(root.path()), error);
    const auto catalogue = buildCarCatalogue(sampleDiscPath(root.path()), names.get(), error);

    while (state.KeepRunning()) {
        const zrvsave::SaveData save = zrvsave::loadSaveAt(root / "mc0", names->spec.get());
        const GameProgress progress = readGameProgress(save, names.get());
        // Reporting the count puts the view to use and shows in the results how many cars the time
        // was spent on.
        state.counters["cars"] = static_cast<double>(buildGarageView(save, progress.view, catalogue).cars.size());
    }
}

BENCHMARK(loadAndSummarise)->Unit(benchmark::kMillisecond);

const Goal fullGarageGoal = atMostMilliseconds("loadAndSummarise", 100);

}  // namespace
}  // namespace zrvtest
