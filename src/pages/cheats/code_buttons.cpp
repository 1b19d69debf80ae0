// One PS2 button as a tile, and a code as rows of them.
#include <algorithm>
#include <cmath>
#include <string>

#include "cheats/button_rows.h"
#include "pages/cheats/code_pictures.h"
#include "pages/cheats/glyph_square.h"

namespace zrvstock {

using namespace ui;
using zrvcheats::buttonName;
using zrvcheats::maskOf;
using zrvcheats::PadMask;

namespace {

// The colours of a press that has been typed.
ButtonPalette asDone(ButtonPalette palette) {
    // The palette is a copy, so the caller's look keeps its colours for the next press. doneTile
    // and doneOutline are read but not changed, which lets the later mixes build on them.
    palette.tile = palette.doneTile;
    palette.tileOutline = palette.doneOutline;
    palette.dPad = mix(palette.doneTile, colour::kWhite, 0.12f);
    palette.arrow = palette.label = mix(palette.doneOutline, colour::kWhite, 0.55f);
    palette.leftShoulder = mix(palette.leftShoulder, colour::kWhite, 0.25f);
    palette.rightShoulder = mix(palette.rightShoulder, colour::kWhite, 0.25f);
    return palette;
}

// The cross is two overlapping bars, with an arrowhead on one arm. direction is a unit vector with
// y pointing down, so {0, -1} is up.
void drawDPad(const GlyphSquare& square, Vector2 direction, const ButtonPalette& palette) {
    square.fillRounded({0.38f, 0.14f, 0.24f, 0.72f}, 0.05f, palette.dPad);
    square.fillRounded({0.14f, 0.38f, 0.72f, 0.24f}, 0.05f, palette.dPad);
    // Turns a point given along and across the direction into square coordinates. For up,
    // corner(0.34, 0) is {0.5, 0.16}, the tip, and corner(0.12, 0.16) is {0.66, 0.38}, one end of
    // the base. It is a plain rotation, so one set of numbers serves all four arrows.
    const auto corner = [direction](float along, float across) {
        return Vector2{0.5f + along * direction.x - across * direction.y,
                       0.5f + along * direction.y + across * direction.x};
    };
    square.triangle(corner(0.34f, 0), corner(0.12f, 0.16f), corner(0.12f, -0.16f), palette.arrow);
}

void drawBumper(const GlyphSquare& square, std::string_view name, Color colour) {
    square.fillRounded({0.25f, 0.16f, 0.5f, 0.09f}, 0.04f, colour);
    square.text(name, {0.5f, 0.3f}, 0.46f, colour);
}

void drawTrigger(const GlyphSquare& square, std::string_view name, Color colour) {
    square.fillRounded({0.25f, 0.12f, 0.5f, 0.16f}, 0.08f, colour);
    // The rounded bar runs from 0.12 to 0.28; this plain one covers 0.21 to 0.28, which squares
    // off the lower corners and leaves only the top round. That shape tells a trigger from the
    // thin bar of a bumper.
    square.fill({0.25f, 0.21f, 0.5f, 0.07f}, colour);
    square.text(name, {0.5f, 0.3f}, 0.46f, colour);
}

void drawGlyph(const GlyphSquare& square, PadMask mask, const ButtonPalette& palette) {
    using enum Ps2Button;
    const std::string_view name = buttonName(mask);
    // Text sizes are shares of the side, so dividing by it keeps the caption at 8.5 units or more.
    // A side of 30 gives 0.283, which is 8.5 units; a side of 60 takes the 0.19 share, which is
    // 11.4.
    const float captionSize = std::max(8.5f / square.side, 0.19f);
    // The cases match a mask exactly. One that equals none of them, such as several buttons
    // together, reaches the default and is drawn as its name alone.
    switch (mask) {
        case maskOf(Up): return drawDPad(square, {0, -1}, palette);
        case maskOf(Right): return drawDPad(square, {1, 0}, palette);
        case maskOf(Down): return drawDPad(square, {0, 1}, palette);
        case maskOf(Left): return drawDPad(square, {-1, 0}, palette);
        case maskOf(L1): return drawBumper(square, name, palette.leftShoulder);
        case maskOf(R1): return drawBumper(square, name, palette.rightShoulder);
        case maskOf(L2): return drawTrigger(square, name, palette.leftShoulder);
        case maskOf(R2): return drawTrigger(square, name, palette.rightShoulder);
        case maskOf(Select):
            square.fillRounded({0.3f, 0.28f, 0.4f, 0.13f}, 0.065f, palette.label);
            return square.text("SELECT", kSquareCentre, captionSize, palette.label, FontStyle::Semibold);
        case maskOf(Start):
            square.triangle({0.4f, 0.22f}, {0.4f, 0.46f}, {0.64f, 0.34f}, palette.label);
            return square.text("START", kSquareCentre, captionSize, palette.label, FontStyle::Semibold);
        default: return square.text(name, {0.5f, 0.33f}, 0.24f, palette.label, FontStyle::Semibold);
    }
}

// With current at 3, presses 0 to 2 are done, 3 is current and the rest are normal.
// kNoCurrentPress is -1, below every press index, so the whole code stays normal; a current equal
// to the number of presses shows them all as done.
PressState stateOf(int press, int current) {
    if (press == current) return PressState::Current;
    return press < current ? PressState::Done : PressState::Normal;
}

void drawRow(Ui& ui, const zrvcheats::Code& code, const ButtonRow& row, Vector2 at, const CodeButtonsStyle& style) {
    const ButtonSpacing spacing{style.look.size};
    const float size = spacing.size;
    const Color faint = style.look.palette.number;
    for (const PressGroup& group : row) {
        // The first group is told by its address, so the loop must go by reference. at.x already
        // stands at the start of this group, and half a groupGap back is the middle of the space
        // before it, where the dot goes.
        if (&group != &row.front()) {
            ui.circle(at.x - spacing.groupGap / 2, at.y + size / 2, std::max(0.045f * size, 1.2f), faint);
        }
        // press counts through the whole code and not within the row, so numbers and states carry
        // on from row to row. A group with first 4 and count 3 draws presses 4 to 6, labelled 5 to
        // 7.
        for (int press = group.first; press < group.first + group.count; ++press) {
            drawPadButton(ui, code.maskAt(press), at, style.look, stateOf(press, style.current));
            ui.text(std::to_string(press + 1), at.x + size / 2, at.y + 1.06f * size, std::max(11.0f, 0.26f * size),
                    faint, FontStyle::Regular, Align::Centre);
            at.x += size + spacing.gap;
        }
        // The last button has already added the usual gap, so only the difference is added to make
        // the space a full groupGap.
        at.x += spacing.groupGap - spacing.gap;
    }
}

}  // namespace

void drawPadButton(Ui& ui, PadMask mask, Vector2 at, const ButtonLook& look, PressState state) {
    const GlyphSquare square{ui, at, look.size};
    const ButtonPalette palette = state == PressState::Done ? asDone(look.palette) : look.palette;
    const bool current = state == PressState::Current;
    // The negative inset makes the glow 0.09 of the side larger all round. It must come before the
    // tile, which covers its middle.
    if (current) square.fillRounded(inset(kWholeSquare, -0.09f), 0.28f, mix(look.background, palette.current, 0.25f));
    square.fillRounded(kWholeSquare, 0.2f, palette.tile);
    // The outline is a share of the side but at least one unit thick: at size 32 a normal press
    // would get 0.8 and is raised to 1, while the current press gets 1.6.
    square.stroke(kWholeSquare, 0.2f, std::max(current ? 0.05f : 0.025f, 1 / look.size),
                  current ? palette.current : palette.tileOutline);
    drawGlyph(square, mask, palette);
}

float drawCodeButtons(Ui& ui, const zrvcheats::Code& code, Vector2 at, float width, const CodeButtonsStyle& style) {
    const ButtonRows layout = layoutCodeButtons(code, width, style.look.size);
    for (const ButtonRow& row : layout.rows) {
        // Rounding down keeps the indent whole: a row of 245 in a width of 300 starts 27 in, not
        // 27.5.
        const float indent = style.centred ? std::floor((width - layout.spacing.widthOf(row)) / 2) : 0;
        drawRow(ui, code, row, {at.x + indent, at.y}, style);
        at.y += layout.spacing.size + layout.spacing.rowGap;
    }
    // The height comes from the layout and not from how far at.y has moved, so it is the same
    // figure that codeButtonsHeight gives for the same code, width and size.
    return layout.height();
}

float codeButtonsHeight(const zrvcheats::Code& code, float width, float size) {
    return layoutCodeButtons(code, width, size).height();
}

void drawMemoryAidBox(Ui& ui, Rectangle box, float radius, float outline) {
    ui.fillRounded(box, radius, mix(colour::kCard, colour::kAccent, 0.08f));
    ui.strokeRounded(box, radius, outline, mix(colour::kCard, colour::kAccent, 0.35f));
}

}  // namespace zrvstock
