/*
 * Passes sound requests to the machine, turning away an empty path first.
 */
#include "platform/sound.h"

#include "platform/machine.h"

namespace zrvstock {

bool playSoundFile(const Path& path) { return !path.empty() && machine().playSound(path); }

void stopSound() { machine().stopSound(); }

}  // namespace zrvstock
