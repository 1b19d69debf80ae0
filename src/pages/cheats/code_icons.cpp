// The six codes' icons.
#include <algorithm>
#include <array>

#include "pages/cheats/code_pictures.h"
#include "pages/cheats/glyph_square.h"

namespace zrvstock {

using namespace ui;

namespace {

// Draws a code's icon from simple shapes placed in fractions of a square's side. drawCodeIcon
// finds the id in kIcons, mixes that row's colour into a glyph colour and a tile colour, paints
// the tile and then calls the row's drawing function. The drawing functions put their shapes down
// in the glyph colour; the medal and the padlock add details in the tile colour, which look cut
// out because they match what lies behind. A new icon needs a drawing function and a row in the
// table.
struct IconColours {
    Color glyph;
    Color tile;
};

void drawCoin(const GlyphSquare& square, IconColours colours) {
    square.ring(kSquareCentre, 0.27f, 0.33f, colours.glyph);
    square.text("Cr", {0.5f, 0.285f}, 0.32f, colours.glyph);
}

void drawLicence(const GlyphSquare& square, IconColours colours) {
    square.stroke({0.18f, 0.26f, 0.64f, 0.48f}, 0.06f, 0.05f, colours.glyph);
    square.text("B", {0.36f, 0.27f}, 0.34f, colours.glyph);
    square.line({0.52f, 0.42f}, {0.72f, 0.42f}, 0.04f, colours.glyph);
    square.line({0.52f, 0.56f}, {0.68f, 0.56f}, 0.04f, colours.glyph);
}

void drawMedal(const GlyphSquare& square, IconColours colours) {
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors one set of numbers to both sides: an outwards of 0.2 is x 0.3 on the left and
        // 0.7 on the right. The -0.02 crosses the middle, so the two ribbons overlap at the
        // bottom. Each ribbon is a four-sided shape made of two triangles.
        const auto ribbon = [side](float outwards, float y) { return Vector2{0.5f + side * outwards, y}; };
        square.triangle(ribbon(0.2f, 0.14f), ribbon(0.06f, 0.14f), ribbon(-0.02f, 0.4f), colours.glyph);
        square.triangle(ribbon(0.2f, 0.14f), ribbon(-0.02f, 0.4f), ribbon(0.12f, 0.4f), colours.glyph);
    }
    // Drawn after the ribbons: the disc's top is at 0.36, so it covers their lower ends at 0.4.
    square.disc({0.5f, 0.58f}, 0.22f, colours.glyph);
    square.text("1", {0.5f, 0.41f}, 0.26f, colours.tile);
}

void drawFlag(const GlyphSquare& square, IconColours colours) {
    constexpr Rectangle kFlag{0.28f, 0.22f, 0.48f, 0.34f};
    constexpr Rectangle kFirstCell{kFlag.x, kFlag.y, kFlag.width / 4, kFlag.height / 3};
    square.line({kFlag.x, 0.2f}, {kFlag.x, 0.82f}, 0.05f, colours.glyph);
    // Each cell is a column and a row in a grid of 4 by 3, and the ones filled are those whose sum
    // is even, which makes the chequers. Cell {1, 1} starts one cell width and one cell height in
    // from the flag's corner.
    for (const Vector2 cell : {Vector2{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 2}, {3, 1}}) {
        square.fill(moved(kFirstCell, cell.x * kFirstCell.width, cell.y * kFirstCell.height), colours.glyph);
    }
    square.stroke(kFlag, 0, 0.03f, colours.glyph);
}

void drawTarget(const GlyphSquare& square, IconColours colours) {
    square.ring(kSquareCentre, 0.275f, 0.325f, colours.glyph);
    square.ring(kSquareCentre, 0.135f, 0.185f, colours.glyph);
    square.disc(kSquareCentre, 0.05f, colours.glyph);
}

void drawOpenPadlock(const GlyphSquare& square, IconColours colours) {
    square.fillRounded({0.24f, 0.44f, 0.52f, 0.36f}, 0.06f, colours.glyph);

    // The toolkit has only whole rings, so the shackle is drawn in pixels.
    const float scale = square.ui.scale;
    // The toolkit's calls take logical units while DrawRing takes pixels, so the centre and both
    // radii have to be scaled.
    const Vector2 centre = square.point({0.56f, 0.3f});
    const float pixels = square.side * scale;
    DrawRing({centre.x * scale, centre.y * scale}, 0.11f * pixels, 0.17f * pixels, 180, 360, 24, colours.glyph);
    square.fill({0.67f, 0.29f, 0.06f, 0.16f}, colours.glyph);
    // The right leg reaches 0.45, into the body that starts at 0.44. This left one ends at 0.36,
    // and that space is what makes the lock look open.
    square.fill({0.39f, 0.29f, 0.06f, 0.07f}, colours.glyph);

    square.disc({0.5f, 0.6f}, 0.05f, colours.tile);
    square.fill({0.48f, 0.6f, 0.04f, 0.1f}, colours.tile);
}

struct CodeIcon {
    std::string_view id;
    Color colour;
    void (*draw)(const GlyphSquare&, IconColours);
};

// The last row is also the fallback of drawCodeIcon, so the order matters at the end of the table.
constexpr std::array kIcons{
    CodeIcon{"credits", {196, 150, 40, 255}, drawCoin},  CodeIcon{"licence", {60, 120, 220, 255}, drawLicence},
    CodeIcon{"test", {200, 160, 50, 255}, drawMedal},    CodeIcon{"event", {60, 160, 90, 255}, drawFlag},
    CodeIcon{"mission", {190, 80, 70, 255}, drawTarget}, CodeIcon{"options", {120, 110, 200, 255}, drawOpenPadlock},
};

}  // namespace

void drawCodeIcon(Ui& ui, std::string_view id, Vector2 at, float size, Color background) {
    const auto found = std::ranges::find(kIcons, id, &CodeIcon::id);
    // An id that is not in the table gets the last icon, so there is always a function to call.
    const CodeIcon& icon = found == kIcons.end() ? kIcons.back() : *found;
    // The tile is mixed from the background passed in, so the caller must give the colour it
    // really draws on; the list passes a different fill for its selected card.
    const IconColours colours{.glyph = mix(icon.colour, colour::kWhite, 0.45f),
                              .tile = mix(background, icon.colour, 0.28f)};
    ui.panel({at.x, at.y, size, size}, 0.24f * size, colours.tile, mix(background, icon.colour, 0.6f));
    icon.draw({ui, at, size}, colours);
}

}  // namespace zrvstock
