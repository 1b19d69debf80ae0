// Clicks that begin and end between two frames, such as a tap on a touchpad. raylib only compares the buttons from
// one frame to the next, so it never reports them.
#pragma once

#include "ui/frame_input.h"

namespace zrvstock {

// Call it once, with the window open.
void watchForShortClicks();

// Makes such a click this frame's press. Call it once a frame.
void addShortClick(ui::FrameInput& input);

}  // namespace zrvstock
