// The sections of a code that has the day rule.
#include <algorithm>
#include <array>
#include <span>

#include "cheats/code_texts.h"
#include "pages/cheats/detail_body.h"

namespace zrvstock {

using namespace ui;

namespace {

// Lays out a day code's sections from top to bottom, with the start list and the history side by
// side at the end. Sections take a top and return the height they used, and dayCodeBody adds these
// up, so the same code measures a form and draws it. When the pen is not down, direct drawing is
// skipped but the heights must come out the same. body.fit decides which sections appear, how
// large the buttons are and which set of gaps is used.
constexpr TextLook kHeading{13, colour::kTextDim, FontStyle::Semibold};

// chipRow, pressHeading and listHeading are whole steps from the top of one thing to the next,
// while section and listLine are only the space added after something.
struct Gaps {
    float chipRow;
    float section;
    float pressHeading;
    float listHeading;
    float listLine;
};
constexpr Gaps kUsualGaps{36, 12, 22, 24, 5};
constexpr Gaps kSmallerGaps{32, 8, 20, 20, 3};

const Gaps& gapsOf(const DetailBody& body) { return body.fit.smallerGaps ? kSmallerGaps : kUsualGaps; }

// Where room is short the place goes first, as it is said again below.
void drawChips(const DetailBody& body, float top) {
    constexpr float kSize = 11.5f;
    constexpr float kGap = 8;
    Ui& ui = body.pen.ui;
    const CheatSettings& switches = body.view.situation.switches;
    const std::string presses = pressCountText(body.code);
    const std::array<std::string_view, 4> chips{placeShortText(body.code), controllerText(body.code, switches),
                                                dayEffectText(body.code, switches), presses};

    // The tick sits at the right end of the row and reports where it starts; the chips get what
    // lies before it, less 12.
    const float room = drawOnCardTick(body, top + 1) - 12;
    // Starting at minus one gap leaves n chips with n - 1 gaps: widths 50 and 60 give -8 + 58 + 68
    // = 118.
    float total = -kGap;
    for (const std::string_view chip : chips) total += kGap + ui.badgeWidth(chip, kSize);

    float used = 0;
    for (const std::string_view chip : std::span(chips).subspan(total > room ? 1 : 0)) {
        // Dropping the place may still not be enough. The row then ends at the first chip that
        // does not fit, so a later, shorter one is not moved up.
        if (used + ui.badgeWidth(chip, kSize) > room) break;
        used += ui.badge(body.x + used, top, chip, colour::kControl, colour::kTextSecondary, kSize) + kGap;
    }
}

// The switch is tied to its setting by a member pointer, and its text and warning come from the
// situation. switchPanel does the layout and gives the height.
float missionFixPanel(const DetailBody& body, float top) {
    const zrvcheats::Situation& situation = body.view.situation;
    const CheatSwitch fix{"cheat-missionfix", &CheatSettings::missionfix, situation.features.missionHallFix,
                          "Fix the Mission Hall code"};
    return switchPanel(
        body, {fix, "our fix, off by default", missionFixText(situation), missionFixWarning(body.code, situation)},
        top);
}

void drawStartMark(Ui& ui, bool done, float x, float y) {
    if (!done) return drawWarningMark(ui, x + 7, y);
    ui.line(x + 2, y + 9, x + 6, y + 13, 2, colour::kOk);
    ui.line(x + 6, y + 13, x + 13, y + 4, 2, colour::kOk);
}

float startList(const DetailBody& body, Rectangle column) {
    const Pen& pen = body.pen;
    pen.line("Before you start", {column.x, column.y}, kHeading);
    float y = column.y + gapsOf(body).listHeading;
    for (const zrvcheats::StartLine& line : beforeYouStart(body.code, body.view.situation, body.fit.keyboardLine)) {
        // The mark goes straight to the ui and not through the pen, so it needs this check. The
        // line's height is added outside it, because measuring needs it too.
        if (pen.down) drawStartMark(pen.ui, line.done, column.x, y);
        y += pen.paragraph(line.text, {column.x + 22, y}, column.width - 22, {}) + gapsOf(body).listLine;
    }
    return y - column.y;
}

float history(const DetailBody& body, Rectangle column) {
    const auto paragraph = [&](std::string_view text, float y, Color tone) {
        return body.pen.paragraph(text, {column.x, y}, column.width, {.colour = tone, .lineSpacing = 1.33f});
    };
    body.pen.line("A little history", {column.x, column.y}, kHeading);
    float y = column.y + 24;
    y += paragraph(historyText(body.code), y, colour::kTextSecondary);
    if (body.fit.sideNote)
        y += 6 + paragraph(extraNoteText(body.code, body.view.situation.switches), y + 6, colour::kTextDim);
    return y - column.y;
}

float lowerColumns(const DetailBody& body, float top) {
    const Rectangle area{body.x, top, body.width, 0};
    // Without the history the start list takes the full width, so its lines may wrap less.
    if (!body.fit.history) return startList(body, area);
    const float listHeight = startList(body, columnOf(area, 0, 2, 24));
    // The columns stand side by side, so the taller one sets the height: 120 and 150 give 150.
    return std::max(listHeight, history(body, columnOf(area, 1, 2, 24)));
}

}  // namespace

float dayCodeBody(const DetailBody& body, float top) {
    const Gaps& gaps = gapsOf(body);
    // The chips add no height of their own; the fixed chipRow step below holds their place in both
    // passes.
    if (body.pen.down) drawChips(body, top);
    float y = top + gaps.chipRow;
    if (body.code.isMission()) y += missionFixPanel(body, y) + gaps.section;

    body.pen.line("Press, one at a time (tap, do not hold)", {body.x, y},
                  {12.5f, colour::kTextDim, FontStyle::Semibold});
    y += gaps.pressHeading;
    y += body.pen.buttons(body.code, {body.x, y}, body.width, {body.fit.buttonSize}) + gaps.section;

    // A form can have the box or the line but not both; with neither, the lower columns move up.
    if (body.fit.memoryAid == AidForm::Box) y += memoryAidBox(body, y) + 16;
    if (body.fit.memoryAid == AidForm::OneLine) y += memoryAidLine(body, y) + gaps.section;
    // Returns a height and not a position, as drawCheatDetailBody compares it with the height of
    // its area.
    return y + lowerColumns(body, y) - top;
}

}  // namespace zrvstock
