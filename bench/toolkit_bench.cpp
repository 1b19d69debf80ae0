// The toolkit's text against raylib's own, and a whole frame against the budget of a page.
#include <string>

#include "frame_timing.h"
#include "goals.h"
#include "support/ui/ui_canvas.h"
#include "support/ui/widget_sheet.h"

namespace zrvtest {
namespace {

using namespace ui;

// The dot and the arrow take several bytes each in UTF-8, so the text is not plain ASCII.
constexpr const char* kLine =
    "The card as it is now is copied to the backups first · Nothing is deleted → it can be restored.";

// `draw` is handed to the canvas once and runs again in each timed frame.
void timeDrawing(benchmark::State& state, const std::function<void(Ui&)>& draw) {
    UiCanvas canvas;
    canvas.ui.record.keepTexts = false;
    canvas.show([&] { draw(canvas.ui); });
    timeFrames(state, [&] { canvas.frame(); });
}

void textOurs(benchmark::State& state) {
    timeDrawing(state, [](Ui& ui) {
        // Fifty lines, at y = 0, 16 and so on to 784. The raylib version must draw the same lines
        // at the same size for the goal to compare like with like.
        for (float y = 0; y < 800; y += 16) ui.text(kLine, 0, y, 13);
    });
}

void textRaylib(benchmark::State& state) {
    timeDrawing(state, [](Ui& ui) {
        const Font& font = ui.font(13, FontStyle::Regular);
        for (float y = 0; y < 800; y += 16) {
            // The measured size is not used for drawing, so without this the compiler could drop
            // the call.
            benchmark::DoNotOptimize(MeasureTextEx(font, kLine, 13, 0));
            DrawTextEx(font, kLine, {0, y}, 13, 0, colour::kText);
        }
    });
}

void wrapTenThousandCharacters(benchmark::State& state) {
    // The length is counted in bytes and passes 10000 by at most one line and its space.
    std::string text;
    while (text.size() < 10000) text.append(kLine).push_back(' ');
    timeDrawing(state, [&](Ui& ui) { benchmark::DoNotOptimize(ui.wrappedHeight(text, 600, 13)); });
}

void loadOneFont(benchmark::State& state) {
    timeDrawing(state, [](Ui& ui) {
        // Without this only the first frame would load the font, and the others would find it
        // ready.
        ui.unloadFonts();
        ui.font(14, FontStyle::Regular);
    });
}

void widgetSheet(benchmark::State& state) { timeDrawing(state, drawWidgetSheet); }

BENCHMARK(textOurs)->Iterations(200);
BENCHMARK(textRaylib)->Iterations(200);
BENCHMARK(wrapTenThousandCharacters)->Iterations(200);
BENCHMARK(loadOneFont)->Iterations(200);
BENCHMARK(widgetSheet)->Iterations(200);

// Drawing a line here may take no longer than raylib takes to measure and draw it.
const Goal textGoal = atMostTimes("textOurs", 1, "textRaylib");
const bool frameGoal = frameAtMost("widgetSheet", 4);

}  // namespace
}  // namespace zrvtest
