/*
 * Writes no file: clears settingsDirty and returns that same false.
 */
#include "app/app.h"

namespace zrvstock {

bool App::saveSettings() { return settingsDirty = false; }

}  // namespace zrvstock
