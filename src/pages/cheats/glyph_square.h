// A square in which a small picture is drawn. Every measure is a share of its side, from its top-left corner.
#pragma once

#include <string_view>

#include "ui/ui.h"

namespace zrvstock {

// The corner shifts points and rectangles, while lengths such as radii and thicknesses are only
// scaled. With the corner at {100, 50} and a side of 40, the point {0.5, 0.25} lands at {120, 60}
// and a radius of 0.1 becomes 4.
struct GlyphSquare {
    ui::Ui& ui;
    Vector2 corner;
    float side;

    Vector2 point(Vector2 at) const { return {corner.x + at.x * side, corner.y + at.y * side}; }
    Rectangle area(Rectangle r) const {
        return {corner.x + r.x * side, corner.y + r.y * side, r.width * side, r.height * side};
    }

    void fill(Rectangle r, Color colour) const { ui.fillRect(area(r), colour); }
    void fillRounded(Rectangle r, float radius, Color colour) const { ui.fillRounded(area(r), radius * side, colour); }
    // The thickness is scaled like the radius, so an outline keeps its weight relative to the
    // picture at any size.
    void stroke(Rectangle r, float radius, float thickness, Color colour) const {
        ui.strokeRounded(area(r), radius * side, thickness * side, colour);
    }
    void line(Vector2 from, Vector2 to, float thickness, Color colour) const {
        ui.line(point(from).x, point(from).y, point(to).x, point(to).y, thickness * side, colour);
    }
    void disc(Vector2 centre, float radius, Color colour) const {
        ui.circle(point(centre).x, point(centre).y, radius * side, colour);
    }
    void ring(Vector2 centre, float inner, float outer, Color colour) const {
        ui.ring(point(centre).x, point(centre).y, inner * side, outer * side, colour);
    }
    // The corners reach Ui in the order given; shifting and scaling by a positive side leave their
    // winding as it was.
    void triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) const {
        ui.triangle(point(a), point(b), point(c), colour);
    }

    // Centred below `top`.
    void text(std::string_view text, Vector2 top, float size, Color colour,
              ui::FontStyle style = ui::FontStyle::Bold) const {
        ui.text(text, point(top).x, point(top).y, size * side, colour, style, ui::Align::Centre);
    }
};

// area() turns this into the square's own bounds, {corner.x, corner.y, side, side}.
inline constexpr Rectangle kWholeSquare{0, 0, 1, 1};
inline constexpr Vector2 kSquareCentre{0.5f, 0.5f};

}  // namespace zrvstock
