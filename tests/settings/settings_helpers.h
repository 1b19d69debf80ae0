// Short ways to read and write settings in the tests.
#pragma once

#include <gmock/gmock.h>

#include "settings/settings_file.h"
#include "support/random_settings.h"
#include "util/text.h"

namespace zrvtest {

using Lines = std::vector<std::string>;

struct Loaded {
    Settings settings;
    Lines warnings;
};

inline Loaded load(std::string_view text) {
    Loaded loaded;
    parseSettingsText(text, loaded.settings, loaded.warnings);
    return loaded;
}

inline Lines writtenLines(const Settings& settings) {
    return split(replaceAll(timelessSettingsText(settings), "\r\n", "\n"), '\n');
}

}  // namespace zrvtest
