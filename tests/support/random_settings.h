// Settings drawn at random from all that the settings file can carry.
#pragma once

#include "settings/settings.h"
#include "support/test_paths.h"

namespace zrvtest {

// The same seed gives the same record on every system. Written and read back, it gives an equal record and no warning:
// fields that the file does not carry in the drawn mode keep their defaults.
Settings randomSettings(unsigned seed);

// The file's text without the header's version and time, for comparing.
std::string timelessSettingsText(const Settings& settings);

}  // namespace zrvtest
