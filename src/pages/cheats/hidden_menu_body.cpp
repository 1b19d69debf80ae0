// The sections of the code that opens the two hidden Options pages.
#include <algorithm>
#include <array>

#include "cheats/code_texts.h"
#include "pages/cheats/detail_body.h"

namespace zrvstock {

using namespace ui;

namespace {

struct HiddenPage {
    std::string_view title;
    std::string_view subtitle;
    std::array<std::string_view, 4> lines;
};

constexpr std::array kHiddenPages{
    HiddenPage{
        "Special Settings",
        "Arcade Mode limits",
        {"Specific Cars: only your Favourites", "Specific Courses: only your registered courses",
         "Specific Opponents: from your Favourites",
         "Specific Makes: one make only (hides the button back to ZR Mode; turning it off needs this page again)"}},
    HiddenPage{
        "Detail Monitor Settings",
        "Multi Monitor Mode geometry",
        {"Flag (rotate X / Y), Zoom, Distance", "Width, Height, Aspect, Overscan",
         "Border widths left / right / top / bottom (mm)", "Used by the side screens of ZRV's LAN multi-monitor mode"}},
};

float secretPanel(const DetailBody& body, float top) {
    const zrvcheats::Situation& situation = body.view.situation;
    const CheatSwitch secret{"cheat-secret", &CheatSettings::secret, situation.features.cheatSwitches,
                             "Let controller 1 type the hidden menu code"};
    return switchPanel(body, {secret, "off by default", secretSwitchText(situation), backupNote(body.code)}, top);
}

// Returns the height that the page's box needs.
float pageLines(const Pen& pen, const HiddenPage& page, Rectangle box) {
    // Starts 36 below the box's top to leave room for the title row. box.height is not read, so a
    // box whose height is still unknown can be measured. Four lines that wrap to 15 units each
    // would give 36 + 4 * 18 + 8 = 116.
    float y = box.y + 36;
    for (const std::string_view line : page.lines) {
        // The dot needs its own check because it goes straight to Ui; the paragraph below obeys
        // the pen by itself.
        if (pen.down) pen.ui.circle(box.x + 20, y + 8, 2.4f, colour::kTextDim);
        y += pen.paragraph(line, {box.x + 30, y}, box.width - 46, {.size = 12, .lineSpacing = 1.25f}) + 3;
    }
    return y + 8 - box.y;
}

// The subtitle starts 10 units after the title and is fitted to end 16 before the box's right
// edge, so a longer title leaves it less room.
void drawPageBox(Ui& ui, const HiddenPage& page, Rectangle box) {
    ui.fillRounded(box, 10, colour::kControl);
    const float titleWidth = ui.text(page.title, box.x + 16, box.y + 10, 14.5f, colour::kText, FontStyle::Semibold);
    ui.textFitted(page.subtitle, box.x + 26 + titleWidth, box.y + 12, box.width - 42 - titleWidth, 12,
                  colour::kTextSecondary);
    pageLines(Pen{ui}, page, box);
}

// Two passes: both pages are measured first, so that the two boxes share the height of the taller
// one. The measuring pen is lifted even when the body is being drawn; otherwise the text would be
// drawn before the boxes that go under it.
float pageBoxes(const DetailBody& body, float top) {
    Rectangle row{body.x, top, body.width, 0};
    for (const HiddenPage& page : kHiddenPages) {
        row.height = std::max(row.height, pageLines(body.pen.lifted(), page, columnOf(row, 0, 2)));
    }
    if (body.pen.down) {
        for (int column = 0; const HiddenPage& page : kHiddenPages)
            drawPageBox(body.pen.ui, page, columnOf(row, column++, 2));
    }
    return row.height;
}

// What the code can be typed on.
float inputLine(const DetailBody& body, float top) {
    const zrvcheats::Situation& situation = body.view.situation;
    // The 4 units of space belong to the line, so a line that is left out takes no room at all.
    const auto line = [&](std::string_view text, Color tone) {
        return body.pen.paragraph(text, {body.x, top}, body.width, {.colour = tone}) + 4;
    };
    // With the switch on, the keyboard legend is optional and the height may be 0. With it off,
    // the controller 2 line is there in every fit, as a warning when that controller is missing.
    if (situation.switches.secret)
        return body.fit.keyboardLine ? line(keyboardLegend(body.code), colour::kTextSecondary) : 0;
    return line(controller2Line(situation), situation.controller2 ? colour::kTextSecondary : colour::kWarning);
}

}  // namespace

// y runs down the page, and each section adds its own height and the gap after it. A section must
// therefore return the same height with the pen lifted as with it down.
float hiddenMenuBody(const DetailBody& body, float top) {
    const Pen& pen = body.pen;
    float y = top + secretPanel(body, top) + 12;
    y += pageBoxes(body, y) + 12;

    // Skipping this when the pen is lifted is harmless, because the row takes a fixed 24 units
    // below.
    if (pen.down) {
        // The tick is placed first, since the heading may use only the width that it leaves, less
        // a gap of 16.
        const float room = drawOnCardTick(body, y - 3) - 16;
        pen.fittedLine(hiddenCodeHeading(body.view.situation), {body.x, y}, room,
                       {12.5f, colour::kTextDim, FontStyle::Semibold});
    }
    y += 24;
    y += pen.buttons(body.code, {body.x, y}, body.width, {body.fit.buttonSize}) + 8;
    // Any form other than None gives the one-line aid here.
    if (body.fit.memoryAid != AidForm::None) y += memoryAidLine(body, y) + 8;
    y += inputLine(body, y);
    if (body.fit.history)
        y += pen.paragraph(historyText(body.code), {body.x, y}, body.width, {.colour = colour::kTextDim});
    return y - top;
}

}  // namespace zrvstock
