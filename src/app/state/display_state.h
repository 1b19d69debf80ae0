// What the Display, Multi-screen and Network pages keep between frames.
#pragma once

namespace zrvstock {

struct DisplayState {
    bool previewOpen = false;  // the full-screen preview lies over everything
};

}  // namespace zrvstock
