// A frame of every page and tab with a full garage, and the launcher's memory while they are visited over and over.
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <stdexcept>

#include "frame_timing.h"
#include "garage_of.h"
#include "goals.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"
#include "util/format.h"

namespace zrvtest {
namespace {

constexpr double kFrameBudgetMs = 4;
constexpr int kTimedFrames = 630;  // over ten seconds, so that all the work that a page does now and then is in it
constexpr int kFullGarage = zrvsave::kGarageSlots;

struct View {
    const char* name;
    Page page;
    const char* tabs = nullptr;  // the widget that chooses among the page's tabs
    int tab = 0;
    void (*then)(UiDriver&) = nullptr;
};

// The cars on view are the garage's last, which take longest to find.
void showLastCars(UiDriver& launcher) {
    const int cars = static_cast<int>(launcher->garageView.cars.size());
    launcher->garagePage.sort = GarageSort::Name;
    launcher->selectedGarageSlot = cars - 1;
    launcher->settings.compareCars = {cars - 4, cars - 3, cars - 2, cars - 1};
    launcher->ui.setScroll("garage-list", ui::kScrollToEnd);
}

void openSave(UiDriver& launcher) { launcher.click("open-save-1")->ui.setScroll(kOpenedCarsScroll, ui::kScrollToEnd); }

template <SaveDetailsTab tab>
void showDetails(UiDriver& launcher) {
    launcher->savesPage.progressView = true;
    launcher->savesPage.detailsTab = tab;
}

template <PictureFilter filter>
void useFilter(UiDriver& launcher) {
    launcher->settings.pictureFilter = filter;
}

template <DealerView view>
void showDealer(UiDriver& launcher) {
    launcher.click("dealer-view", static_cast<int>(view));
}

template <int target>
void showLayout(UiDriver& launcher) {
    launcher.click("tele-target", target);
}

constexpr View kMyGarage{"garage/mine", Page::Garage, "garage-tabs", 0, showLastCars};
constexpr View kCompare{"garage/compare", Page::Garage, "garage-tabs", 1, showLastCars};
constexpr View kOpenedSave{.name = "saves/opened", .page = Page::Saves, .then = openSave};

constexpr View kViews[]{
    {"play", Page::Play},
    {"display/picture", Page::Display, "display-tabs", 0, useFilter<PictureFilter::Nearest>},
    {"display/pictureLanczos", Page::Display, "display-tabs", 0, useFilter<PictureFilter::Lanczos>},
    {"display/resolution", Page::Display, "display-tabs", 1},
    {"display/graphics", Page::Display, "display-tabs", 2},
    {"display/cameras", Page::Display, "display-tabs", 3},
    {"display/texturePacks", Page::Display, "display-tabs", 4},
    {"sound/bass", Page::Sound, "sound-tabs", 0},
    {"sound/packs", Page::Sound, "sound-tabs", 1},
    {"multiScreen", Page::MultiScreen},
    {"controllers/pads", Page::Controllers, "ctl-tab", 0},
    {"controllers/wheel", Page::Controllers, "ctl-tab", 1},
    {"controllers/camera", Page::Controllers, "ctl-tab", 2},
    {"hud/layout", Page::RaceHud, "racehud-tabs", 0},
    {"hud/radar", Page::RaceHud, "racehud-tabs", 1},
    {"hud/startLights", Page::RaceHud, "racehud-tabs", 2},
    {"hud/timing", Page::RaceHud, "racehud-tabs", 3},
    {"telemetry/monitor", Page::Telemetry, "tele-tabs", 0},
    {"telemetry/phone", Page::Telemetry, "tele-tabs", 1},
    {"telemetry/monitorLayout", Page::Telemetry, "tele-tabs", 2, showLayout<0>},
    {"telemetry/phoneLayout", Page::Telemetry, "tele-tabs", 2, showLayout<1>},
    {"cheats", Page::Cheats},
    {"saves/cards", Page::Saves},
    kOpenedSave,
    {.name = "saves/overview", .page = Page::Saves, .then = showDetails<SaveDetailsTab::Overview>},
    {.name = "saves/zrMode", .page = Page::Saves, .then = showDetails<SaveDetailsTab::ZrMode>},
    {.name = "saves/arcade", .page = Page::Saves, .then = showDetails<SaveDetailsTab::Arcade>},
    kMyGarage,
    kCompare,
    {"garage/hiddenCars", Page::Garage, "garage-tabs", 2, showDealer<DealerView::Hidden>},
    {"garage/prizeCars", Page::Garage, "garage-tabs", 2, showDealer<DealerView::Prize>},
    {"garage/extraCars", Page::Garage, "garage-tabs", 2, showDealer<DealerView::Extra>},
    {"garage/prizes", Page::Garage, "garage-tabs", 3},
    {"raceLab/drivers", Page::RaceLab, "racelab-tabs", 0},
    {"raceLab/laps", Page::RaceLab, "racelab-tabs", 1},
    {"raceLab/races", Page::RaceLab, "racelab-tabs", 2},
    {"raceLab/settings", Page::RaceLab, "racelab-tabs", 3},
    {"network", Page::Network},
    {"about", Page::About},
    {.name = "about/howItWorks", .page = Page::About, .then = [](UiDriver& launcher) { launcher.click("how-open"); }},
    {.name = "about/roadmap", .page = Page::About, .then = [](UiDriver& launcher) { launcher.click("roadmap-open"); }},
};

void show(UiDriver& launcher, const View& view) {
    launcher.open(view.page);
    if (view.tabs) launcher.click(view.tabs, view.tab);
    if (view.then) view.then(launcher);
    launcher.frame().wait(1);
}

// The demonstration mode offers every page, and has a device for each tab.
struct LauncherWithCars : UiDriver {
    explicit LauncherWithCars(int cars)
        : UiDriver{sampleInstall(), {.demo = true}, [cars](UiDriver& launcher) {
                       garageOf(cars).writeToCard(launcher.install / "game" / "mc0");
                   }} {
        if (std::ssize(app().garageView.cars) != cars) throw std::runtime_error{"the garage was not read"};
        app().ui.record.keepTexts = false;
    }
};

void frameOf(benchmark::State& state, const View& view, int cars) {
    LauncherWithCars launcher{cars};
    show(launcher, view);
    timeFrames(state, [&] { launcher.frame(); });
}

// Returns the benchmark's name.
std::string addFrameBenchmark(const View& view, int cars) {
    std::string name = format("frame/%s/%d", view.name, cars);
    benchmark::RegisterBenchmark(name.c_str(), frameOf, view, cars)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kTimedFrames);
    return name;
}

const bool frameGoals = [] {
    for (const View& view : kViews) frameAtMost(addFrameBenchmark(view, kFullGarage), kFrameBudgetMs);

    // Lists draw only the rows in view.
    for (const View& view : {kOpenedSave, kMyGarage, kCompare}) {
        atMostTimes(format("frame/%s/%d", view.name, kFullGarage), 1.5, addFrameBenchmark(view, 10));
    }
    // The Picture tab shows finished renders, whichever filter made them.
    atMostTimes("frame/display/pictureLanczos/1000", 1.5, "frame/display/picture/1000");
    return true;
}();

double residentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream{"/proc/self/statm"} >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// What the launcher holds: its resident memory once the C library has handed the system back the free pages of its
// heaps. A heap keeps the pages that it grew by, free or not, to have them for the next allocation; how far one grows
// depends on the threads' timing (which heap a task's large buffer of the moment lands in, and what else is in it
// then), and the pages that it keeps are free, not the program's. Memory that the program keeps is still counted.
double heldMegabytes() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return residentMegabytes();
}

// With the renderer at work. Two tours come before the count: the first loads the fonts and pictures, and the second
// is the first to find each page as an earlier visit left it. "residentMegabytesGrown" is the growth as the system
// sees it, free pages of the heaps included, for comparison.
void tenThousandFrames(benchmark::State& state) {
    constexpr int kTours = 10;
    constexpr int kFramesOfAVisit = 10'000 / (kTours * std::ssize(kViews)) + 1;
    LauncherWithCars launcher{kFullGarage};
    const auto tour = [&] {
        for (const View& view : kViews) {
            show(launcher, view);
            for (int frame = 0; frame < kFramesOfAVisit; ++frame) {
                launcher.frame();
                finishDrawing();
            }
        }
    };
    tour();
    tour();
    // Each reading comes once the work beside the frames has ended and its results are taken, so that no buffer of a
    // task under way is in it.
    launcher.settle();
    const double residentBefore = residentMegabytes();
    const double heldBefore = heldMegabytes();
    while (state.KeepRunning()) {
        for (int count = 0; count < kTours; ++count) tour();
    }
    launcher.settle();
    state.counters["residentMegabytesGrown"] = residentMegabytes() - residentBefore;
    const double held = heldMegabytes();
    state.counters["megabytesHeld"] = held;
    state.counters["megabytesGrown"] = held - heldBefore;
}

BENCHMARK(tenThousandFrames)->Unit(benchmark::kSecond)->Iterations(1);

const Goal flatMemoryGoal = counterAtMost("tenThousandFrames", "megabytesGrown", 1);

}  // namespace
}  // namespace zrvtest
