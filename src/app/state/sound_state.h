// What the Sound page keeps between frames.
#pragma once

namespace zrvstock {

struct SoundState {};

}  // namespace zrvstock
