// The work that the Cheats page asks for and that has to wait until no frame is being drawn.
#include "pages/cheats/card_actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/app.h"
#include "cheats/cheat_files.h"
#include "cheats/switches.h"
#include "pages/cheats/rendering.h"
#include "platform/file_changes.h"
#include "platform/printing.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;
using zrvcheats::CodeList;
using zrvcheats::effectiveSwitches;

namespace {

constexpr std::string_view kSheetTitle = "ZRV cheat sheet";
constexpr int kPreviewWidth = 640;

// Empty in a test mode that was given no folder.
Path cheatCardFolder(const App& app) {
    return app.testMode ? app.options.cheatFiles : cheatCardFolderIn(app.photosFolder());
}

// No page when nothing is ticked.
std::vector<OwnedImage> renderTickedSheet(App& app) {
    const CodeList codes = tickedCheatCards(app.settings.cheats);
    if (codes.empty()) return {};
    return app.renderCheatSheet(codes, app.settings.cheats.paperLetter, app.cheatsPage.cheatInkSaver);
}

// Everything that the sheet's look depends on.
std::string previewKey(const CheatSettings& switches, bool inkSaver) {
    return join(switches.ticked, ",") + (switches.paperLetter ? "|letter" : "|a4") + (inkSaver ? "|ink" : "|dark") +
           (switches.missionfix ? "|fix" : "") + (switches.secret ? "|secret" : "");
}

void refreshPreview(App& app) {
    CheatsState& state = app.cheatsPage;
    const std::string key = previewKey(effectiveSwitches(app.settings.cheats, app.gameFeatures), state.cheatInkSaver);
    if (std::exchange(state.cheatSheetPreviewKey, key) == key) return;

    std::vector<OwnedImage> pages = renderTickedSheet(app);
    state.cheatSheetPageCount = static_cast<int>(pages.size());
    state.cheatSheetPreview.reset();
    if (pages.empty() || !pages.front()) return;

    OwnedImage& page = pages.front();
    const float height = static_cast<float>(page.height() * kPreviewWidth) / static_cast<float>(page.width());
    ImageResize(page.edit(), kPreviewWidth, static_cast<int>(std::lround(height)));
    state.cheatSheetPreview = OwnedTexture::fromImage(page, TEXTURE_FILTER_TRILINEAR);
}

constexpr std::string_view kNoFreeName = "the folder cannot be looked at, or every name up to (999) is taken";

void sayNotSaved(App& app, const Path& path, std::string_view why) {
    app.setStatus(format("Could not save %s: %s.", pathToUtf8(path), why), ThemeSlot::Error);
}

// Returns the file, or nothing after it has told of a failure.
Path saveCard(App& app, const zrvcheats::Code& code, const Path& folder) {
    const CheatSettings switches = effectiveSwitches(app.settings.cheats, app.gameFeatures);
    const std::string name = cheatCardFileName(code, switches);
    Path path = uniqueFilePath(folder, name);
    std::string why{kNoFreeName};
    if (!path.empty() && writePng(renderCheatCard(app.ui, code, switches), path, &why)) {
        app.addReportLine("cheats: saved card " + pathToUtf8(path));
        return path;
    }
    const Path wanted = path.empty() ? folder / utf8ToPath(name) : path;
    sayNotSaved(app, wanted, why);
    app.addReportLine("cheats: FAIL saving " + pathToUtf8(wanted) + ": " + why);
    return {};
}

void saveCards(App& app, const CodeList& codes) {
    if (codes.empty()) return;
    const Path folder = cheatCardFolder(app);
    Path last;
    for (const zrvcheats::Code* code : codes) {
        last = saveCard(app, *code, folder);
        if (last.empty()) return;
    }
    const std::string saved =
        codes.size() == 1 ? "Saved " + pathToUtf8(last.filename()) : format("Saved %zu cards", codes.size());
    app.setStatus(format("%s in %s (ZRV's photo list skips it: its name is not a short 8.3 name).", saved,
                         relativePathUtf8(folder, app.install.root)),
                  ThemeSlot::Ok);
}

void printSheet(App& app, std::span<const OwnedImage> pages) {
    std::vector<PrintPage> printPages;
    for (const OwnedImage& page : pages) printPages.push_back({page.width(), page.height(), page.bytes().data()});

    std::string message = "Not printed: the sheet could not be drawn.";
    ThemeSlot tone = ThemeSlot::Error;
    if (std::ranges::all_of(printPages, [](const PrintPage& page) { return page.pixels != nullptr; })) {
        tone = printCheatSheet(GetWindowHandle(), kSheetTitle, printPages, message) ? ThemeSlot::Ok
                                                                                    : ThemeSlot::TextSecondary;
    }
    app.setStatus(message, tone);
    app.addReportLine("cheats: print: " + message);
}

void savePdf(App& app, std::span<const OwnedImage> pages, const Path& path) {
    const Paper paper = paperSize(app.settings.cheats.paperLetter);
    std::vector<PdfPage> pdfPages;
    for (const OwnedImage& page : pages) {
        pdfPages.push_back({page.width(), page.height(), page.bytes(), paper.widthInPoints, paper.heightInPoints});
    }
    const std::optional<Bytes> pdf = writePdf(pdfPages, kSheetTitle);
    if (!pdf) return sayNotSaved(app, path, "the sheet could not be drawn");
    createFolders(path.parent_path());  // a failure shows in the write
    if (const FileReplacement written = replaceFile(path, *pdf); !written) {
        return sayNotSaved(app, path, whyNotWritten(path, written));
    }

    app.setStatus(
        format("Saved %s (%zu page%s, %s) in %s.", pathToUtf8(path.filename()), pages.size(), plural(pages.size()),
               formatBytes(pdf->size()), relativePathUtf8(path.parent_path(), app.install.root)),
        ThemeSlot::Ok);
    app.addReportLine(format("cheats: saved sheet %s: %zu page(s) %s %dx%d, %zu bytes", pathToUtf8(path), pages.size(),
                             paper.name, pages.front().width(), pages.front().height(), pdf->size()));
}

void savePdfUnderFreeName(App& app, std::span<const OwnedImage> pages) {
    const Path folder = cheatCardFolder(app);
    const Path path = uniqueFilePath(folder, cheatSheetFileName());
    if (path.empty()) {
        return sayNotSaved(app, folder / utf8ToPath(cheatSheetFileName()), kNoFreeName);
    }
    savePdf(app, pages, path);
}

void savePdfWhereChosen(App& app, std::span<const OwnedImage> pages) {
    const Path path = saveFileDialog(GetWindowHandle(), "Save the ZRV cheat sheet", {{"PDF document (*.pdf)", "*.pdf"}},
                                     cheatCardFolder(app) / utf8ToPath(cheatSheetFileName()), "pdf");
    if (path.empty()) return;
    if (!gameWouldList(path, app.photosFolder())) return savePdf(app, pages, path);
    app.setStatus(
        format("Not saved: ZRV would list %s on its USB stick. Pick a longer name (with a space), or another folder.",
               pathToUtf8(path.filename())),
        ThemeSlot::Warning);
    app.addReportLine("cheats: refused " + pathToUtf8(path));
}

}  // namespace

void deliverCheatSheet(App& app, CheatCardAction action, std::span<const OwnedImage> pages) {
    if (pages.empty()) return;
    if (action == CheatCardAction::Print) printSheet(app, pages);
    if (action == CheatCardAction::SavePdf) savePdfUnderFreeName(app, pages);
    if (action == CheatCardAction::SavePdfAs) savePdfWhereChosen(app, pages);
}

std::vector<OwnedImage> App::renderCheatSheet(const CodeList& codes, bool letter, bool inkSaver) {
    std::vector<OwnedImage> pages;
    pages.push_back(
        renderSheetPage(ui, codes, effectiveSwitches(settings.cheats, gameFeatures), paperSize(letter), inkSaver));
    return pages;
}

void App::runCheatCardAction() {
    if (modal == Modal::CheatCards) refreshPreview(*this);

    const CheatCardAction action = std::exchange(cheatsPage.cheatCardAction, CheatCardAction::None);
    if (action == CheatCardAction::None || cheatCardFolder(*this).empty()) return;
    switch (action) {
        case CheatCardAction::SaveCard: return saveCards(*this, {&zrvcheats::codeAt(cheatsPage.selectedCheat)});
        case CheatCardAction::SaveTickedCards: return saveCards(*this, tickedCheatCards(settings.cheats));
        default: return deliverCheatSheet(*this, action, renderTickedSheet(*this));
    }
}

}  // namespace zrvstock
