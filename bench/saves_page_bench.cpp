// A frame of an opened save, whose list of cars draws only the rows in view.
#include "goals.h"
#include "support/sample/sample_disc.h"
#include "support/sample/sample_install.h"
#include "support/save_builder.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

// The save is built and written before the loop, so only frames are timed.
void openedSaveFrame(benchmark::State& state) {
    UiDriver launcher{sampleInstall()};
    const std::vector<DiscCar>& models = sampleDiscContents().cars;
    SaveBuilder builder;
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(state.range(0)); ++slot) {
        // Slots past the last model wrap round to the first: with 30 models, slot 30 takes model 0
        // again.
        builder.car({.carId = models[slot % models.size()].id});
    }
    builder.writeToCard(launcher->folderCardPath(1));
    launcher.open(Page::Saves).click("open-save-1").wait(1);
    launcher->ui.setScroll(kOpenedCarsScroll, ui::kScrollToEnd);
    launcher->ui.record.keepTexts = false;

    while (state.KeepRunning()) launcher.frame();
}

BENCHMARK(openedSaveFrame)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// A hundred times as many cars may cost only half as much again, which a frame that drew each row
// would exceed.
const Goal longListGoal = atMostTimes("openedSaveFrame/1000", 1.5, "openedSaveFrame/10");

}  // namespace
}  // namespace zrvtest
