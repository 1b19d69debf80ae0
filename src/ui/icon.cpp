// Every icon, as strokes and shapes on a 24 x 24 grid.
#include "ui/icon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <numbers>

#include "ui/ui.h"

namespace zrvstock::ui {
namespace {

constexpr float kGrid = 24;
constexpr float kStroke = 1.8f;

// Draws in grid units, with the grid centred in a rectangle.
class Pen {
public:
    // The shorter side sets the unit: in a 48 x 24 rectangle it is 1, and the icon fills the
    // middle 24 x 24. The Ui is held by reference, so a Pen must not outlive it.
    Pen(const Ui& ui, Rectangle rect, Color colour)
        : ui_(ui), centre_(centreOf(rect)), unit_(std::min(rect.width, rect.height) / kGrid), colour_(colour) {}

    void line(Vector2 from, Vector2 to, float stroke = kStroke) const {
        ui_.line(at(from).x, at(from).y, at(to).x, at(to).y, stroke * unit_, colour_);
    }
    void path(std::initializer_list<Vector2> points, float stroke = kStroke) const {
        // Starts at the second point and joins each to the one before, so the list must not be
        // empty. The path is not closed: a shape that should close repeats its first point at the
        // end.
        for (const Vector2* point = points.begin() + 1; point != points.end(); ++point) line(point[-1], *point, stroke);
    }
    void fill(Rectangle rect) const { ui_.fillRect(at(rect), colour_); }
    void outline(Rectangle rect, float radius, float stroke = kStroke) const {
        ui_.strokeRounded(at(rect), radius * unit_, stroke * unit_, colour_);
    }
    void circle(Vector2 centre, float radius) const { ui_.circle(at(centre).x, at(centre).y, radius * unit_, colour_); }
    void ring(Vector2 centre, float inner, float outer) const {
        ui_.ring(at(centre).x, at(centre).y, inner * unit_, outer * unit_, colour_);
    }
    void arc(Vector2 centre, float inner, float outer, float fromDegrees, float toDegrees) const {
        // Calls raylib directly, which takes pixels, so the Ui's scale is applied here. Angles run
        // clockwise from the right, as y points down.
        const float pixels = unit_ * ui_.scale;
        DrawRing(pixel(centre), inner * pixels, outer * pixels, fromDegrees, toDegrees, 32, colour_);
    }
    void triangle(Vector2 a, Vector2 b, Vector2 c) const { ui_.triangle(at(a), at(b), at(c), colour_); }
    void triangleOutline(Vector2 a, Vector2 b, Vector2 c) const {
        // Also raylib's own, and it takes no thickness: these lines stay thin at every icon size,
        // unlike the other strokes.
        DrawTriangleLines(pixel(a), pixel(b), pixel(c), colour_);
    }

private:
    Vector2 at(Vector2 point) const {
        // In a 48 x 48 rectangle at (100, 100) the centre is 124 and the unit 2, so grid point 0
        // lands on 100, 12 on 124 and 24 on 148.
        return {centre_.x + (point.x - kGrid / 2) * unit_, centre_.y + (point.y - kGrid / 2) * unit_};
    }
    Rectangle at(Rectangle rect) const {
        const Vector2 corner = at(Vector2{rect.x, rect.y});
        return {corner.x, corner.y, rect.width * unit_, rect.height * unit_};
    }
    Vector2 pixel(Vector2 point) const { return {at(point).x * ui_.scale, at(point).y * ui_.scale}; }

    const Ui& ui_;
    Vector2 centre_;
    float unit_;
    Color colour_;
};

// A four-pointed star, clockwise from its top tip and back to it.
std::array<Vector2, 9> star(Vector2 centre, float tip, float inner) {
    const auto [x, y] = centre;
    // The inner corners lie on the diagonals, so dividing by the square root of two puts them at
    // distance `inner` from the centre: 2.9 gives an offset of about 2.05.
    const float q = inner / std::numbers::sqrt2_v<float>;
    return {{{x, y - tip},
             {x + q, y - q},
             {x + tip, y},
             {x + q, y + q},
             {x, y + tip},
             {x - q, y + q},
             {x - tip, y},
             {x - q, y - q},
             {x, y - tip}}};
}

void play(const Pen& pen) { pen.triangle({6, 4}, {6, 20}, {20, 12}); }

void monitor(const Pen& pen) {
    pen.outline({2, 4, 20, 13}, 2);
    pen.line({8, 21}, {16, 21});
    pen.line({12, 17}, {12, 21});
}

void gamepad(const Pen& pen) {
    pen.outline({1, 6, 22, 12}, 6);
    pen.line({5, 12}, {9, 12});
    pen.line({7, 10}, {7, 14});
    pen.circle({16, 13}, 1.3f);
    pen.circle({19, 10.5f}, 1.3f);
}

void steeringWheel(const Pen& pen) {
    pen.ring({12, 12}, 8, 10);
    pen.circle({12, 12}, 2.2f);
    // The spokes begin within the band of the ring and end at the hub, so no gap shows at either
    // end.
    pen.line({3.5f, 13}, {10, 13});
    pen.line({20.5f, 13}, {14, 13});
    pen.line({12, 15}, {12, 21});
}

void memoryCard(const Pen& pen) {
    pen.outline({5, 2, 14, 20}, 2);
    pen.fill({8, 15, 8, 4});
}

void info(const Pen& pen) {
    pen.ring({12, 12}, 8.5f, 10.3f);
    pen.fill({11, 10, 2, 7});
    pen.circle({12, 7}, 1.3f);
}

void folder(const Pen& pen) {
    pen.outline({2, 6, 20, 14}, 2);
    // Starts and ends on the top edge of the outline, y = 6, which closes the tab.
    pen.path({{2, 6}, {3, 3}, {9, 3}, {10, 6}});
}

void check(const Pen& pen) { pen.path({{5, 12}, {10, 18}, {20, 6}}, 2.6f); }

void cross(const Pen& pen) {
    pen.line({6, 6}, {18, 18}, 2.6f);
    pen.line({6, 18}, {18, 6}, 2.6f);
}

void warningSign(const Pen& pen) {
    pen.triangleOutline({12, 3}, {2, 20}, {22, 20});
    pen.line({12, 9}, {12, 15}, 2.2f);
    pen.circle({12, 17.5f}, 1.2f);
}

void usb(const Pen& pen) {
    pen.line({12, 3}, {12, 20});
    pen.line({12, 15}, {7, 11});
    pen.line({12, 12}, {17, 8});
    pen.circle({12, 20.5f}, 2);
    pen.fill({6, 10, 3, 3});
    pen.circle({17, 7.5f}, 1.6f);
}

void disc(const Pen& pen) {
    pen.ring({12, 12}, 8.5f, 10.3f);
    pen.ring({12, 12}, 2, 3.6f);
}

void stop(const Pen& pen) { pen.fill({6, 6, 12, 12}); }

void refresh(const Pen& pen) {
    // Leaves 70 degrees open on the right. The arrowhead covers the end at 320 degrees, which lies
    // near (17.7, 7.2).
    pen.arc({12, 12}, 6.5f, 8.3f, 30, 320);
    pen.triangle({21, 6}, {16, 6}, {20, 11});
}

void camera(const Pen& pen) {
    pen.outline({2, 5, 20, 13}, 4);
    pen.ring({12, 11.5f}, 3.2f, 5);
    pen.circle({18.5f, 8}, 1);
    pen.line({8, 21}, {16, 21});
    pen.line({12, 18}, {12, 21});
}

void sparkle(const Pen& pen) {
    constexpr Vector2 kSmallCentre{19.6f, 4.6f};
    const auto large = star({10.5f, 13.8f}, 10, 2.9f);
    const auto small = star(kSmallCentre, 4, 1.2f);
    // Both stars have nine points, the last repeating the first, so one loop from 1 covers all
    // eight edges of each. The large star is outlined, while the small one is filled as a fan of
    // triangles around its centre.
    for (std::size_t i = 1; i < large.size(); ++i) {
        pen.line(large[i - 1], large[i], 1.7f);
        pen.triangle(kSmallCentre, small[i - 1], small[i]);
    }
}

void eye(const Pen& pen) {
    pen.path({{2, 12}, {7, 7}, {17, 7}, {22, 12}, {17, 17}, {7, 17}, {2, 12}});
    pen.ring({12, 12}, 2.4f, 4.2f);
}

void download(const Pen& pen) {
    pen.line({12, 3}, {12, 16});
    // The tip lies half a unit below the end of the shaft, so the strokes overlap there.
    pen.path({{7, 11}, {12, 16.5f}, {17, 11}});
    pen.line({3, 21}, {21, 21});
}

void printer(const Pen& pen) {
    pen.outline({2, 9, 20, 9}, 2);
    pen.path({{7, 9}, {7, 3}, {17, 3}, {17, 9}});
    // Drawn across the lower edge of the body, y = 18, as a sheet coming out.
    pen.fill({7, 15, 10, 7});
}

void screens(const Pen& pen) {
    pen.outline({8, 5, 9, 9}, 1.2f, 1.6f);
    // The side screens have only three edges each and are open towards the middle one.
    pen.path({{5.5f, 5.5f}, {1, 7}, {1, 15}, {5.5f, 13.5f}}, 1.6f);
    pen.path({{18.5f, 5.5f}, {23, 7}, {23, 15}, {18.5f, 13.5f}}, 1.6f);
    pen.line({9, 19}, {15, 19});
    pen.line({12, 14}, {12, 19});
}

void car(const Pen& pen) {
    pen.path({{23, 15}, {1, 15}, {2, 11}, {8, 10}, {11, 6}, {17, 6}, {21, 11}, {23, 15}});
    // The wheels are centred one unit below the bottom line of the body, y = 15, and so overlap
    // it.
    pen.ring({6, 16}, 1.6f, 3.2f);
    pen.ring({18, 16}, 1.6f, 3.2f);
}

void network(const Pen& pen) {
    pen.outline({9, 2, 7, 6}, 1, 1.6f);
    pen.outline({1, 16, 7, 6}, 1, 1.6f);
    pen.outline({16, 16, 7, 6}, 1, 1.6f);
    pen.line({12, 8}, {12, 12}, 1.6f);
    // The ends meet the lower boxes at the middle of their tops: 1 + 7 / 2 = 4.5 and 16 + 7 / 2 =
    // 19.5. The bar at y = 12 meets the line from the upper box.
    pen.path({{4.5f, 16}, {4.5f, 12}, {19.5f, 12}, {19.5f, 16}}, 1.6f);
}

void trophy(const Pen& pen) {
    // Goes round the cup, back to its foot at (12, 14) and on down the stem in one path.
    pen.path({{12, 14}, {7, 10}, {6, 3}, {18, 3}, {17, 10}, {12, 14}, {12, 18}});
    pen.line({9, 18}, {15, 18});
    pen.line({7, 21}, {17, 21});
    pen.path({{6, 5}, {3, 6}, {5, 10}});
    pen.path({{18, 5}, {21, 6}, {19, 10}});
}

void speaker(const Pen& pen) {
    pen.fill({2, 9, 5, 7});
    // Two triangles sharing the diagonal from (6.5, 8.5) to (13, 21) make up the cone. They start
    // half a unit inside the box, which ends at x = 7, so no seam shows.
    pen.triangle({6.5f, 8.5f}, {6.5f, 15.5f}, {13, 21});
    pen.triangle({6.5f, 8.5f}, {13, 21}, {13, 3});
    pen.path({{16.5f, 8.5f}, {18, 12}, {16.5f, 15.5f}});
    pen.path({{19.5f, 4.5f}, {22.5f, 12}, {19.5f, 19.5f}});
}

// In the order of Icon.
constexpr std::array kDrawings{play,  monitor,     gamepad, steeringWheel, memoryCard, info,    folder, check,
                               cross, warningSign, usb,     disc,          stop,       refresh, camera, sparkle,
                               eye,   download,    printer, screens,       car,        network, trophy, speaker};
// Catches an icon added without a drawing as long as Speaker stays the last one. It cannot notice
// two drawings in the wrong order.
static_assert(kDrawings.size() == static_cast<std::size_t>(Icon::Speaker) + 1);

}  // namespace

void Ui::icon(Icon kind, Rectangle rect, Color colour) const {
    const auto index = static_cast<std::size_t>(kind);
    // A value outside the table draws nothing. A negative one turns into a huge index and fails
    // the same test.
    if (index < kDrawings.size()) kDrawings[index](Pen(*this, rect, colour));
}

}  // namespace zrvstock::ui
