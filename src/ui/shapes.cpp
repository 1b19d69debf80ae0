// Shapes and pictures, scaled from logical units to window pixels.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/ui.h"

namespace zrvstock::ui {
namespace {

// Callers pass logical units, and each call multiplies them by `scale` only as it hands them to
// raylib. Rectangles go through `pixelRect`, which rounds their edges to whole pixels, while
// lines, circles, rings and triangles keep fractional positions. The methods are const: they read
// `scale` and `clip` and change no state. Compound shapes such as `panel` and `arrowLine` are
// built from the simpler calls in logical units, so nothing is scaled twice.
constexpr int kCornerSegments = 10;
constexpr int kRingSegments = 48;

// raylib gives a corner's radius as a share of half the shorter side.
float roundness(Rectangle pixels, float radiusInPixels) {
    // A radius of 8 pixels on a 200 x 32 box gives 16 / 32 = 0.5. The clamp turns a larger radius
    // than half the shorter side into fully round ends. Callers must rule out empty rectangles
    // first, because a zero side would divide by zero.
    return std::clamp(2 * radiusInPixels / std::min(pixels.width, pixels.height), 0.0f, 1.0f);
}

bool isEmpty(Rectangle pixels) { return pixels.width <= 0 || pixels.height <= 0; }

// The tip is at `tip`; `direction` is the unit vector along which the arrow points.
void drawArrowHead(const Ui& ui, Vector2 tip, Vector2 direction, float length, Color colour) {
    const Vector2 base{tip.x - direction.x * length, tip.y - direction.y * length};
    // `direction` turned by a quarter, so the base is 0.84 of the length wide, half on each side.
    const Vector2 side{-direction.y * 0.42f * length, direction.x * 0.42f * length};
    ui.triangle(tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}, colour);
}

}  // namespace

// Rounds the edges rather than the size, so rectangles that meet in logical units also meet in
// pixels, without a gap or an overlap. At scale 1.25, x = 1 and width = 1 put the edges at 1 and
// 3, a width of 2, where rounding the width alone would give 1.
Rectangle Ui::pixelRect(Rectangle rect) const {
    const float left = std::round(rect.x * scale);
    const float top = std::round(rect.y * scale);
    return {left, top, std::max(std::round(rightOf(rect) * scale) - left, 0.0f),
            std::max(std::round(bottomOf(rect) * scale) - top, 0.0f)};
}

bool Ui::inView(Rectangle rect) const { return clip.width <= 0 || overlap(rect, clip); }

float Ui::strokeWidth(float thickness) const { return std::max(thickness * scale, 1.0f); }

void Ui::fillRect(Rectangle rect, Color colour) const { DrawRectangleRec(pixelRect(rect), colour); }

void Ui::fillRounded(Rectangle rect, float radius, Color colour) const {
    const Rectangle pixels = pixelRect(rect);
    if (isEmpty(pixels) || !inView(rect)) return;
    DrawRectangleRounded(pixels, roundness(pixels, radius * scale), kCornerSegments, colour);
}

void Ui::strokeRounded(Rectangle rect, float radius, float thickness, Color colour) const {
    const Rectangle pixels = pixelRect(rect);
    // The tested rectangle is grown by the stroke, so a box just outside the clip still shows an
    // outline that reaches into it.
    if (isEmpty(pixels) || !inView(inset(rect, -thickness))) return;
    DrawRectangleRoundedLinesEx(pixels, roundness(pixels, radius * scale), kCornerSegments, strokeWidth(thickness),
                                colour);
}

void Ui::panel(Rectangle rect, float radius, Color fill, Color outline) const {
    fillRounded(rect, radius, fill);
    strokeRounded(rect, radius, 1, outline);
}

void Ui::gradientH(Rectangle rect, Color left, Color right) const {
    // These values are already whole numbers, so the casts to int below lose nothing.
    const auto [x, y, width, height] = pixelRect(rect);
    DrawRectangleGradientH(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height),
                           left, right);
}

void Ui::gradientV(Rectangle rect, Color top, Color bottom) const {
    const auto [x, y, width, height] = pixelRect(rect);
    DrawRectangleGradientV(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height),
                           top, bottom);
}

void Ui::line(float x1, float y1, float x2, float y2, float thickness, Color colour) const {
    DrawLineEx({x1 * scale, y1 * scale}, {x2 * scale, y2 * scale}, strokeWidth(thickness), colour);
}

void Ui::arrowLine(float x1, float y1, float x2, float y2, float thickness, Color colour, ArrowHeads heads,
                   float dash) const {
    const float length = std::hypot(x2 - x1, y2 - y1);
    // Also keeps the division by `length` below away from zero.
    if (length < 0.5f) return;
    const Vector2 along{(x2 - x1) / length, (y2 - y1) / length};
    const float head = std::max(4 * thickness, 7.0f);
    // The shaft stops inside the head, short of the tip, so that a thick line does not stick out
    // beside the point. With thickness 2, length 100 and two heads, `head` is 8 and the shaft runs
    // from 6.4 to 93.6.
    const float start = heads == ArrowHeads::Both ? 0.8f * head : 0;
    const float end = heads == ArrowHeads::None ? length : length - 0.8f * head;

    // Without a dash one piece covers the whole length and the loop runs once. A dash of 4 draws 0
    // to 4, 8 to 12 and so on, with the last piece cut at `end`. When the heads leave no room for
    // a shaft, `start` is not below `end` and only the heads are drawn.
    const float piece = dash > 0 ? dash : length;
    for (float from = start; from < end; from += 2 * piece) {
        const float to = std::min(from + piece, end);
        line(x1 + along.x * from, y1 + along.y * from, x1 + along.x * to, y1 + along.y * to, thickness, colour);
    }
    if (heads != ArrowHeads::None) drawArrowHead(*this, {x2, y2}, along, head, colour);
    if (heads == ArrowHeads::Both) drawArrowHead(*this, {x1, y1}, {-along.x, -along.y}, head, colour);
}

void Ui::circle(float x, float y, float radius, Color colour) const {
    DrawCircleV({x * scale, y * scale}, radius * scale, colour);
}

void Ui::ring(float x, float y, float innerRadius, float outerRadius, Color colour) const {
    DrawRing({x * scale, y * scale}, innerRadius * scale, outerRadius * scale, 0, 360, kRingSegments, colour);
}

// The sign of the cross product tells the order, with y pointing down: (0, 0), (1, 0), (0, 1)
// gives 1, which is clockwise on screen, so `b` and `c` trade places.
void Ui::triangle(Vector2 a, Vector2 b, Vector2 c, Color colour) const {
    // raylib culls a triangle whose corners run clockwise.
    if ((c.y - a.y) * (b.x - a.x) - (c.x - a.x) * (b.y - a.y) > 0) std::swap(b, c);
    DrawTriangle({a.x * scale, a.y * scale}, {b.x * scale, b.y * scale}, {c.x * scale, c.y * scale}, colour);
}

void Ui::picture(const Texture2D& texture, Rectangle rect, Color tint) const {
    picture(texture, {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)}, rect, tint);
}

// `source` is in the texture's own pixels and is not scaled; only the target rectangle is.
void Ui::picture(const Texture2D& texture, Rectangle source, Rectangle rect, Color tint) const {
    DrawTexturePro(texture, source, pixelRect(rect), {0, 0}, 0, tint);
}

}  // namespace zrvstock::ui
