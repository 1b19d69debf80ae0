// A frame of the Picture tab shows finished renders, so its cost must not depend on the filter that made them.
#include "goals.h"
#include "support/sample/sample_install.h"
#include "support/ui/ui_driver.h"

namespace zrvtest {
namespace {

void pictureTabFrame(benchmark::State& state, PictureFilter filter) {
    UiDriver launcher{sampleInstall(), {.demo = true}};
    launcher->settings.pictureFilter = filter;
    launcher.open(Page::Display).wait(1);
    launcher->ui.record.keepTexts = false;

    while (state.KeepRunning()) launcher.frame();
}

BENCHMARK_CAPTURE(pictureTabFrame, nearest, PictureFilter::Nearest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pictureTabFrame, lanczos, PictureFilter::Lanczos)->Unit(benchmark::kMillisecond);

const Goal filterGoal = atMostTimes("pictureTabFrame/lanczos", 1.5, "pictureTabFrame/nearest");

}  // namespace
}  // namespace zrvtest
