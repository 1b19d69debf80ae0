/*
 * Makes rounded rectangles and circles as lists of points, and works out for each corner of an
 * outline the step that widens it. The shapes take their points from onCircle at growing angles,
 * which runs clockwise because y grows downwards. polygonMiters asks orientation which side is the
 * outer one, then joins the normals of each corner's two edges in miterOf.
 */
#include "hud/polygon.h"

#include <algorithm>
#include <cmath>

#include "util/numbers.h"

namespace zrvstock {
namespace {

constexpr float kNoLength = 1e-6F;
constexpr float kSharpestCorner = 0.35F;  // limits a miter's spike

Vector2 onCircle(Vector2 centre, float radius, float turns) {
    return {centre.x + radius * std::cos(2 * PI * turns), centre.y + radius * std::sin(2 * PI * turns)};
}

bool isZero(Vector2 vector) { return std::hypot(vector.x, vector.y) < kNoLength; }

// +1 for an outline that runs clockwise on the screen, else -1.
float orientation(const SamplePolygon& polygon) {
    double area = 0;  // floats would lose a small shape far from the origin
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector2 from = polygon.points[i];
        const Vector2 to = polygon.points[polygon.after(i)];
        area += double{from.x} * to.y - double{to.x} * from.y;
    }
    return area >= 0 ? 1.0F : -1.0F;
}

// With sign +1, a top edge that runs to the right, (1, 0), gets the normal (0, -1), which points
// up and so outwards. Two points in one place give a zero vector, which miterOf replaces.
Vector2 edgeNormal(Vector2 from, Vector2 to, float sign) {
    const Vector2 edge{to.x - from.x, to.y - from.y};
    const float length = std::hypot(edge.x, edge.y);
    return length < kNoLength ? Vector2{} : Vector2{sign * edge.y / length, -sign * edge.x / length};
}

// At a right angle with normals (0, -1) and (1, 0) the sum is (1, -1) and the reach 1, so the step
// is (1, -1): one pixel out from both edges. A zero normal borrows its neighbour's, and opposite
// normals, whose sum has no direction, give `in`.
Vector2 miterOf(Vector2 in, Vector2 out) {
    if (isZero(in)) in = out;
    if (isZero(out)) out = in;
    const Vector2 sum{in.x + out.x, in.y + out.y};
    if (isZero(sum)) return in;
    const float reach = std::max(in.x * sum.x + in.y * sum.y, kSharpestCorner);
    return {sum.x / reach, sum.y / reach};
}

}  // namespace

SamplePolygon roundedRectPolygon(Rectangle rect, float radius) {
    radius = std::max(std::min({radius, rect.width / 2, rect.height / 2}), 0.0F);
    const float left = rect.x + radius;
    const float top = rect.y + radius;
    const float right = rect.x + rect.width - radius;
    const float bottom = rect.y + rect.height - radius;
    const std::initializer_list<Vector2> centres{{right, top}, {right, bottom}, {left, bottom}, {left, top}};
    if (radius < 0.5F) return centres;

    // At most 24 segments, thus 25 points a corner and 100 in all, which fits in kMaxPoints.
    const int segments = clampToInt(0.6F * radius, 1, 22) + 2;
    SamplePolygon polygon;
    // The first arc, at the top right, runs from a quarter turn before zero (straight up) to zero
    // (right). Each centre goes on a quarter later, so the order of `centres` must stay clockwise
    // from there.
    float quarters = -1;
    for (const Vector2 centre : centres) {
        for (int step = 0; step <= segments; ++step)
            polygon.add(
                onCircle(centre, radius, (quarters + static_cast<float>(step) / static_cast<float>(segments)) / 4));
        ++quarters;
    }
    return polygon;
}

SamplePolygon circlePolygon(Vector2 centre, float radius) {
    // The upper bound, 148 + 12, is exactly kMaxPoints; a greater one would lose the last points
    // and leave a gap in the circle.
    const int segments = clampToInt(0.9F * radius, 4, 148) + 12;
    SamplePolygon polygon;
    for (int step = 0; step < segments; ++step)
        polygon.add(onCircle(centre, radius, static_cast<float>(step) / static_cast<float>(segments)));
    return polygon;
}

SamplePolygon::Points polygonMiters(const SamplePolygon& polygon) {
    SamplePolygon::Points miters{};
    // Without a point, `count - 1` below would wrap round.
    if (polygon.count == 0) return miters;
    const float sign = orientation(polygon);
    Vector2 in = edgeNormal(polygon.points[polygon.count - 1], polygon.points[0], sign);
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vector2 out = edgeNormal(polygon.points[i], polygon.points[polygon.after(i)], sign);
        miters[i] = miterOf(in, out);
        in = out;
    }
    return miters;
}

}  // namespace zrvstock
