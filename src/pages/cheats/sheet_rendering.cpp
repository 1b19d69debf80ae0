// The cheat sheet: a page to print, 1280 units wide, with a box for each code.
#include <ctime>

#include "cheats/code_texts.h"
#include "cheats/sheet_layout.h"
#include "pages/cheats/pen.h"
#include "pages/cheats/rendering.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/product.h"

namespace zrvstock {

using namespace ui;
using zrvcheats::Code;
using zrvcheats::kSeparator;

namespace {

constexpr float kMargin = 77.4f;
constexpr float kPadding = 15.5f;  // at a box's sides
constexpr float kBoxRadius = 9.3f;
constexpr float kNoteTop = 160;
// The footer starts 62 units above the bottom edge, so this keeps at least 28 clear between it and
// the boxes when the layout fits.
constexpr float kFooterRoom = 90;

constexpr std::string_view kNote =
    "The five ZR Mode codes need Day 367 or later on ZRV's Days counter (or the launcher's \"Skip the 365-day wait\" "
    "switch). Any controller. Tap each button once, in order; a wrong button starts the code over. The hidden Options "
    "code needs controller 2 (or the launcher's \"Let controller 1 type the hidden menu code\" switch).";

constexpr std::string_view kFooter = "Codes checked against the menu scripts on the USA disc. Unofficial, fan-made, "
                                     "personal use; not affiliated with the console's maker or the game's studio.";

struct SheetPalette {
    Color page, ink, secondary, lines, noteBox, codeBox;
    ButtonPalette buttons;
};

// Page and code boxes are both white here, so it is the stroked outline that sets a box apart.
constexpr SheetPalette kInkSaverSheet{
    .page = colour::kWhite,
    .ink = {20, 22, 26, 255},
    .secondary = {90, 96, 106, 255},
    .lines = {205, 209, 216, 255},
    .noteBox = {243, 246, 250, 255},
    .codeBox = colour::kWhite,
    .buttons = kInkSaverButtons,
};

constexpr SheetPalette kDarkSheet{
    .page = colour::kBackground,
    .ink = colour::kText,
    .secondary = colour::kTextSecondary,
    .lines = colour::kBorder,
    .noteBox = colour::kControl,
    .codeBox = colour::kCard,
    .buttons = kScreenButtons,
};

// Holds references only, so the Ui, switches and palette must outlive it. boxContent unpacks the
// members by position, so their order matters there.
struct Sheet {
    Ui& ui;
    const CheatSettings& switches;
    const SheetPalette& palette;

    // 1280 - 2 * 77.4 = 1125.2 units on the standard page.
    float contentWidth() const { return ui.logicalWidth - 2 * kMargin; }
};

std::string todayText() {
    const std::tm today = localTime(std::time(nullptr));
    // std::tm counts months from 0 and years from 1900, hence the two additions.
    return format("%d %s %d", today.tm_mday, monthAbbreviation(today.tm_mon + 1), today.tm_year + 1900);
}

// The product's mark drawn for paper: its last letter on a striped red tile, red in both palettes.
void drawLogoTile(Ui& ui) {
    constexpr Rectangle kTile{kMargin, 67, 62, 62};
    ui.fillRounded(kTile, 13.4f, colour::kRed);
    // The nine stripes start at 75.3 and the last ends at 122.9, inside a tile that spans 67 to
    // 129.
    for (int stripe = 0; stripe < 9; ++stripe) {
        ui.fillRect({kTile.x + 5, 75.3f + 5.7f * static_cast<float>(stripe), 52, 2}, fade(colour::kBlack, 0.18f));
    }
    // The name must not be empty: size() - 1 would wrap round and substr would throw.
    const std::string_view letter = product::kShortName.substr(product::kShortName.size() - 1);
    ui.text(letter, centreOf(kTile).x, 69, 49.5f, colour::kWhite, FontStyle::Bold, Align::Centre);
}

// Returns where the boxes begin.
float drawHeader(const Sheet& sheet) {
    const Pen pen{sheet.ui};
    const SheetPalette& palette = sheet.palette;
    drawLogoTile(sheet.ui);
    pen.line("ZRV cheat sheet", {160, 64}, {41.3f, palette.ink, FontStyle::Bold});
    pen.line("Zorvane (USA, KVRA-40215)  ·  from ZRV Vedezorivavar  ·  printed " + todayText(), {161, 114.6f},
             {17.5f, palette.secondary});

    // Run lifted to size the panel and then again to write on it. The 25 units added to its height
    // are the 12.4 above the text and nearly as much below.
    const auto note = [&](const Pen& with) {
        return with.paragraph(kNote, {kMargin + kPadding, kNoteTop + 12.4f}, sheet.contentWidth() - 2 * kPadding,
                              {17, palette.ink});
    };
    const Rectangle box{kMargin, kNoteTop, sheet.contentWidth(), note(pen.lifted()) + 25};
    sheet.ui.panel(box, kBoxRadius, palette.noteBox, palette.lines);
    note(pen);
    return bottomOf(box) + 20.6f;
}

// Returns the height of the box around it.
float boxContent(const Sheet& sheet, const Pen& pen, const Code& code, Vector2 corner, const SheetLayout& layout) {
    const auto& [ui, switches, palette] = sheet;
    // Text sizes and vertical gaps follow the scale, but the padding and the column width do not.
    // A smaller scale therefore saves height twice: the lines are lower, and more words fit on
    // each.
    const float s = layout.scale;
    const float x = corner.x + kPadding;
    const float width = layout.columnWidth(sheet.contentWidth()) - 2 * kPadding;
    const std::string facts = format("%s%s%s%s%s", dayEffectText(code, switches), kSeparator,
                                     controllerText(code, switches), kSeparator, pressCountText(code));

    // At scale 1 the title starts 17.6 below the corner, the facts at 62.037 and the first
    // paragraph at 90.652.
    float y = corner.y + 17.6f * s;
    pen.line(code.title, {x, y}, {28.9f * s, palette.ink, FontStyle::Bold});
    y += 44.437f * s;
    // Fitted to a single line, so the step after it is fixed and no height has to come back. The
    // paragraphs below can wrap and return theirs.
    pen.fittedLine(facts, {x, y}, width, {15.5f * s, palette.secondary});
    y += 28.615f * s;
    y += pen.paragraph(doesLine(code, switches), {x, y}, width, {16.5f * s, palette.ink}) + 6 * s;
    y += pen.paragraph(format("Where: %s", placeText(code, switches)), {x, y}, width, {16.5f * s, palette.ink}) + 8 * s;
    y += pen.buttons(code, {x, y}, width, {47.5f * s, palette.buttons, palette.codeBox}) + 18 * s;
    y += pen.paragraph(format("Remember it as: %s", code.memoryAid), {x, y}, width,
                       {15.5f * s, palette.ink, FontStyle::Semibold}) +
         7.2f * s;
    // The closing 17.6 matches the space above the title.
    y += pen.paragraph(historyText(code), {x, y}, width, {13.4f * s, palette.secondary}) + 17.6f * s;
    return y - corner.y;
}

// The height is taken relative to the corner, so measuring at the origin serves for a box anywhere
// on the page.
float sheetCardHeight(const Sheet& sheet, const Code& code, const SheetLayout& layout) {
    return boxContent(sheet, Pen{sheet.ui}.lifted(), code, {}, layout);
}

// The corner is a copy that moves down box by box, so the caller's stays at the top for the next
// column. Each box is measured before it is filled, because its text has to go on last.
void drawColumn(const Sheet& sheet, const zrvcheats::CodeList& codes, Vector2 corner, const SheetLayout& layout) {
    for (const Code* code : codes) {
        const Rectangle box{corner.x, corner.y, layout.columnWidth(sheet.contentWidth()),
                            sheetCardHeight(sheet, *code, layout)};
        sheet.ui.nameArea(format("sheet-box-%s", code->id), box);
        sheet.ui.fillRounded(box, kBoxRadius, sheet.palette.codeBox);
        sheet.ui.strokeRounded(box, kBoxRadius, 1.5f, sheet.palette.lines);
        boxContent(sheet, Pen{sheet.ui}, *code, corner, layout);
        corner.y = bottomOf(box) + kSheetGap;
    }
}

void drawSheet(const Sheet& sheet, const zrvcheats::CodeList& codes) {
    Ui& ui = sheet.ui;
    // The header comes first because its note wraps, and the room left for the boxes is known only
    // once its bottom is.
    Vector2 corner{kMargin, drawHeader(sheet)};
    const SheetLayout layout = chooseSheetLayout(
        codes, ui.logicalHeight - kFooterRoom - corner.y,
        [&](const Code& code, const SheetLayout& trial) { return sheetCardHeight(sheet, code, trial); });
    for (const zrvcheats::CodeList& column : splitCheatColumns(codes, layout.columns)) {
        drawColumn(sheet, column, corner, layout);
        // Only x moves, so the columns share one top edge.
        corner.x += layout.columnWidth(sheet.contentWidth()) + kSheetGap;
    }
    ui.text(kFooter, ui.logicalWidth / 2, ui.logicalHeight - 62, 12.4f, sheet.palette.secondary, FontStyle::Regular,
            Align::Centre);
}

}  // namespace

OwnedImage renderSheetPage(Ui& ui, const zrvcheats::CodeList& codes, const CheatSettings& switches, const Paper& paper,
                           bool inkSaver) {
    // Both palettes are constants of this file, so the reference that the sheet keeps stays valid.
    const Sheet sheet{ui, switches, inkSaver ? kInkSaverSheet : kDarkSheet};
    return renderToImage(ui, paper.width, paper.height, sheet.palette.page, [&] { drawSheet(sheet, codes); });
}

}  // namespace zrvstock
