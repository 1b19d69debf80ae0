// How pages change the settings: every edit through this handle is saved shortly afterwards.
#pragma once

#include "settings/settings.h"
#include "ui/editor.h"

namespace zrvstock {

using SettingsEditor = ui::Editor<Settings>;

}  // namespace zrvstock
