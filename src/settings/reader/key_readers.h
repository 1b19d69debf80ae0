// The readers of the file's keys, by topic. Each returns whether the key is its own, whatever became of the value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/reader/setting_value.h"
#include "settings/settings.h"

namespace zrvstock {

// The base keys, some of which take effect only after the last line.
class BaseKeyReader {
public:
    struct State {
        Settings& settings;
        std::optional<std::vector<std::string>> cardList{};
        bool tickedRead = false;
        bool wheelRead = false;
        std::optional<bool> steerInvert{};
        bool webcamByName = false;
    };

    explicit BaseKeyReader(Settings& settings) : state_{settings} {}

    bool read(std::string_view key, const SettingValue& value);
    void finish();

private:
    State state_;
};

// parseSettingsText, which also tells the number of each line that gave a warning.
void parseSettingsText(std::string_view text, Settings& settings, std::vector<std::string>& warnings,
                       std::vector<std::size_t>& warnedLines);

// Every extended key: the four readers below.
bool parseExtendedSetting(std::string_view key, const SettingValue& value, Settings& settings);

bool readDisplayKey(std::string_view key, const SettingValue& value, Settings& settings);
bool readFeatureKey(std::string_view key, const SettingValue& value, Settings& settings);
bool readHudKey(std::string_view key, const SettingValue& value, Settings& settings);
bool readStoredChoiceKey(std::string_view key, const SettingValue& value, Settings& settings);

}  // namespace zrvstock
