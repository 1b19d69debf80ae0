// Pieces that frame and report but take no input: cards, badges, key caps, bars and dots.
#include <algorithm>
#include <cmath>

#include "ui/ui.h"

namespace zrvstock::ui {

using namespace colour;

void Ui::card(Rectangle rect, std::string_view title, std::string_view note) {
    panel(rect, 12, kCard, withAlpha(kBorder, 204));
    // The note shares the title's line, so without a title it is not drawn either.
    if (title.empty()) return;
    const float titleWidth = text(title, rect.x + 20, rect.y + 16, 16.5f, kText, FontStyle::Semibold);
    if (note.empty()) return;
    // The 60 is a margin of 20 at each side and a gap of 20: a card 400 wide with a title of 120
    // leaves 220 for the note.
    textFitted(note, rightOf(rect) - 20, rect.y + 19, rect.width - 60 - titleWidth, 13, kTextDim, FontStyle::Regular,
               Align::Right);
}

// Twice the 9 of padding at which `badge` starts its text.
float Ui::badgeWidth(std::string_view label, float size) { return measureText(label, size, FontStyle::Semibold) + 18; }

float Ui::badge(float x, float y, std::string_view label, Color fill, Color textColour, float size) {
    const Rectangle pill{x, y, badgeWidth(label, size), badgeHeight(size)};
    fillRounded(pill, pill.height / 2, fill);
    text(label, x + 9, y + 4, size, textColour, FontStyle::Semibold);
    return pill.width;
}

float Ui::keyCap(float x, float y, std::string_view label, float size) {
    const Rectangle cap{x, y, measureText(label, size, FontStyle::Semibold) + 16, lineHeight(size) + 8};
    panel(cap, 5, kControl, mix(kBorder, kWhite, 0.15f));
    fillRect({x + 3, bottomOf(cap) - 3, cap.width - 6, 1.5f}, mix(kBorder, kBlack, 0.3f));
    text(label, x + 8, y + 4, size, kText, FontStyle::Semibold);
    return cap.width;
}

void Ui::progressBar(Rectangle rect, float fraction, Color colour) const {
    fillRounded(rect, rect.height / 2, kHover);
    if (fraction > 0) {
        // The fill is never narrower than it is high, so that its round ends keep their shape: 1%
        // of a 200 by 10 bar would be 2 wide and is drawn 10 wide. Fractions above 1 fill the bar,
        // and those of 0 or less leave the track bare.
        const float width = std::max(std::min(fraction, 1.0f) * rect.width, rect.height);
        fillRounded({rect.x, rect.y, width, rect.height}, rect.height / 2, colour);
    }
}

void Ui::centreBar(Rectangle rect, float value, Color colour) const {
    fillRounded(rect, rect.height / 2, kHover);
    // Full reach is half the bar, on either side: in a bar 200 wide, -0.5 fills the 50 left of the
    // centre. Values beyond -1 and 1 are capped.
    const float reach = std::min(std::abs(value), 1.0f) * rect.width / 2;
    const float centre = centreOf(rect).x;
    if (reach > 0.5f)
        fillRounded({value < 0 ? centre - reach : centre, rect.y, reach, rect.height}, rect.height / 2, colour);
    // Drawn last, so that the centre mark stays visible over the fill.
    fillRect({centre - 1, rect.y - 3, 2, rect.height + 6}, kTextSecondary);
}

void Ui::dot(float x, float y, Color colour) const {
    circle(x, y, 5, fade(colour, 0.25f));
    circle(x, y, 3.2f, colour);
}

}  // namespace zrvstock::ui
