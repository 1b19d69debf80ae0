/*
 * Draws the mark in units of side / kProductMarkSide, so corners, stripes and letter keep their
 * proportions at any size.
 */
#include "app/product_mark.h"

#include "util/product.h"

namespace zrvstock {

using namespace ui;

void drawProductMark(Ui& ui, float x, float y, float side) {
    const float unit = side / kProductMarkSide;
    ui.fillRounded({x, y, side, side}, 11 * unit, colour::kRed);
    for (int stripe = 0; stripe < 9; ++stripe) {
        // The ninth stripe starts at 6 + 8 * 4.2 = 39.6 units and ends at 41, within the square's
        // 46.
        const float top = y + (6 + 4.2f * static_cast<float>(stripe)) * unit;
        ui.fillRect({x + 4 * unit, top, 38 * unit, 1.4f * unit}, fade(colour::kBlack, 0.18f));
    }
    const std::string_view letter = product::kShortName.substr(product::kShortName.size() - 1);
    ui.text(letter, x + side / 2, y + 3 * unit, 32 * unit, colour::kWhite, FontStyle::Bold, Align::Centre);
}

}  // namespace zrvstock
