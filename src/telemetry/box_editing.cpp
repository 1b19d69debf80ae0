/*
 * Turns one frame of pointer and arrow-key input into a new rectangle for one box. A press stores
 * the point and the box as it was, and the drag is worked out from those two in each later frame,
 * so snapping errors do not add up. Boxes are in percent while the pointer is in the canvas's
 * units, and results pass through keptInView before they are stored. The state remembers boxes by
 * index, so their order has to stay the same between frames.
 */
#include "telemetry/box_editing.h"

#include <algorithm>
#include <cmath>

namespace zrvstock {
namespace {

constexpr float kStepWithoutGrid = 0.5f;

// The right and bottom edges are outside, so that boxes which touch never share a point.
bool holds(Rectangle rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

bool nearlyEqual(Rectangle a, Rectangle b) {
    // Differences up to a thousandth of a percent are rounding noise, which edit does not report
    // as a change.
    return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.width - b.width),
                     std::abs(a.height - b.height)}) <= 0.001f;
}

// To the grid, or to a tenth of a percent without one.
float snapped(float value, float snap) {
    // With a grid of 2.5, 11.3 becomes 12.5; without one, 11.34 becomes 11.3.
    return snap > 0 ? std::round(value / snap) * snap : std::round(value * 10) / 10;
}

Rectangle keptInView(Rectangle rect, const TeleEditOptions& options) {
    // The size comes first because the position's limit depends on it: a width of 30 lets x reach
    // 70. Capping the size at 100 keeps that limit from falling below 0, as std::clamp requires.
    const float width = std::clamp(rect.width, options.minW, 100.0f);
    const float height = std::clamp(rect.height, options.minH, 100.0f);
    return {std::clamp(rect.x, 0.0f, 100 - width), std::clamp(rect.y, 0.0f, 100 - height), width, height};
}

Rectangle movedBy(Rectangle rect, Vector2 by, float snap) {
    return {snapped(rect.x + by.x, snap), snapped(rect.y + by.y, snap), rect.width, rect.height};
}

Rectangle resizedTo(Rectangle rect, float width, float height) {
    // Cuts the size at the view's edge: at x 80, a width of 30 becomes 20. Otherwise keptInView
    // would keep the 30 and push the box left to 70.
    return {rect.x, rect.y, std::min(width, 100 - rect.x), std::min(height, 100 - rect.y)};
}

// A drag snaps the far corner, where the keys snap the size.
Rectangle cornerDraggedBy(Rectangle rect, Vector2 by, float snap) {
    // For x 11, width 20, a drag of 3 and a grid of 2.5, the right edge goes from 34 to 35, so the
    // width becomes 24.
    return resizedTo(rect, snapped(rect.x + rect.width + by.x, snap) - rect.x,
                     snapped(rect.y + rect.height + by.y, snap) - rect.y);
}

Rectangle nudged(Rectangle rect, const ArrowNudge& nudge, float snap) {
    const float step = snap > 0 ? snap : kStepWithoutGrid;
    const Vector2 by{static_cast<float>(nudge.dx) * step, static_cast<float>(nudge.dy) * step};
    if (!nudge.shift) return movedBy(rect, by, snap);
    return resizedTo(rect, snapped(rect.width + by.x, snap), snapped(rect.height + by.y, snap));
}

// Takes hold of the topmost box under the point, or lets go of all.
void press(TeleEditState& state, std::span<const Rectangle> rects, Rectangle canvas, Vector2 point, float handle) {
    state.picked = state.dragging = -1;
    // Later boxes count as lying on top, hence the walk from the end. The test comes before the
    // decrement, so the unsigned index stops at 0 without wrapping into the loop.
    for (std::size_t i = rects.size(); i-- > 0;) {
        const Rectangle drawn = onCanvas(rects[i], canvas);
        const bool onCorner = holds(cornerHandle(drawn, handle), point);
        // The handle is tested apart from the box because it sticks out of a box smaller than
        // itself.
        if (!onCorner && !holds(drawn, point)) continue;
        state.picked = state.dragging = static_cast<int>(i);
        state.resizing = onCorner;
        state.pressPoint = point;
        state.pressRect = rects[i];
        return;
    }
}

// A move of 40 on a canvas 800 wide is 5 percent. The caller has to rule out a canvas without
// width or height, by which this divides.
Rectangle dragged(const TeleEditState& state, Rectangle canvas, Vector2 point, float snap) {
    const Vector2 by{(point.x - state.pressPoint.x) * 100 / canvas.width,
                     (point.y - state.pressPoint.y) * 100 / canvas.height};
    return state.resizing ? cornerDraggedBy(state.pressRect, by, snap) : movedBy(state.pressRect, by, snap);
}

}  // namespace

Rectangle onCanvas(Rectangle percent, Rectangle canvas) {
    return {canvas.x + percent.x * canvas.width / 100, canvas.y + percent.y * canvas.height / 100,
            percent.width * canvas.width / 100, percent.height * canvas.height / 100};
}

Rectangle cornerHandle(Rectangle drawn, float side) {
    return {drawn.x + drawn.width - side, drawn.y + drawn.height - side, side, side};
}

bool TeleEditState::edit(std::span<Rectangle> rects, Rectangle canvas, const TelePointer& pointer,
                         const ArrowNudge& nudge, const TeleEditOptions& options) {
    // The list may have shrunk since the last frame. std::ssize is signed, so -1 compares as less
    // than an empty list's size.
    if (picked >= std::ssize(rects)) picked = -1;
    if (dragging >= std::ssize(rects)) dragging = -1;
    // A press beside the canvas keeps the picked box; one on the canvas that hits no box lets go
    // of it.
    if (pointer.allowed && pointer.pressed && holds(canvas, pointer.position)) {
        press(*this, rects, canvas, pointer.position, options.handle);
    }
    // Comes after the press, so a click that is already over within its frame picks a box without
    // dragging it.
    if (!pointer.down) dragging = -1;

    if (dragging >= 0) {
        // The drag is only paused here: it goes on from the same press point if the button is
        // still down once the pointer is allowed again. Arrow keys do nothing meanwhile.
        if (!pointer.allowed || canvas.width <= 0 || canvas.height <= 0) return false;
        Rectangle& rect = rects[static_cast<std::size_t>(dragging)];
        const Rectangle wanted = keptInView(dragged(*this, canvas, pointer.position, options.snap), options);
        if (nearlyEqual(wanted, rect)) return false;
        rect = wanted;
        return true;
    }

    if (picked < 0 || (nudge.dx == 0 && nudge.dy == 0)) return false;
    Rectangle& rect = rects[static_cast<std::size_t>(picked)];
    rect = keptInView(nudged(rect, nudge, options.snap), options);
    return true;
}

}  // namespace zrvstock
