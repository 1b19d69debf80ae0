// The settings as environment variables of the game program, where they win over whatever file it finds.
#pragma once

#include <string>

#include "settings/settings.h"

namespace zrvstock {

// The live lines of the settings file without the launcher's own; keys it does not know only with `passUnknown`.
KeyValues buildGameEnvironment(const Settings& settings, bool passUnknown);

// The HVR_RENDERER that the launcher itself adds to a start; empty, since it leaves the choice to the settings.
std::string rendererForGame();

}  // namespace zrvstock
