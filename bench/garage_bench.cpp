// A frame of the Garage page with a full garage against one with ten cars.
#include "goals.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/save_builder.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

// The models repeat in order, so any count can be filled: with 3 models, slot 4 gets model 1. The
// save is written into the install before a launcher is started on it.
TempFolder installWithCars(std::size_t count) {
    const std::vector<DiscCar>& models = sampleDiscContents().cars;
    SaveBuilder builder;
    for (std::size_t slot = 0; slot < count; ++slot) {
        builder.car({.carId = models[slot % models.size()].id, .record = drivenCar()});
    }
    TempFolder install = sampleInstall();
    builder.riding(0).writeToCard(install / "game" / "mc0");
    return install;
}

// The cars on view are the garage's last, which take longest to find.
void garageFrame(benchmark::State& state, GarageTab tab, int cars) {
    // Needs at least four cars, as the comparison takes the last four slots: 6 to 9 of ten, 996 to
    // 999 of a thousand.
    UiDriver launcher{installWithCars(static_cast<std::size_t>(cars))};
    launcher.open(Page::Garage);
    launcher->ui.record.keepTexts = false;
    launcher->garagePage.tab = tab;
    launcher->garagePage.sort = GarageSort::Name;
    launcher->selectedGarageSlot = cars - 1;
    launcher->settings.compareCars = {cars - 4, cars - 3, cars - 2, cars - 1};
    launcher->ui.setScroll("garage-list", ui::kScrollToEnd);
    // The first frame after these changes is drawn outside the timing.
    launcher.frame();
    while (state.KeepRunning()) launcher.frame();
    // Shows how many cars the page really had, so a garage that loaded only in part stands out in
    // the table.
    state.counters["cars"] = static_cast<double>(launcher->garageView.cars.size());
}

// Goals find a run by its function's name, so each case has a function of its own.
void myGarageOf10(benchmark::State& state) { garageFrame(state, GarageTab::MyGarage, 10); }
void myGarageOf1000(benchmark::State& state) { garageFrame(state, GarageTab::MyGarage, 1000); }
void compareOf10(benchmark::State& state) { garageFrame(state, GarageTab::Compare, 10); }
void compareOf1000(benchmark::State& state) { garageFrame(state, GarageTab::Compare, 1000); }

BENCHMARK(myGarageOf10)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(myGarageOf1000)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(compareOf10)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(compareOf1000)->Unit(benchmark::kMillisecond)->Iterations(2000);

// A hundred times the cars may cost only half as much again: if ten take 0.2 ms, a thousand may
// take 0.3 ms. Work on each car in every frame would soon show here.
const Goal listGoal = atMostTimes("myGarageOf1000", 1.5, "myGarageOf10");
const Goal compareGoal = atMostTimes("compareOf1000", 1.5, "compareOf10");

}  // namespace
}  // namespace zrvtest
