/*
 * Loads arbitrary text as settings and follows them two ways: into the game's environment, whose
 * variables must each be one line, and through repeated saves, which must settle on one text.
 */
#include "fuzz_target.h"
#include "settings/game_environment.h"
#include "settings/setting_lines.h"
#include "settings/settings_file.h"
#include "support/random_settings.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

// Starts from default settings each time, so nothing carries over between readings; the warnings
// are dropped.
Settings read(std::string_view text) {
    Settings settings;
    std::vector<std::string> warnings;
    parseSettingsText(text, settings, warnings);
    return settings;
}

// Without the comments, nearly every mutation meets a key or a value.
Bytes liveLines(const Settings& settings) {
    const std::string text = timelessSettingsText(settings);
    std::string live;
    for (const SettingLine& line : settingLines(text))
        live.append(line.key).append("=").append(line.value).append("\n");
    return toBytes(live);
}

}  // namespace

std::vector<Bytes> fuzzSeeds() {
    // Two generated files, and a handwritten one with a byte order mark, mixed line ends and a
    // last line without one.
    return {
        liveLines(randomSettings(1)), liveLines(randomSettings(2)),
        toBytes(
            "\xEF\xBB\xBFZRV_HUD_RADAR=on,4,100,20\r\nZRVL_HUD_DEFAULTS=4b\nKIRX_WHEEL=xinput\nZRV_RADAR_ZOOM=20,25\n"
            "ZRV_EYETOY=webcam:Desk\nZRV_CHEATS=noday;x\nZRV_HUD_ZOOM_KEY=q\nZRVL_NB_DRAWING=fast\nZRV_AI_PILOT=1")};
}

void fuzzOne(ByteSpan input) {
    const Settings loaded = read(asText(input));
    for (const auto& [name, value] : buildGameEnvironment(loaded, true)) {
        demand(!name.starts_with("ZRVL_"), "the launcher's own keys stay out of the environment");
        // The length 3 keeps the zero byte in the set; without it the literal would end after the
        // line feed.
        demand((name + value).find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
               "a variable is one line");
    }

    // The first save may still round a number across a limit; what it wrote must then last.
    const Settings saved = read(timelessSettingsText(loaded));
    const std::string text = timelessSettingsText(saved);
    demand(timelessSettingsText(read(text)) == text, "a saved file reads back");
    // The number of unknown keys is compared only when the loaded settings have the wheel off.
    demand(loaded.wheel.on || saved.otherSettings.size() == loaded.otherSettings.size(), "unknown keys survive a save");
}

}  // namespace zrvtest
