// The convex outlines that the HUD samples are made of, in window pixels. Nothing here allocates.
#pragma once

#include <raylib.h>

#include <array>
#include <cstddef>
#include <initializer_list>

namespace zrvstock {

struct SamplePolygon {
    static constexpr std::size_t kMaxPoints = 160;
    using Points = std::array<Vector2, kMaxPoints>;

    SamplePolygon(std::initializer_list<Vector2> corners = {}) {
        for (const Vector2 corner : corners) add(corner);
    }

    // A point beyond the last place is dropped.
    void add(Vector2 point) {
        if (count < kMaxPoints) points[count++] = point;
    }

    std::size_t after(std::size_t index) const { return (index + 1) % count; }

    Points points;
    std::size_t count = 0;
};

// Larger curves get more points. Both run clockwise on the screen.
SamplePolygon roundedRectPolygon(Rectangle rect, float radius);
SamplePolygon circlePolygon(Vector2 centre, float radius);

// For each corner, the step that moves both of its edges outwards by one pixel, whichever way the outline runs.
SamplePolygon::Points polygonMiters(const SamplePolygon& polygon);

}  // namespace zrvstock
