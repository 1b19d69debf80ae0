/*
 * Builds the text lines that show the current settings. Each listing function names its keys in
 * groups, one group to a line, and listKeys looks up their values in the text that the settings
 * writer produces. The keys must therefore be spelled exactly as the writer spells them.
 */
#include "hud/listings.h"

#include <algorithm>

#include "settings/setting_lines.h"
#include "settings/value_words.h"
#include "settings/writer/sections.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using KeysByLine = std::vector<std::vector<std::string>>;

// The values come from the settings writer itself, so that a listing cannot differ from the file.
std::vector<std::string> listKeys(const Settings& settings, const KeysByLine& keysByLine) {
    SettingsText section;
    writeHudSettings(section, settings);
    section.set("ZRV_MIRROR", wordFor(kMirrorWords, settings.mirror));  // the file has it in another section
    const std::vector<SettingLine> written = settingLines(section.text());
    std::vector<std::string> lines;
    for (const std::vector<std::string>& keys : keysByLine) {
        std::vector<std::string> items;
        for (const std::string& key : keys) {
            const auto line = std::ranges::find(written, key, &SettingLine::key);
            // A key that the writer left out is skipped without a sign.
            if (line != written.end()) items.push_back(format("%s=%s", key, line->value));
        }
        // Pushed even when no key was found, so the listing has one line for each group and an
        // absent setting leaves an empty line.
        lines.push_back(join(items, "   "));
    }
    return lines;
}

}  // namespace

std::vector<std::string> layoutListing(const Settings& settings) {
    KeysByLine keys;
    // One line for each box, in the order of kHudBoxInfo, with the key built from the box's
    // keyName.
    for (const HudBoxInfo& box : kHudBoxInfo) keys.push_back({format("ZRV_HUD_%s", box.keyName)});
    keys.push_back({"ZRV_START_LIGHTS", "ZRV_START_COUNT", "ZRV_START_LOOK"});
    for (const char* key : {"ZRV_START_LIGHTS_BOX", "ZRV_HUD_HIDE", "ZRV_MIRROR", "ZRV_HUD_MOVE"})
        keys.push_back({key});
    return listKeys(settings, keys);
}

std::vector<std::string> radarListing(const Settings& settings) {
    return listKeys(settings, {{"ZRV_HUD_RADAR"},
                               {"ZRV_RADAR_SHOW", "ZRV_RADAR_RANGE"},
                               {"ZRV_RADAR_CARS", "ZRV_RADAR_BG"},
                               {"ZRV_RADAR_COLOURS"},
                               {"ZRV_RADAR_LABELS", "ZRV_RADAR_ZOOM"}});
}

std::vector<std::string> startLightsListing(const Settings& settings) {
    return listKeys(settings, {{"ZRV_START_LIGHTS", "ZRV_START_COUNT"},
                               {"ZRV_START_LOOK"},
                               {"ZRV_START_HOLD"},
                               {"ZRV_START_DELAY"},
                               {"ZRV_START_AI"},
                               {"ZRV_START_CAR", "ZRV_START_JUMP"}});
}

std::vector<std::string> timingListing(const Settings& settings) {
    std::vector<std::string> lines = listKeys(settings, KeysByLine{{"ZRV_HUD_TOWER"}, {"ZRV_HUD_SPLITS"}});
    // Composed here and not looked up in the writer's text, so a change to this key or its values
    // has to be made here as well.
    lines.push_back(format("ZRV_AI_DRIVERS=%s", settings.aiDriverNames ? "racelab-data\\ai-lines" : "off"));
    return lines;
}

}  // namespace zrvstock
