// What the user waits for after a tick or a press in the cheat cards dialog.
#include "cheats/switches.h"
#include "goals.h"
#include "pages/cheats/rendering.h"
#include "settings/cheat_cards.h"
#include "support/ui/ui_canvas.h"
#include "support/zlib_reference.h"

namespace zrvtest {
namespace {

// Rendering and the PDF page take their size from this one value, so the image and the page agree.
constexpr Paper kPaper = paperSize(false);

ui::OwnedImage fullSheet(ui::Ui& ui) {
    const CheatSettings cheats{.ticked = parseCheatCardList("all")};
    return renderSheetPage(ui, tickedCheatCards(cheats), cheats, kPaper, true);
}

void cheatSheetRender(benchmark::State& state) {
    UiCanvas canvas;
    while (state.KeepRunning()) benchmark::DoNotOptimize(fullSheet(canvas.ui));
}

// The sheet is rendered once, before the loop, so the time is that of writing the PDF alone. It
// has to outlive the loop, which reads its bytes.
void cheatSheetPdf(benchmark::State& state) {
    UiCanvas canvas;
    const ui::OwnedImage sheet = fullSheet(canvas.ui);
    const PdfPage page{sheet.width(), sheet.height(), sheet.bytes(), kPaper.widthInPoints, kPaper.heightInPoints};
    while (state.KeepRunning()) benchmark::DoNotOptimize(writePdf({&page, 1}, "sheet"));
}

// Compresses the same pixels as cheatSheetPdf writes, which gives a figure to hold that one
// against.
void cheatSheetZlib(benchmark::State& state) {
    UiCanvas canvas;
    const ui::OwnedImage sheet = fullSheet(canvas.ui);
    while (state.KeepRunning()) benchmark::DoNotOptimize(zlibDeflate(sheet.bytes()));
}

// No goal names these three, so their figures appear only in the benchmark table.
BENCHMARK(cheatSheetRender)->Iterations(3);
BENCHMARK(cheatSheetPdf)->Iterations(3);
BENCHMARK(cheatSheetZlib)->Iterations(3);

}  // namespace
}  // namespace zrvtest
