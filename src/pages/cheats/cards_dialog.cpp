// The dialog that picks cards and asks for them as pictures, as a PDF or on paper.
#include <algorithm>

#include "app/app.h"
#include "cheats/cheat_files.h"
#include "pages/cheats/cheat_sections.h"
#include "ui/page_widgets.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

using namespace ui;

namespace {

constexpr float kPreviewWidth = 236;
constexpr float kButtonText = 14.5f;

void drawHeading(Ui& ui, std::string_view heading, float x, float y) {
    ui.text(heading, x, y, 13, colour::kTextDim, FontStyle::Semibold);
}

// The ticks and the paper go through the settings editor, while the ink saver is a plain flag of
// the page's state. The rows start at 26 and take 32 each, so six end at 218, just above the
// "Paper" heading at 226; a seventh would run into it.
void drawChoices(Ui& ui, const SettingsEditor& settings, bool& inkSaver, Vector2 at) {
    drawHeading(ui, "Cards", at.x, at.y);
    for (float y = at.y + 26; const zrvcheats::Code& code : zrvcheats::catalogue) {
        drawCardTick(ui, settings, format("save-tick-%s", code.id), code, {at.x, y}, code.title);
        y += 32;
    }
    drawHeading(ui, "Paper", at.x, at.y + 226);
    settings.segmented(ui, "cheat-paper", {at.x, at.y + 250, 200, 32}, {"A4", "Letter"}, settings->cheats.paperLetter,
                       true, 13);
    ui.checkbox("cheat-ink", at.x, at.y + 296, inkSaver, "Ink saver (white paper)");
}

void drawFolder(Ui& ui, std::string_view folder, Vector2 at, float width) {
    drawHeading(ui, "Saves to your Photos folder (ZRV's USB stick)", at.x, at.y);
    const Rectangle box{at.x, at.y + 24, width, 40};
    ui.fillRounded(box, 8, colour::kControl);
    ui.icon(Icon::Folder, within(box, {12, 10, 20, 20}), colour::kTextSecondary);
    // The hint is drawn first because its width decides how much room the folder has.
    const float hintWidth = ui.text("Change on the Saves page", rightOf(box) - 8, box.y + 13, 11.5f, colour::kTextDim,
                                    FontStyle::Regular, Align::Right);
    // The 60 is made up of 42 before the path, 8 after the hint and a gap of 10 between them.
    // Cutting in the middle keeps both the start and the last folder of a long path readable.
    ui.text(ui.ellipsize(folder, width - 60 - hintWidth, 14, FontStyle::Regular, Cut::Middle), box.x + 42, box.y + 11,
            14);
}

void drawFileNames(Ui& ui, const CheatSettings& switches, Vector2 at, float width) {
    drawHeading(ui, "Files", at.x, at.y);
    float y = at.y + 24;
    const auto line = [&](std::string_view text, Color tone) {
        ui.textFitted(text, at.x, y, width, 13, tone);
        y += 22;
    };
    const zrvcheats::CodeList codes = tickedCheatCards(switches);
    // These names come from the same function and the same effective switches as those in
    // saveCards, so the list matches the names asked for; a name already taken may still be
    // changed when the file is written.
    for (const zrvcheats::Code* code : codes) line(cheatCardFileName(*code, switches), colour::kText);
    if (codes.empty()) {
        line("Tick at least one card.", colour::kWarning);
    } else {
        line(cheatSheetFileName(), colour::kText);
    }

    const Pen pen{ui};
    y += 10;
    y += pen.paragraph("ZRV does not see these files: its USB stick shows only short 8.3 names like IMG0001.JPG and "
                       "skips the rest, so they never fill its photo list.",
                       {at.x, y}, width, {12.5f, colour::kTextSecondary});
    pen.paragraph(
        "Shift-click Save PDF to pick another folder or name (a short 8.3 name in the Photos folder is refused).",
        {at.x, y + 6}, width, {12, colour::kTextDim});
}

void drawPreview(Ui& ui, const CheatsState& state, bool letter, Vector2 at) {
    const int pages = state.cheatSheetPageCount;
    drawHeading(ui, pages > 1 ? format("Sheet preview (page 1 of %d)", pages) : "Sheet preview", at.x, at.y);
    // Both heights follow from the width of 236: A4 gives 236 * 297 / 210 = 333.8, Letter 236 * 11
    // / 8.5 = 305.4. The picture is fitted into this rectangle, so another width needs new
    // heights.
    const Rectangle paper{at.x, at.y + 24, kPreviewWidth, letter ? 305.0f : 333.0f};
    ui.fillRounded(inset(paper, -4), 6, colour::kControl);
    // The texture is made by refreshPreview outside this drawing. Until then, or with no card
    // ticked, the dots stand in its place.
    if (state.cheatSheetPreview) return ui.picture(state.cheatSheetPreview, paper);
    ui.text("...", centreOf(paper).x, centreOf(paper).y - 10, 14, colour::kTextDim, FontStyle::Regular, Align::Centre);
}

void drawActions(Ui& ui, Rectangle row, bool anyTicked, CheatCardAction& action) {
    // Places a button by the distance of its left edge from the row's right end. The three take
    // 500 to 320, 310 to 160 and 150 to 0, which leaves gaps of 10.
    const auto place = [row](float fromRight, float width) {
        return Rectangle{rightOf(row) - fromRight, row.y, width, row.height};
    };
    // A click only notes the action. App::runCheatCardAction carries it out later, since rendering
    // cards begins frames of its own and cannot happen while this one is drawn.
    if (ui.buttonEx("cheat-pictures", place(500, 180), Icon::Download, "Save pictures", ButtonKind::Secondary,
                    anyTicked, kButtonText)) {
        action = CheatCardAction::SaveTickedCards;
    }
    if (ui.buttonEx("cheat-pdf", place(310, 150), Icon::Download, "Save PDF", ButtonKind::Secondary, anyTicked,
                    kButtonText)) {
        action = ui.shiftDown() ? CheatCardAction::SavePdfAs : CheatCardAction::SavePdf;
    }
    if (ui.buttonEx("cheat-print-go", place(150, 150), Icon::Printer, "Print...", ButtonKind::Primary, anyTicked,
                    kButtonText)) {
        action = CheatCardAction::Print;
    }
}

}  // namespace

void App::drawCheatCardsDialog() {
    const Rectangle box =
        drawDialogFrame(ui, std::min(ui.logicalWidth - 60, 1060.0f), std::min(ui.logicalHeight - 40, 620.0f), 16);
    const Rectangle content = inset(box, 32, 0);
    ui.text("Save or print cheat cards", content.x, box.y + 26, 24, colour::kText, FontStyle::Bold);
    ui.textFitted(
        "Pick the cards, then save them as pictures next to ZRV's photos, as one PDF sheet, or print the sheet.",
        content.x, box.y + 62, content.width, 13.5f, colour::kTextSecondary);

    const float top = box.y + 104;
    drawChoices(ui, editSettings(), cheatsPage.cheatInkSaver, {content.x, top});

    const CheatSettings switches = zrvcheats::effectiveSwitches(settings.cheats, gameFeatures);
    const float middle = content.x + 290;
    // The 622 is the two margins of 32, the 290 before this column, the preview's 236 and a gap of
    // 32. At the full width of 1060 that leaves 438, which is capped at 400; a narrower window
    // shrinks this column alone.
    const float middleWidth = std::min(box.width - 622, 400.0f);
    drawFolder(ui, relativePathUtf8(cheatCardFolderIn(photosFolder()), install.root), {middle, top}, middleWidth);
    drawFileNames(ui, switches, {middle, top + 78}, middleWidth);
    drawPreview(ui, cheatsPage, switches.paperLetter, {rightOf(content) - kPreviewWidth, top});

    const Rectangle row{content.x, bottomOf(box) - 72, content.width, 40};
    // With nothing ticked the three buttons are disabled, so no action is asked for that would
    // have no page to deliver.
    drawActions(ui, row, !tickedCheatCards(switches).empty(), cheatsPage.cheatCardAction);
    if (ui.button("cheat-save-close", {row.x, row.y, 110, row.height}, "Close", ButtonKind::Secondary, true,
                  kButtonText) ||
        ui.keyPressed(KEY_ESCAPE)) {
        // Closing does not cancel an action already noted: runCheatCardAction takes it up whether
        // or not the dialog is open. Only the refreshing of the preview stops.
        modal = Modal::None;
    }
}

}  // namespace zrvstock
