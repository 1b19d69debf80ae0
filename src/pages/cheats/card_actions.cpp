// The work that the Cheats page asks for and that has to wait until no frame is being drawn.
#include "pages/cheats/card_actions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "app/app.h"
#include "cheats/cheat_files.h"
#include "cheats/switches.h"
#include "pages/cheats/rendering.h"
#include "platform/clock.h"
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
    // An empty folder makes runCheatCardAction drop the action, so such a test writes and prints
    // nothing.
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
    // Two ticks "a" and "b" on A4 without ink saver give "a,b|a4|dark". Anything new that changes
    // how the sheet looks must be added here, or the dialog keeps showing the old picture.
    return join(switches.ticked, ",") + (switches.paperLetter ? "|letter" : "|a4") + (inkSaver ? "|ink" : "|dark") +
           (switches.missionfix ? "|fix" : "") + (switches.secret ? "|secret" : "");
}

// Called on each runCheatCardAction while the dialog is open, so the comparison of keys is what
// keeps the sheet from being rendered again when nothing has changed.
void refreshPreview(App& app) {
    CheatsState& state = app.cheatsPage;
    const std::string key = previewKey(effectiveSwitches(app.settings.cheats, app.gameFeatures), state.cheatInkSaver);
    // The new key is stored before the rendering. A sheet that gives no usable page is therefore
    // not tried again until a choice changes.
    if (std::exchange(state.cheatSheetPreviewKey, key) == key) return;

    std::vector<OwnedImage> pages = renderTickedSheet(app);
    state.cheatSheetPageCount = static_cast<int>(pages.size());
    state.cheatSheetPreview.reset();
    // The old texture is already gone here, so the dialog shows its placeholder instead of a sheet
    // that no longer fits the ticks.
    if (pages.empty() || !pages.front()) return;

    OwnedImage& page = pages.front();
    // Keeps the page's proportions: a page of 1240 x 1754 pixels becomes 640 wide and 1754 * 640 /
    // 1240 = 905.3, rounded to 905, high. It must be worked out before ImageResize changes the
    // page's own size.
    const float height = static_cast<float>(page.height() * kPreviewWidth) / static_cast<float>(page.width());
    ImageResize(page.edit(), kPreviewWidth, static_cast<int>(std::lround(height)));
    state.cheatSheetPreview = OwnedTexture::fromImage(page, TEXTURE_FILTER_TRILINEAR);
}

// Leaves `again` empty; a caller whose failure can be retried fills it in.
CheatFilesSaved notSaved(const Path& path, std::string_view why) {
    return {.status = format("Could not save %s: %s.", pathToUtf8(path), why), .tone = ThemeSlot::Error};
}

struct CardToSave {
    OwnedImage picture;
    std::string name;
};

using CardsToSave = std::shared_ptr<const std::vector<CardToSave>>;

// Beside the frames: each card from `first` on under a free name of its own, in their order, until one cannot be
// saved; the failure can save that one and those after it.
CheatFilesSaved writeCards(const CardsToSave& cards, std::size_t first, const Path& folder, const Path& root) {
    CheatFilesSaved saved;
    Path last;
    for (std::size_t index = first; index < cards->size(); ++index) {
        const CardToSave& card = (*cards)[index];
        std::string why;
        // An empty path means that no name could be had, with the reason in `why`; the picture is
        // then not written at all.
        const Path path = uniqueFilePath(folder, card.name, &why);
        if (path.empty() || !writePng(card.picture, path, &why)) {
            // Without a path of its own the failure still has to name a file, so it names the one
            // that was wanted.
            const Path wanted = path.empty() ? folder / utf8ToPath(card.name) : path;
            CheatFilesSaved failed = notSaved(wanted, why);
            // The cards written before the failure are reported along with it. A retry begins with
            // an empty list, so it does not report them twice.
            failed.reportLines = std::move(saved.reportLines);
            failed.reportLines.push_back("cheats: FAIL saving " + pathToUtf8(wanted) + ": " + why);
            // Of five cards with the third failing, `index` is 2: the retry writes the cards 2, 3
            // and 4 and leaves the first two alone. The lambda shares ownership of the pictures,
            // so they live as long as a retry is possible.
            failed.again = [cards, index, folder, root] { return writeCards(cards, index, folder, root); };
            return failed;
        }
        saved.reportLines.push_back("cheats: saved card " + pathToUtf8(path));
        last = path;
    }
    // Counts only what this call wrote: after a retry from index 2 of five cards the status says
    // 3, not 5.
    const std::size_t count = cards->size() - first;
    const std::string what = count == 1 ? "Saved " + pathToUtf8(last.filename()) : format("Saved %zu cards", count);
    saved.status = format("%s in %s (ZRV's photo list skips it: its name is not a short 8.3 name).", what,
                          relativePathUtf8(folder, root));
    return saved;
}

// The cards are drawn here, in the frame that has the window's drawing; their files are written beside the frames.
void saveCards(App& app, const CodeList& codes) {
    if (codes.empty()) return;
    // The picture and the file name are made from the same effective switches, so they agree on
    // what the game will really do.
    const CheatSettings switches = effectiveSwitches(app.settings.cheats, app.gameFeatures);
    std::vector<CardToSave> cards;
    for (const zrvcheats::Code* code : codes) {
        cards.push_back({renderCheatCard(app.ui, *code, switches), cheatCardFileName(*code, switches)});
    }
    const Path folder = cheatCardFolder(app);
    app.cheatsPage.cheatFilesTold =
        cards.size() == 1 ? stillBeingWritten("The cheat card", cards.front().name, false)
                          : stillBeingWritten("The cheat cards", relativePathUtf8(folder, app.install.root));
    // The task outlives this call, so it takes folder and root by value and owns the pictures
    // through the shared pointer. It gets nothing of the App, which the frames go on changing
    // meanwhile.
    app.cheatsPage.cheatFilesSave.start(
        [cards = std::make_shared<const std::vector<CardToSave>>(std::move(cards)), folder,
         root = app.install.root](const std::stop_token&) { return writeCards(cards, 0, folder, root); });
}

// The print pages only point at the pixels of `pages`, which must stay alive until printCheatSheet
// has returned. Unlike the saves, printing is done within this call.
void printSheet(App& app, std::span<const OwnedImage> pages) {
    std::vector<PrintPage> printPages;
    for (const OwnedImage& page : pages) printPages.push_back({page.width(), page.height(), page.bytes().data()});

    // Stands only if a page has no pixels, as nothing is then sent to the printer. Otherwise
    // printCheatSheet is handed the message to fill in.
    std::string message = "Not printed: the sheet could not be drawn.";
    ThemeSlot tone = ThemeSlot::Error;
    if (std::ranges::all_of(printPages, [](const PrintPage& page) { return page.pixels != nullptr; })) {
        // A sheet that printCheatSheet reports as not printed gets the secondary tone; the error
        // tone is kept for a sheet that could not be drawn.
        tone = printCheatSheet(GetWindowHandle(), kSheetTitle, printPages, message) ? ThemeSlot::Ok
                                                                                    : ThemeSlot::TextSecondary;
    }
    app.setStatus(message, tone);
    app.addReportLine("cheats: print: " + message);
}

// The sheet as made in the frame, with what its report tells of it.
struct SheetToSave {
    Bytes pdf;
    std::size_t pages = 0;
    std::string paperName;  // and the first page's size in pixels, for the report
    int width = 0;
    int height = 0;
};

// Beside the frames: the sheet into `path`, or, without one, under a free name in `folder`. A failure can try again.
CheatFilesSaved writeSheet(const std::shared_ptr<const SheetToSave>& shared, const Path& chosen, const Path& folder,
                           const Path& root) {
    const SheetToSave& sheet = *shared;
    // The retry is given `chosen` and not the path just tried, so a sheet without a chosen path
    // looks for a free name afresh. Its captures are copies, because it runs after the locals here
    // are gone.
    const auto failed = [&](const Path& named, std::string_view why) {
        CheatFilesSaved told = notSaved(named, why);
        told.again = [shared, chosen, folder, root] { return writeSheet(shared, chosen, folder, root); };
        return told;
    };
    std::string why;
    // A chosen path is used as it is, and a file already there is replaced; only the cards' folder
    // gets a free name.
    Path path = chosen.empty() ? uniqueFilePath(folder, cheatSheetFileName(), &why) : chosen;
    if (path.empty()) return failed(folder / utf8ToPath(cheatSheetFileName()), why);
    createFolders(path.parent_path());  // a failure shows in the write
    if (const FileReplacement written = replaceFile(path, sheet.pdf); !written) {
        return failed(path, whyNotWritten(path, written));
    }
    return {.status =
                format("Saved %s (%zu page%s, %s) in %s.", pathToUtf8(path.filename()), sheet.pages,
                       plural(sheet.pages), formatBytes(sheet.pdf.size()), relativePathUtf8(path.parent_path(), root)),
            .reportLines = {format("cheats: saved sheet %s: %zu page(s) %s %dx%d, %zu bytes", pathToUtf8(path),
                                   sheet.pages, sheet.paperName, sheet.width, sheet.height, sheet.pdf.size())}};
}

// Into `path`, or under a free name in the cards' folder.
void savePdf(App& app, std::span<const OwnedImage> pages, const Path& path = {}) {
    // The paper is read from the settings again, so they must not change between the rendering of
    // the pages and this call: the PDF would give the pictures the other paper's size in points.
    const Paper paper = paperSize(app.settings.cheats.paperLetter);
    std::vector<PdfPage> pdfPages;
    for (const OwnedImage& page : pages) {
        pdfPages.push_back({page.width(), page.height(), page.bytes(), paper.widthInPoints, paper.heightInPoints});
    }
    // The PDF is built in the frame, while the pages are alive. The task then needs only the
    // finished bytes, not the images.
    std::optional<Bytes> pdf = writePdf(pdfPages, kSheetTitle);
    // A sheet that could not be drawn ends here with an error in the status line: no task is
    // started and no retry is offered.
    if (!pdf) {
        const Path named = path.empty() ? cheatCardFolder(app) / utf8ToPath(cheatSheetFileName()) : path;
        const CheatFilesSaved failed = notSaved(named, "the sheet could not be drawn");
        return app.setStatus(failed.status, failed.tone);
    }
    // Reading the first page is allowed because deliverCheatSheet returns early when there are no
    // pages.
    SheetToSave sheet{.pdf = std::move(*pdf),
                      .pages = pages.size(),
                      .paperName = std::string{paper.name},
                      .width = pages.front().width(),
                      .height = pages.front().height()};
    const std::string file = path.empty() ? std::string{cheatSheetFileName()} : pathToUtf8(path.filename());
    app.cheatsPage.cheatFilesTold = stillBeingWritten("The cheat sheet", file, false);
    app.cheatsPage.cheatFilesSave.start(
        [sheet = std::make_shared<const SheetToSave>(std::move(sheet)), path, folder = cheatCardFolder(app),
         root = app.install.root](const std::stop_token&) { return writeSheet(sheet, path, folder, root); });
}

void savePdfWhereChosen(App& app, std::span<const OwnedImage> pages) {
    const Path path = saveFileDialog(GetWindowHandle(), "Save the ZRV cheat sheet", {{"PDF document (*.pdf)", "*.pdf"}},
                                     cheatCardFolder(app) / utf8ToPath(cheatSheetFileName()), "pdf");
    // No path came back from the dialog, so there is nothing to save and the status line stays as
    // it was.
    if (path.empty()) return;
    // A name that the game would list is refused rather than altered; nothing is written, and the
    // user has to ask for the save again.
    if (!gameWouldList(path, app.photosFolder())) return savePdf(app, pages, path);
    app.setStatus(
        format("Not saved: ZRV would list %s on its USB stick. Pick a longer name (with a space), or another folder.",
               pathToUtf8(path.filename())),
        ThemeSlot::Warning);
    app.addReportLine("cheats: refused " + pathToUtf8(path));
}

}  // namespace

// Both ways of saving start cheatFilesSave, so no earlier save may be pending. runCheatCardAction
// makes sure of that before it calls this.
void deliverCheatSheet(App& app, CheatCardAction action, std::span<const OwnedImage> pages) {
    if (pages.empty()) return;
    if (action == CheatCardAction::Print) printSheet(app, pages);
    if (action == CheatCardAction::SavePdf) savePdf(app, pages);
    if (action == CheatCardAction::SavePdfAs) savePdfWhereChosen(app, pages);
}

// Puts all the codes on a single page, whatever their number. The codes come from the caller, but
// the switches that their texts follow are taken from the settings here.
std::vector<OwnedImage> App::renderCheatSheet(const CodeList& codes, bool letter, bool inkSaver) {
    std::vector<OwnedImage> pages;
    pages.push_back(
        renderSheetPage(ui, codes, effectiveSwitches(settings.cheats, gameFeatures), paperSize(letter), inkSaver));
    return pages;
}

// First brings the preview up to date, then collects a finished save, and only then starts the
// next action. That order frees the save slot and shows the old outcome before a new save replaces
// the status.
void App::runCheatCardAction() {
    if (modal == Modal::CheatCards) refreshPreview(*this);

    if (std::optional<CheatFilesSaved> saved = cheatsPage.cheatFilesSave.take()) {
        setStatus(saved->status, saved->tone);
        for (std::string& line : saved->reportLines) addReportLine(std::move(line));
        // Closing names one that failed while it waited, which the user would otherwise never learn of.
        cheatsPage.cheatFilesFailed.reset();
        // Unless closing has been asked for, a failure shows only in the status line and the
        // report, and its retry is let go with `saved`.
        if (saved->again && closing_.asked) {
            cheatsPage.cheatFilesFailed = {
                .why = saved->status, .again = std::move(saved->again), .failedAt = clockSeconds()};
        }
    }
    // This stands before the exchange below, so an action asked for during a save stays in
    // cheatCardAction and is taken up by a later call. A newer click meanwhile overwrites it.
    if (cheatsPage.cheatFilesSave.pending()) return;  // the next action waits for the save under way
    // Taking the action resets it at once, so one click leads to one run even if that run fails.
    const CheatCardAction action = std::exchange(cheatsPage.cheatCardAction, CheatCardAction::None);
    if (action == CheatCardAction::None || cheatCardFolder(*this).empty()) return;
    switch (action) {
        // A single card is saved as a list of one, whether it is ticked or not.
        case CheatCardAction::SaveCard: return saveCards(*this, {&zrvcheats::codeAt(cheatsPage.selectedCheat)});
        case CheatCardAction::SaveTickedCards: return saveCards(*this, tickedCheatCards(settings.cheats));
        default: return deliverCheatSheet(*this, action, renderTickedSheet(*this));
    }
}

}  // namespace zrvstock
