// Playing one sound file in the background.
#pragma once

#include "util/types.h"

namespace zrvstock {

// Returns at once, true when playback started. The sound replaces the one that was playing.
bool playSoundFile(const Path& path);
void stopSound();

}  // namespace zrvstock
