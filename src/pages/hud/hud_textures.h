// The pictures of the Race HUD page. Each is decoded when the choice changes, or when a file that failed changes.
#pragma once

#include <string>

#include "app/state/hud_state.h"

namespace zrvstock {

// For the user's own picture, if one is set, and the selected race picture, if any: the files are read and decoded
// beside the frames, and the textures made of them once they are in; until then the ones of the last choice stay.
// True when there is a background. A file that could not be read whole is read again once it has changed. A mode
// without a window waits for them.
bool loadHudPictureTextures(HudPictureTextures& textures, const std::string& ownPicture, const HudPicture* selected,
                            bool testMode);

// True when the course has a map.
bool loadCourseMap(CourseMap& map, const Path& programFolder, int course);

}  // namespace zrvstock
