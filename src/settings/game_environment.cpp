#include "settings/game_environment.h"

#include <algorithm>
#include <functional>
#include <set>

#include "settings/key_catalogue.h"
#include "settings/setting_lines.h"
#include "settings/settings_file.h"

namespace zrvstock {
namespace {

bool isManagedKey(std::string_view key) {
    static const std::set<std::string, std::less<>> keys(managedSettingKeys().begin(), managedSettingKeys().end());
    return keys.contains(key);
}

}  // namespace

KeyValues buildGameEnvironment(const Settings& settings, bool passUnknown) {
    const std::string text = writeSettingsText(settings, "env");
    KeyValues variables;
    for (const SettingLine& line : settingLines(text))
        if (!line.key.starts_with("ZRVL_") && (passUnknown || isManagedKey(line.key)))
            variables.emplace_back(line.key, line.value);

    // The file leaves these out when they are off; saying so keeps another file from switching them on.
    for (const char* key : {"ZRV_CHEATS", "ZRV_CHEAT_CARD"})
        if (std::ranges::find(variables, key, &KeyValues::value_type::first) == variables.end())
            variables.emplace_back(key, "off");
    return variables;
}

std::string rendererForGame() { return ""; }

}  // namespace zrvstock
