// Small rectangle arithmetic for laying out pages.
#pragma once

#include <raylib.h>

#include <algorithm>
#include <utility>

namespace zrvstock::ui {

constexpr float rightOf(Rectangle r) { return r.x + r.width; }
constexpr float bottomOf(Rectangle r) { return r.y + r.height; }
constexpr Vector2 centreOf(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Edges count as inside.
constexpr bool contains(Rectangle r, Vector2 point) {
    return point.x >= r.x && point.x <= rightOf(r) && point.y >= r.y && point.y <= bottomOf(r);
}

constexpr bool overlap(Rectangle a, Rectangle b) {
    return a.x < rightOf(b) && b.x < rightOf(a) && a.y < bottomOf(b) && b.y < bottomOf(a);
}

// Smaller by a margin on every side; a negative margin grows it.
constexpr Rectangle inset(Rectangle r, float dx, float dy) {
    return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}
constexpr Rectangle inset(Rectangle r, float margin) { return inset(r, margin, margin); }

constexpr Rectangle moved(Rectangle r, float dx, float dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

// A rectangle given relative to the top-left corner of `outer`.
constexpr Rectangle within(Rectangle outer, Rectangle relative) { return moved(relative, outer.x, outer.y); }

constexpr Rectangle centredIn(Rectangle outer, float width, float height) {
    return {outer.x + (outer.width - width) / 2, outer.y + (outer.height - height) / 2, width, height};
}

// The largest rectangle of that shape (width over height) in the middle of `outer`.
constexpr Rectangle fittedIn(Rectangle outer, float aspect) {
    const float width = std::min(outer.width, outer.height * aspect);
    return centredIn(outer, width, width / aspect);
}

// A left column of that width and, after the gap, the rest.
constexpr std::pair<Rectangle, Rectangle> splitColumns(Rectangle r, float leftWidth, float gap = 16) {
    return {{r.x, r.y, leftWidth, r.height}, {r.x + leftWidth + gap, r.y, r.width - leftWidth - gap, r.height}};
}

// A top row of that height and, after the gap, the rest.
constexpr std::pair<Rectangle, Rectangle> splitRows(Rectangle r, float topHeight, float gap = 16) {
    return {{r.x, r.y, r.width, topHeight}, {r.x, r.y + topHeight + gap, r.width, r.height - topHeight - gap}};
}

// One of `count` equal columns.
constexpr Rectangle columnOf(Rectangle r, int index, int count, float gap = 16) {
    const float width = (r.width - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    return {r.x + static_cast<float>(index) * (width + gap), r.y, width, r.height};
}

// The height that a line of text is taken to have, and the top that centres such a line in a rectangle.
constexpr float lineHeight(float textSize) { return 1.33f * textSize; }
constexpr float centredTextTop(Rectangle r, float textSize) { return r.y + (r.height - lineHeight(textSize)) / 2; }

}  // namespace zrvstock::ui
