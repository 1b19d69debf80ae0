// The larger runs of sections of the settings file. Its keys, their order, their words and its comments are a contract
// with the game program.
#pragma once

#include "settings/setting_lines.h"
#include "settings/settings.h"

namespace zrvstock {

// The beginning of the header's line that tells which launcher wrote the file, and when.
inline constexpr std::string_view kWrittenByLead = "# Written by the ZRV Vedezorivavar launcher ";

void writePictureSettings(SettingsText& out, const Settings& settings);
void writeDeviceSettings(SettingsText& out, const Settings& settings);
void writeExtendedSettings(SettingsText& out, const Settings& settings);  // the next four, in this order

void writeGraphicsSettings(SettingsText& out, const Settings& settings);
void writeFeatureSettings(SettingsText& out, const Settings& settings);
void writeHudSettings(SettingsText& out, const Settings& settings);
void writeStoredChoices(SettingsText& out, const Settings& settings);

void writeLauncherSettings(SettingsText& out, const Settings& settings);

}  // namespace zrvstock
