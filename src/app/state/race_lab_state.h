// What the Race Lab page keeps between frames.
#pragma once

namespace zrvstock {

struct RaceLabState {};

}  // namespace zrvstock
