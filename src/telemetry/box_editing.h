// Picking, moving and resizing the boxes of a view with the pointer and the arrow keys.
#pragma once

#include <raylib.h>

#include <span>

#include "util/arrow_nudge.h"

namespace zrvstock {

inline constexpr float kTeleGridStep = 2.5f;  // percent
inline constexpr float kTeleHandleSide = 14;  // design units

struct TelePointer {
    Vector2 position{};
    bool pressed = false;  // the button went down in this frame
    bool down = false;
    bool allowed = false;
};

struct TeleEditOptions {
    float snap = kTeleGridStep;  // 0: no grid
    float minW = 3;
    float minH = 3;
    float handle = kTeleHandleSide;
};

struct TeleEditState {
    int picked = -1;
    int dragging = -1;
    bool resizing = false;
    Vector2 pressPoint{};
    Rectangle pressRect{0, 0, 10, 10};

    // One frame of editing `rects`, which are in percent of `canvas`. True when one of them was written.
    bool edit(std::span<Rectangle> rects, Rectangle canvas, const TelePointer& pointer, const ArrowNudge& nudge,
              const TeleEditOptions& options);
};

// Where a rectangle in percent lies on the canvas.
Rectangle onCanvas(Rectangle percent, Rectangle canvas);

// The square in a drawn box's lower right corner by which it is resized.
Rectangle cornerHandle(Rectangle drawn, float side = kTeleHandleSide);

}  // namespace zrvstock
