// The toolkit's text against raylib's own, and a whole frame against the budget of a page.
#include <chrono>
#include <string>

#include "goals.h"
#include "support/ui/ui_canvas.h"
#include "support/ui/widget_sheet.h"

namespace zrvtest {
namespace {

using namespace ui;

constexpr const char* kLine =
    "The card as it is now is copied to the backups first · Nothing is deleted → it can be restored.";

// Times the drawing calls without the frame's last hand-over to the graphics driver.
template <class Draw>
void timeFrames(benchmark::State& state, Draw draw) {
    UiCanvas canvas;
    canvas.ui.record.keepTexts = false;
    std::chrono::duration<double> took{};
    canvas.show([&] {
        const auto start = std::chrono::steady_clock::now();
        draw(canvas.ui);
        took = std::chrono::steady_clock::now() - start;
    });
    while (state.KeepRunning()) {
        canvas.frame();
        state.SetIterationTime(took.count());
    }
}

void textOurs(benchmark::State& state) {
    timeFrames(state, [](Ui& ui) {
        for (float y = 0; y < 800; y += 16) ui.text(kLine, 0, y, 13);
    });
}

void textRaylib(benchmark::State& state) {
    timeFrames(state, [](Ui& ui) {
        const Font& font = ui.font(13, FontStyle::Regular);
        for (float y = 0; y < 800; y += 16) {
            benchmark::DoNotOptimize(MeasureTextEx(font, kLine, 13, 0));
            DrawTextEx(font, kLine, {0, y}, 13, 0, colour::kText);
        }
    });
}

void wrapTenThousandCharacters(benchmark::State& state) {
    std::string text;
    while (text.size() < 10000) text.append(kLine).push_back(' ');
    timeFrames(state, [&](Ui& ui) { benchmark::DoNotOptimize(ui.wrappedHeight(text, 600, 13)); });
}

void loadOneFont(benchmark::State& state) {
    timeFrames(state, [](Ui& ui) {
        ui.unloadFonts();
        ui.font(14, FontStyle::Regular);
    });
}

void rowsOfControls(benchmark::State& state) {
    timeFrames(state, [](Ui& ui) {
        int value = 1;
        for (float y = 0; y < 800; y += 40) {
            ui.textFitted(kLine, 0, y, 300, 13);
            ui.segmented("mode", {320, y, 300, 32}, {"Off", "Simple", "Detailed"}, value);
            ui.slider("level", {640, y, 300, 32}, value, {0, 10, 1});
            ui.button("reset", {960, y, 120, 32}, "Reset");
        }
    });
}

// Its scroll area hands batches to the driver in mid-frame, so without a graphics card this mostly times the driver.
void widgetSheet(benchmark::State& state) { timeFrames(state, drawWidgetSheet); }

BENCHMARK(textOurs)->UseManualTime()->Iterations(200);
BENCHMARK(textRaylib)->UseManualTime()->Iterations(200);
BENCHMARK(wrapTenThousandCharacters)->UseManualTime()->Iterations(200);
BENCHMARK(loadOneFont)->UseManualTime()->Iterations(200);
BENCHMARK(rowsOfControls)->UseManualTime()->Iterations(200);
BENCHMARK(widgetSheet)->UseManualTime()->Iterations(200);

const Goal textGoal = atMostTimes("textOurs", 1, "textRaylib");
const Goal frameGoal = atMostMilliseconds("rowsOfControls", 4);

}  // namespace
}  // namespace zrvtest
