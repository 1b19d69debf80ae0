// Loading and summarising a save whose garage is full: 1,000 tuned cars, no two of the same power and weight.
#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "goals.h"
#include "save/save_loader.h"
#include "save/summary/game_progress.h"
#include "save/summary/garage_view.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/save_builder.h"

namespace zrvtest {
namespace {

SaveBuilder fullGarage() {
    using namespace zrvsave::spec_table;
    zrvsave::CarRecord tuned = drivenCar();
    tuned.blocks[0].parts = {partCode(kFrontTire, 4), partCode(kRearTire, 5), partCode(kMuffler, 2),
                             partCode(kComputer, 1),  partCode(kGear, 3),     partCode(kSuspension, 2)};
    const std::vector<DiscCar>& models = sampleDiscContents().cars;
    SaveBuilder builder;
    for (int slot = 0; slot < zrvsave::kGarageSlots; ++slot) {
        const DiscCar& model = models[static_cast<std::size_t>(slot) % models.size()];
        builder.car({.carId = model.id,
                     .powerHundredths = static_cast<std::uint32_t>(model.powerPs * 100 + slot * 5),
                     .weightKg = model.weightKg,
                     .record = tuned});
    }
    return builder.riding(0);
}

void loadAndSummarise(benchmark::State& state) {
    const TempFolder root;
    addSampleDisc(root.path());
    fullGarage().writeToCard(root / "mc0");
    std::string error;
    const auto names = loadGameNames(sampleDiscPath(root.path()), error);
    const auto catalogue = buildCarCatalogue(sampleDiscPath(root.path()), names.get(), error);

    while (state.KeepRunning()) {
        const zrvsave::SaveData save = zrvsave::loadSaveAt(root / "mc0", names->spec.get());
        const GameProgress progress = readGameProgress(save, names.get());
        state.counters["cars"] = static_cast<double>(buildGarageView(save, progress.view, catalogue).cars.size());
    }
}

BENCHMARK(loadAndSummarise)->Unit(benchmark::kMillisecond);

const Goal fullGarageGoal = atMostMilliseconds("loadAndSummarise", 100);

}  // namespace
}  // namespace zrvtest
