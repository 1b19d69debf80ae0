/*
 * Draws one frame that shows the icons and widgets side by side, from fixed values, so that two
 * runs have the same content to show. drawWidgetSheet cuts the window into a strip of icons and
 * two rows of three columns, and hands each part to a helper that draws one card from its own
 * corner. The values that widgets could change are locals of the helpers, so nothing is carried
 * over to the next frame.
 */
#include "support/ui/widget_sheet.h"

#include "ui/keyboard.h"
#include "ui/page_widgets.h"
#include "util/format.h"

namespace zrvtest {
namespace {

using namespace zrvstock;
using namespace ui;

void drawIcons(Ui& ui, Rectangle area) {
    ui.card(area, "Icons", "large and small");
    // Counts through the enum's values from 0, so Speaker has to stay the last icon: one added
    // after it would not be drawn.
    for (int kind = 0; kind <= static_cast<int>(Icon::Speaker); ++kind) {
        const float x = area.x + 20 + static_cast<float>(kind) * 50;
        ui.icon(static_cast<Icon>(kind), {x, area.y + 46, 40, 40}, colour::kText);
        ui.icon(static_cast<Icon>(kind), {x, area.y + 94, 40, 22}, colour::kTextSecondary);
    }
}

void drawControls(Ui& ui, Rectangle area, bool enabled) {
    // The card is drawn twice in a frame, so the prefix keeps the ids apart: "on-print" and
    // "off-print".
    const auto id = [&](std::string_view name) { return format("%s-%s", enabled ? "on" : "off", name); };
    const float x = area.x + 20;
    const float y = area.y + 50;
    ui.card(area, enabled ? "Enabled" : "Disabled");
    // The index is cast to ButtonKind below, so these names have to stand in the order of that
    // enum, or a button would carry the name of another look.
    const Labels kinds{"Primary", "Danger", "Secondary", "Link", "Soft"};
    for (int kind = 0; kind < kinds.count(); ++kind) {
        ui.button(id(kinds[kind]), columnOf({x, y, 366, 34}, kind, 5, 6), kinds[kind], static_cast<ButtonKind>(kind),
                  enabled);
    }
    bool on = true;
    bool off = false;
    int choice = 1;
    int percent = 40;
    float width = 0;
    ui.buttonEx(id("print"), {x, y + 44, 100, 34}, Icon::Printer, "Print", ButtonKind::Secondary, enabled);
    ui.toggle(id("toggle-1"), x + 112, y + 50, on, enabled);
    ui.toggle(id("toggle-2"), x + 160, y + 50, off, enabled);
    ui.checkbox(id("check-1"), x + 216, y + 51, on, "Ticked", enabled);
    ui.checkbox(id("check-2"), x + 296, y + 51, off, "Clear", enabled);
    // The text is given apart from the number, so "40%" and `percent` have to be changed together.
    sliderRow(ui,
              {.id = id("slider"),
               .rect = {x, y + 92, 366, 22},
               .label = "Strength",
               .valueText = "40%",
               .range = {0, 100, 5},
               .enabled = enabled},
              percent);
    ui.segmented(id("segments"), {x, y + 126, 366, 32}, {"Off", "Simple", "Detailed"}, choice, enabled);
    radioRow(ui, id("radio-1"), {x, y + 168, 366, 32}, true, "Chosen", "with a hint", enabled);
    radioRow(ui, id("radio-2"), {x, y + 202, 366, 32}, false, "Other",
             "with a hint that is far too long to be shown whole", enabled, true);
    // The first chip has to come first: `width` is 0 until that call fills it in, and the second
    // chip starts 8 units after the first one's end.
    chip(ui, x, y + 244, "Chosen", true, enabled, width);
    chip(ui, x + width + 8, y + 244, "Chip", false, enabled, width);
    Labels rows;
    for (int row = 1; row <= 8; ++row) rows.add(format("Entry %d", row));
    ui.dropdown(id("list"), {x + 166, y + 244, 200, 32}, rows, choice, enabled);
}

void drawReports(Ui& ui, Rectangle area) {
    const float x = area.x + 20;
    const float y = area.y + 50;
    drawLevelBadges(ui, area, "Reports", {BuildLevel::Full, BuildLevel::Experimental, BuildLevel::NotBuilt});
    int tab = 0;
    tabStrip(ui, "tabs", x, y, 366, {"Picture", "Screen", "Graphics"}, tab);
    ui.dot(x + 6, y + 58, colour::kOk);
    ui.badge(x + 22, y + 46, "Badge", fade(colour::kAccent, 0.18f), colour::kAccent);
    ui.keyCap(x + 90, y + 46, "Enter", 12);
    drawLevelBadge(ui, x + 150, y + 48, BuildLevel::ClassicToo);
    drawLevelBadge(ui, x + 230, y + 48, BuildLevel::Full);
    // The values are 0.3, 0.62 and 0.94 against the thresholds 0.5 and 0.9: one below both, one
    // between them and one above both.
    for (int bar = 0; bar < 3; ++bar)
        thresholdBar(ui, columnOf({x, y + 84, 366, 8}, bar, 3), 0.3f + 0.32f * bar, 0.5f, 0.9f);
    ui.centreBar({x, y + 106, 366, 10}, -0.6f);
    // The é takes two bytes in UTF-8, so capitals or spacing made byte by byte would show here.
    drawSpacedCaps(ui, x, y + 130, "Spaced capitals, café");
    keyValueRow(ui, x, y + 152, 366, "Credits", "1,250,000");
    drawTitleCard(ui, {x, y + 188, 170, 70}, "Day 412", "of the career");
    drawTextField(ui, "name", {x + 182, y + 204, 184, 34}, "Jörg", true);
    drawNotBuiltYet(ui, x, y + 268, 366);
}

void drawTexts(Ui& ui, Rectangle area) {
    ui.card(area, "Text and shapes");
    const float x = area.x + 20;
    for (int style = 0; style < 4; ++style) {
        ui.text("Fox Äéß · 90° × ±2 – — … ‘a’ “b” → ← ≤ ≥ •", x, area.y + 48 + 24.0f * style, 16, colour::kText,
                static_cast<FontStyle>(style));
    }
    const float y = area.y + 156;
    ui.gradientH({x, y, 70, 60}, colour::kRed, colour::kAccent);
    ui.gradientV({x + 80, y, 70, 60}, colour::kWarning, colour::kCard);
    ui.arrowLine(x + 170, y + 10, x + 300, y + 10, 2, colour::kText);
    ui.arrowLine(x + 170, y + 50, x + 300, y + 30, 1.5f, colour::kAccent, ArrowHeads::Both, 6);
    ui.triangle({x + 320, y + 60}, {x + 345, y}, {x + 370, y + 60}, colour::kOk);
}

void drawScrolled(Ui& ui, Rectangle area) {
    ui.card(area);
    const Rectangle view = inset(area, 10);
    // The scrolled distance is taken off once, here; the rows are then placed from `top` and move
    // together.
    const float top = view.y - ui.beginScroll("rows", view);
    for (int row = 0; row < 20; ++row) {
        const Rectangle rect{view.x + 2, top + 2 + 52.0f * row, view.width - 16, 48};
        ui.selectable(format("row-%d", row), rect, row == 1);
        ui.textWrapped(
            "A row in a scroll area, with enough words in it that they have to go on in a second line below the first.",
            rect.x + 10, rect.y + 7, rect.width - 20, 13, colour::kTextSecondary);
    }
    // The content's height has to match the loop: 20 rows, each 48 high with a gap of 4, make
    // 1040. The id is the one given to beginScroll.
    ui.endScroll("rows", 20 * 52);
}

}  // namespace

void drawWidgetSheet(Ui& ui) {
    const auto [icons, rest] = splitRows(inset(ui.window(), 16), 130);
    const auto [upper, lower] = splitRows(rest, 350);
    drawIcons(ui, icons);
    drawControls(ui, columnOf(upper, 0, 3), false);
    drawControls(ui, columnOf(upper, 1, 3), true);
    drawReports(ui, columnOf(upper, 2, 3));
    drawTexts(ui, columnOf(lower, 0, 3));
    // The middle column of the lower row stays empty.
    drawScrolled(ui, columnOf(lower, 2, 3));
}

}  // namespace zrvtest
