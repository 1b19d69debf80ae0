// The keys of the game's HUD, the launcher's HUD boxes, the start lights and the radar.
#include <algorithm>
#include <charconv>

#include "settings/hud_values.h"
#include "settings/reader/key_readers.h"
#include "settings/value_names.h"

namespace zrvstock {
namespace {

// Gives a warning something to show after its colon when the list in use is empty.
std::string orElse(const std::string& text, const char* whenEmpty) { return text.empty() ? whenEmpty : text; }

void readHudMove(const SettingValue& v, Settings& s) {
    if (parseHudMove(v.word, s.hudElements)) return;
    // The text is built after the parse, so it names the placements that are in force once this
    // line has been read.
    v.warn("<part>:<x>,<y>,<size 40-250>;... (parts: position, lap, clock, besttimes, map, panel, fuel, warnings, "
           "gbar, gearspeed, mirror): " +
           orElse(hudMoveText(s.hudElements), "none moved"));
}

void readHudHide(const SettingValue& v, Settings& s) {
    // Set even when the value is bad: from here on the stored HUD_HIDE_ keys no longer change
    // hudHide.
    s.markers.hideRead = true;
    if (parseHudHide(v.word, s.hudHide)) return;
    v.warn("parts from position,lap,times,panel,map: " + orElse(hudHideText(s.hudHide), "none hidden"));
}

// The line may stand after the boxes: those that were taken for an older launcher's defaults then come back.
void readHudDefaults(const SettingValue& v, Settings& s) {
    static constexpr Word<HudDefaultsVersion> kWords[] = {{"4b", HudDefaultsVersion::Version4b},
                                                          {"6", HudDefaultsVersion::Version6}};
    ReadingMarkers& markers = s.markers;
    // An unknown version counts as Later, and the boxes read so far are then judged again by it.
    if (!v.tryChoice(kWords, markers.hudDefaults)) markers.hudDefaults = HudDefaultsVersion::Later;
    for (std::size_t n = 0; n < kHudBoxCount; ++n) {
        // Skips a box that was never replaced, and one whose saved placement is an old default
        // under this version too. For the rest the replacement was made on a wrong guess about the
        // version, so the saved box returns and its mark is cleared.
        if (!markers.boxReplaced[n] || isOldDefaultHudBox(markers.hudDefaults, kHudBoxes[n], markers.replacedBoxes[n]))
            continue;
        s.hudBoxes[n] = markers.replacedBoxes[n];
        markers.boxReplaced.reset(n);
    }
}

void replaceOldDefault(std::size_t n, Settings& s) {
    // Judged by the version known so far. If ZRVL_HUD_DEFAULTS stands further down,
    // readHudDefaults repeats the test with the version it gives.
    if (!isOldDefaultHudBox(s.markers.hudDefaults, kHudBoxes[n], s.hudBoxes[n])) return;
    // The box must be saved before the default overwrites it, or readHudDefaults would have
    // nothing to bring back.
    s.markers.replacedBoxes[n] = s.hudBoxes[n];
    s.markers.boxReplaced.set(n);
    s.hudBoxes[n] = kDefaultHudBoxes[n];
}

// ZRV_HUD_<BOX>
void readBox(std::size_t n, const SettingValue& v, Settings& s) {
    FullHudWidget& box = s.hudBoxes[n];
    // Only the switch changes. The placement stays and boxRead is not set, so a placement in the
    // launcher's key still counts on a later line.
    if (v.word == "off") {
        box.on = false;
        return;
    }
    const std::vector<std::string> parts = v.parts();
    // subspan(1) needs at least one part, so this too relies on split never giving an empty list.
    const auto placement = std::span(parts).subspan(1);
    const bool on = trim(parts[0]) == "on";
    // The anchored form is tried first and the plain one only if that fails. Which of them matched
    // matters below, since only an anchored placement is compared with the old defaults.
    const bool anchored = on && parseHudBoxAnchor(placement, box);
    if (anchored || (on && parseHudBox(kHudBoxes[n], placement, box))) {
        box.on = true;
        // From now on readKeptPlacement leaves this box alone.
        s.markers.boxRead.set(n);
        if (anchored) replaceOldDefault(n, s);
        return;
    }
    // Everything that is neither off nor a readable placement ends here and resets the whole box,
    // which also clears what a failed parse may have written. An empty value does the same, but
    // without a warning.
    box = kDefaultHudBoxes[n];
    v.warnUnless(v.word.empty(), "off or on,<x>,<y>,<size 40-250>,<see-through 0-90>[,<style>]: " +
                                     hudBoxText(kHudBoxes[n], box, aspectRatio(s.aspect)));
}

// ZRVL_HUD_<BOX>, which yields to a placement in the game's key.
void readKeptPlacement(std::size_t n, const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    // Here the plain form is tried before the anchored one, and there is no leading "on". A value
    // that fits neither gives no warning.
    if (!s.markers.boxRead[n] && !parseHudBox(kHudBoxes[n], parts, s.hudBoxes[n]))
        parseHudBoxAnchor(parts, s.hudBoxes[n]);
}

bool readBoxKey(std::string_view key, const SettingValue& v, Settings& s) {
    constexpr std::string_view kGamePrefix = "ZRV_HUD_";
    constexpr std::string_view kLauncherPrefix = "ZRVL_HUD_";
    const bool gameKey = key.starts_with(kGamePrefix);
    // The two prefixes differ at their fourth character, so a key can match only one of them.
    if (!gameKey && !key.starts_with(kLauncherPrefix)) return false;
    const std::string_view name = key.substr(gameKey ? kGamePrefix.size() : kLauncherPrefix.size());
    for (std::size_t n = 0; n < kHudBoxCount; ++n) {
        if (name != kHudBoxInfo[n].keyName) continue;
        // Set for either prefix and whatever the value, since deriveRadarBackground needs to know
        // only that the file names the radar's box.
        if (kHudBoxes[n] == HudBox::Radar) s.markers.radarBoxRead = true;
        (gameKey ? readBox : readKeptPlacement)(n, v, s);
        return true;
    }
    return false;
}

void readZoomKey(const SettingValue& v, Settings& s) {
    // Anything but a single character becomes '\0', which is also what "none" and an empty value
    // store. So "q" gives 'Q', while "f5" is refused below and gives 'Z' with a warning.
    const char key = v.text.size() == 1 ? toUpper(v.text)[0] : '\0';
    const bool accepted =
        (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || v.word == "none" || v.word.empty();
    s.hudZoomKey = accepted ? key : 'Z';
    v.warnUnless(accepted, "a letter, a digit or none: z");
}

void readZoomPad(const SettingValue& v, Settings& s) {
    // Set first because tryInteger leaves its target alone on a bad value, so none, empty and bad
    // input all end as kNoSource.
    s.hudZoomPad = kNoSource;
    v.warnUnless(v.word == "none" || v.word.empty() || v.tryInteger(1, kLastButtonSource, s.hudZoomPad),
                 "none or a controller button 1 to 17: none");
}

void readStartCount(const SettingValue& v, Settings& s) {
    v.fallBackUnless(v.tryInteger(3, 5, s.startCount), s.startCount, 5, "3, 4 or 5: 5");
}

void readStartLightsBox(const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    StartLightsBox& box = s.startLightsBox;
    const bool accepted = parts.size() == 3 && parseNumberUpTo(parts[0], 100, box.x) &&
                          parseNumberUpTo(parts[1], 100, box.y) &&
                          parseIntInRange(parts[2], kMinHudSize, kMaxHudSize, box.size);
    // The checks above write straight into the box, so a bad third part may leave the first two
    // already changed. The fallback resets all three together.
    v.fallBackUnless(accepted, box, StartLightsBox{}, "<x>,<y>,<size 40-250>: 50,7.5,100");
}

void readStartDelay(const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    StartDelay delay;
    // Equal limits are accepted, and a shortest above the longest is not: "3,1" puts both back to
    // their defaults. The order is checked on the values as written, before they are rounded.
    const bool accepted = parts.size() == 2 && parseNumberUpTo(parts[0], 5, delay.shortest) &&
                          parseNumberUpTo(parts[1], 5, delay.longest) && delay.shortest <= delay.longest;
    s.startDelay = accepted ? StartDelay{roundToTenth(delay.shortest), roundToTenth(delay.longest)} : StartDelay{};
    v.warnUnless(accepted, "<min>,<max> seconds, 0 to 5: 0.2,3.0");
}

void readRadarRange(const SettingValue& v, Settings& s) {
    int metres = 25;
    // The accepted range is wider than the usable one on purpose of the clamp below: 5 becomes 10
    // and 200 becomes 80 without a warning. Only a value outside 1 to 1000, or no number, warns
    // and gives 25.
    v.warnUnless(v.tryInteger(1, 1000, metres), "10 to 80 m: 25");
    s.radarRange = std::clamp(metres, 10, 80);
}

void readRadarZoom(const SettingValue& v, Settings& s) {
    // A range's place in this list is its bit in radarZoom, so reordering or inserting entries
    // changes what a stored mask means.
    constexpr std::array kRanges{10, 15, 20, 30, 40, 50, 60, 80, 100};
    s.radarZoom = 0;
    if (v.word == "off") return;
    bool allGood = true;
    for (const std::string& part : v.parts()) {
        int metres = 0;
        // Text that is no number and a number missing from the list both come out as end(), so one
        // test handles them. With "20,25,40" the 25 is left out with a warning, and bits 2 and 4
        // give the mask 4 + 16 = 20.
        const auto range = parseIntInRange(part, 5, 100, metres) ? std::ranges::find(kRanges, metres) : kRanges.end();
        if (range == kRanges.end())
            allGood = false;
        else
            s.radarZoom |= 1U << (range - kRanges.begin());
    }
    v.warnUnless(allGood, "off, or ranges of 10, 15, 20, 30, 40, 50, 60, 80, 100 m: the others left out (written as "
                          "off: no zoom since the HVR radar settings)");
}

void readRadarLabels(const SettingValue& v, Settings& s) {
    // "on" has to stay first, because readChoice falls back to the first entry.
    static constexpr Word<bool> kWords[] = {{"on", true}, {"off", false}};
    v.readChoice(kWords, s.radarLabels, "on or off: on");
}

void readRadarCars(const SettingValue& v, Settings& s) {
    v.fallBackUnless(v.tryInteger(10, 100, s.radarCars), s.radarCars, 90, "10 to 100: 90");
}

void readRadarBackground(const SettingValue& v, Settings& s) {
    // Set even when the value is bad, so that the 35 given below is not replaced by
    // deriveRadarBackground at the end.
    s.markers.radarBackgroundRead = true;
    v.fallBackUnless(v.tryInteger(0, 100, s.radarBackground), s.radarBackground, 35, "0 to 100: 35");
}

bool parseColour(std::string_view text, std::uint32_t& colour) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so the end test refuses
    // "12345g" and "0x1234". Six digits at most fill 24 bits, so the number cannot overflow.
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) return false;
    colour = rgb;
    return true;
}

void readRadarColours(const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    // Starting from the defaults lets each colour stand or fall alone. Three good colours out of
    // five are used, the last two stay default, and the wrong count still warns.
    s.radarColours = kDefaultRadarColours;
    bool allGood = parts.size() == s.radarColours.size();
    for (std::size_t i = 0; i < std::min(parts.size(), s.radarColours.size()); ++i)
        if (!parseColour(trim(parts[i]), s.radarColours[i])) allGood = false;
    v.warnUnless(allGood,
                 "five RRGGBB colours (you, other, close, alongside, background): the defaults for the others");
}

constexpr KeyReader<Settings> kKeys[] = {
    {"ZRV_HUD_MOVE", readHudMove},
    {"ZRV_HUD_HIDE", readHudHide},
    {"ZRVL_HUD_DEFAULTS", readHudDefaults},
    {"ZRVL_HUD_PICTURE", [](auto& v, auto& s) { s.hudPicture = v.text; }},
    {"ZRV_HUD_ZOOM_KEY", readZoomKey},
    {"ZRV_HUD_ZOOM_PAD", readZoomPad},

    {"ZRV_START_LIGHTS", [](auto& v, auto& s) { v.readChoice(kOnOffWords, s.startLights, "1 or 0: 0"); }},
    {"ZRV_START_COUNT", readStartCount},
    {"ZRV_START_LIGHTS_BOX", readStartLightsBox},
    {"ZRV_START_LOOK", [](auto& v, auto& s) { v.readChoice(kStartLookWords, s.startLook, "row or two: row"); }},
    {"ZRV_START_HOLD", [](auto& v, auto& s) { v.readChoice(kOnOffWords, s.startHold, "on or off: off"); }},
    {"ZRV_START_DELAY", readStartDelay},
    {"ZRV_START_AI",
     [](auto& v, auto& s) { v.readChoice(kStartReactionWords, s.startAi, "instant, quick, normal or slow: normal"); }},
    {"ZRV_START_CAR", [](auto& v, auto& s) { v.readChoice(kStartCarFreeWords, s.startCarFree, "held or free: held"); }},
    {"ZRV_START_JUMP", [](auto& v, auto& s) { v.readChoice(kJumpStartWords, s.startJump, "h5 or h10: h5"); }},

    {"ZRV_RADAR_SHOW", [](auto& v, auto& s) { v.readChoice(kRadarShowWords, s.radarShow, "always or near: always"); }},
    {"ZRV_RADAR_RANGE", readRadarRange},
    {"ZRV_RADAR_ZOOM", readRadarZoom},
    {"ZRV_RADAR_LABELS", readRadarLabels},
    {"ZRV_RADAR_CARS", readRadarCars},
    {"ZRV_RADAR_BG", readRadarBackground},
    {"ZRV_RADAR_COLOURS", readRadarColours},
};

}  // namespace

// The table goes first because keys such as ZRV_HUD_MOVE carry the box prefix too. Only names it
// lacks are looked up among the boxes.
bool readHudKey(std::string_view key, const SettingValue& value, Settings& settings) {
    return readKey(kKeys, key, value, settings) || readBoxKey(key, value, settings);
}

}  // namespace zrvstock
