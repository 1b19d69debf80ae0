// One frame of the arrow keys, as the layout editors take it.
#pragma once

namespace zrvstock {

struct ArrowNudge {
    int dx = 0;  // -1 left, +1 right
    int dy = 0;  // -1 up, +1 down
    bool shift = false;
};

}  // namespace zrvstock
