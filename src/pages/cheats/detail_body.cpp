// Choosing the form of a code's sections, and the sections that both layouts have.
#include "pages/cheats/detail_body.h"

#include <array>
#include <span>

namespace zrvstock {

using namespace ui;

namespace {

// From the fullest form to the sparest.
constexpr auto kDayCodeFits = std::to_array<DetailFit>({
    {.buttonSize = 44, .keyboardLine = true, .sideNote = true, .history = true, .memoryAid = AidForm::Box},
    {.buttonSize = 40, .keyboardLine = true, .sideNote = true, .history = true, .memoryAid = AidForm::Box},
    {.keyboardLine = true, .sideNote = true, .history = true, .memoryAid = AidForm::Box},
    {.sideNote = true, .history = true, .memoryAid = AidForm::Box},
    {.history = true, .memoryAid = AidForm::Box},
    {.history = true, .memoryAid = AidForm::OneLine},
    {.memoryAid = AidForm::OneLine},
    {.memoryAid = AidForm::OneLine, .smallerGaps = true},
    {},
    {.smallerGaps = true},
});

// Tried from the top like the list above, and the first form that fits wins, so a sparer form must
// not stand before a fuller one.
constexpr auto kHiddenMenuFits = std::to_array<DetailFit>({
    {.buttonSize = 40, .keyboardLine = true, .history = true, .memoryAid = AidForm::OneLine},
    {.keyboardLine = true, .history = true, .memoryAid = AidForm::OneLine},
    {.keyboardLine = true, .memoryAid = AidForm::OneLine},
    {.memoryAid = AidForm::OneLine},
    {},
});

// Everything, at the smallest button size.
constexpr const DetailFit& scrollingFit(const zrvcheats::Code& code) {
    // These indexes point at the rows that keep the default button size and still have every
    // section their list offers. Adding or moving a row above them changes what is shown when
    // scrolling. The arrays are at namespace scope, so the returned reference stays valid.
    return code.hiddenMenu ? kHiddenMenuFits[1] : kDayCodeFits[2];
}

constexpr TextLook kAidLabelLook{12.5f, colour::kAccent, FontStyle::Semibold};

// Measures with the same look that draws the label, so the text placed after it cannot run into
// it.
float aidLabelWidth(Ui& ui) { return ui.measureText(kMemoryAidLabel, kAidLabelLook.size, kAidLabelLook.style); }

}  // namespace

float switchPanel(const DetailBody& body, const SwitchPanel& panel, float top) {
    // Runs twice when drawing: first with a lifted pen to learn the height for the background,
    // then with the real pen on top of it. The first 40 units are the switch's row and the last 12
    // the space below: a text of 32 and a warning of 18 make 40 + 32 + 4 + 18 + 12 = 106.
    const auto texts = [&](const Pen& pen) {
        const float x = body.x + 68;
        const float width = body.width - 84;
        float y = top + 40;
        y += pen.paragraph(panel.text, {x, y}, width, {.colour = colour::kTextSecondary}) + 4;
        y += warningLine(pen, panel.warning, {x, y}, width);
        return y + 12 - top;
    };
    // The switch and the badge draw directly, so they must stay out of the measuring passes, which
    // may run for several forms before one is chosen.
    if (body.pen.down) {
        Ui& ui = body.pen.ui;
        ui.fillRounded({body.x, top, body.width, texts(body.pen.lifted())}, 10, colour::kControl);
        const DrawnSwitch drawn = drawCheatSwitch(body.view, panel.cheatSwitch, {body.x + 16, top + 12});
        ui.badge(drawn.nextX, top + 11, panel.badge, colour::kHover, colour::kTextSecondary, 11);
    }
    return texts(body.pen);
}

float memoryAidLine(const DetailBody& body, float top) {
    const float indent = aidLabelWidth(body.pen.ui) + 12;
    body.pen.line(kMemoryAidLabel, {body.x, top}, kAidLabelLook);
    // The label shares the first line with the text, so the paragraph's height alone is the height
    // of the section.
    return body.pen.paragraph(body.code.memoryAid, {body.x + indent, top - 0.5f}, body.width - indent,
                              {.size = 13, .lineSpacing = 1.35f});
}

float memoryAidBox(const DetailBody& body, float top) {
    // The 32 is 16 of padding before the label and 16 between the label and the text.
    const float indent = aidLabelWidth(body.pen.ui) + 32;
    const auto texts = [&](const Pen& pen) {
        pen.line(kMemoryAidLabel, {body.x + 16, top + 12}, kAidLabelLook);
        // The 22 is 11 above the text and 11 below it.
        return 22 + pen.paragraph(body.code.memoryAid, {body.x + indent, top + 11}, body.width - indent - 16,
                                  {.size = 14, .lineSpacing = 1.35f});
    };
    if (body.pen.down) drawMemoryAidBox(body.pen.ui, {body.x, top, body.width, texts(body.pen.lifted())}, 10);
    return texts(body.pen);
}

float drawOnCardTick(const DetailBody& body, float top) {
    constexpr std::string_view kLabel = "On my in-game card";
    // Sets the tick and its label against the right edge: a body 600 wide with a label of 130
    // gives 442. The caller uses this offset as the limit for its chips.
    const float room = body.width - body.pen.ui.measureText(kLabel, 14) - 28;
    drawCardTick(body.pen.ui, body.view.settings, "cheat-oncard", body.code, {body.x + room, top}, kLabel);
    return room;
}

void drawCheatDetailBody(const CheatsView& view, const zrvcheats::Code& code, Rectangle area) {
    const Pen pen{view.ui};
    // One function for measuring and drawing, told apart only by the pen, so a form that measured
    // as fitting is drawn with the same steps.
    const auto lay = [&](const Pen& with, const DetailFit& fit, float top) {
        const DetailBody body{view, code, fit, with, area.x, area.width};
        return code.hiddenMenu ? hiddenMenuBody(body, top) : dayCodeBody(body, top);
    };
    using Fits = std::span<const DetailFit>;
    // The two arrays differ in length and so in type; as spans they can share one conditional
    // expression.
    for (const DetailFit& fit : code.hiddenMenu ? Fits(kHiddenMenuFits) : Fits(kDayCodeFits)) {
        // The lifted pen gives the height without drawing. A form exactly as high as the area
        // still fits.
        if (lay(pen.lifted(), fit, area.y) > area.height) continue;
        lay(pen, fit, area.y);
        return;
    }
    // The scroll area reaches into the card's padding, where its bar goes.
    const float offset = view.ui.beginScroll(kCheatBodyScroll, {area.x - 23, area.y, area.width + 42, area.height + 4});
    // The body is drawn while this call's arguments are worked out, so it still falls between
    // beginScroll and endScroll. Subtracting the offset moves it up as the user scrolls, and its
    // height plus 6 is handed over as the length of the content.
    view.ui.endScroll(kCheatBodyScroll, lay(pen, scrollingFit(code), area.y - offset) + 6);
}

}  // namespace zrvstock
