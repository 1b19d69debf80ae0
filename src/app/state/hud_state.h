// What the Race HUD page keeps between frames.
#pragma once

namespace zrvstock {

struct HudState {};

}  // namespace zrvstock
