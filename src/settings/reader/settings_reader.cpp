/*
 * Turns the text of a settings file into a Settings object, one line at a time. Each line is
 * offered to the extended readers and then to the base reader; a key that none takes is kept in
 * otherSettings, unless it is a test switch. Readers of related keys leave notes for each other in
 * settings.markers, which start afresh with each text. What depends on several lines is settled
 * after the last one.
 */
#include <algorithm>

#include "settings/key_catalogue.h"
#include "settings/reader/key_readers.h"
#include "settings/setting_lines.h"
#include "settings/settings_file.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// Before the radar had a background setting of its own, its box's see-through decided it.
void deriveRadarBackground(Settings& settings) {
    if (!settings.markers.radarBoxRead || settings.markers.radarBackgroundRead) return;
    // See-through and background run in opposite directions: a see-through of 30 gives a
    // background of 70.
    settings.radarBackground = 100 - std::clamp(settings.hudBoxes[HudBox::Radar].seeThrough, 0, kMaxHudSeeThrough);
}

}  // namespace

bool parseExtendedSetting(std::string_view key, const SettingValue& value, Settings& settings) {
    return readDisplayKey(key, value, settings) || readFeatureKey(key, value, settings) ||
           readHudKey(key, value, settings) || readStoredChoiceKey(key, value, settings);
}

void parseSettingsText(std::string_view text, Settings& settings, std::vector<std::string>& warnings) {
    std::vector<std::size_t> warnedLines;
    parseSettingsText(text, settings, warnings, warnedLines);
}

void parseSettingsText(std::string_view text, Settings& settings, std::vector<std::string>& warnings,
                       std::vector<std::size_t>& warnedLines) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    settings.markers = {};
    BaseKeyReader baseKeys(settings);
    for (const SettingLine& line : settingLines(text)) {
        // The warnings are shown and reported as UTF-8, whatever bytes the file holds.
        const WarningCallback warn = [&](std::string_view message) {
            warnings.push_back(validUtf8(format("line %u: %s=%s: %s", line.number, line.key, line.value, message)));
            // Looking at the last entry is enough to list a line once, since all its warnings come
            // before the next line is read.
            if (warnedLines.empty() || warnedLines.back() != line.number) warnedLines.push_back(line.number);
        };
        const SettingValue value(line.value, warn);
        if (parseExtendedSetting(line.key, value, settings) || baseKeys.read(line.key, value)) continue;
        if (isTestSwitchKey(line.key))
            warn("a test switch of ZRV.exe: not kept, and never passed on by the launcher");
        else
            settings.otherSettings.emplace_back(line.key, line.value);
    }
    baseKeys.finish();
    deriveRadarBackground(settings);
    // This concerns the final settings and not one line, so it adds nothing to warnedLines.
    if (!settings.wheel.ffbAboveCap && settings.wheel.ffbGain > kFfbGainCap)
        warnings.emplace_back(
            "KIRX_WHEEL_FFB_GAIN above 25% without ZRVL_FFB_ABOVE_CAP=1: shown as set, the slider stops at 25%");
}

}  // namespace zrvstock
