// The ZRVL_NB_ keys: choices that the game program does not read. Some are written only by older launchers, and yield
// to the game's key that has replaced them.
#include <cmath>
#include <optional>

#include "settings/hud_values.h"
#include "settings/reader/key_readers.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

// These readers return whether they accept the value, since all share one warning.
using ChoiceReader = bool (*)(const SettingValue&, Settings&);

bool isOff(const SettingValue& v) { return v.word.empty() || v.word == "off"; }

// Accepting the value without using it keeps the key out of both the warnings and otherSettings.
bool dropValue(const SettingValue& /*value*/, Settings& /*settings*/) { return true; }

template <bool ExtendedSettings::*Flag>
bool readFlag(const SettingValue& v, Settings& s) {
    // A bad value leaves the flag as it was, unlike readChoice below, which resets its field.
    return v.tryOnOff(s.*Flag);
}

// A bad value gives the table's first entry.
template <const auto& Words, auto Field>
bool readChoice(const SettingValue& v, Settings& s) {
    // Has to come before the parse, because tryChoice does not touch its target when the word is
    // bad.
    s.*Field = Words[0].value;
    return v.tryChoice(Words, s.*Field);
}

bool readInternalScale(const SettingValue& v, Settings& s) {
    int scale = 1;
    if (!v.tryInteger(1, 4, scale)) return false;
    // A scale of 1 counts as not yet chosen. If an earlier line has set 3, a stored 2 is accepted
    // without a warning but changes nothing.
    if (s.internalScale == 1) s.internalScale = scale;
    return true;
}

bool readDrawing(const SettingValue& v, Settings& s) {
    Drawing drawing = Drawing::Auto;
    if (!v.tryChoice(kDrawingWords, drawing)) return false;
    // The first accepted value wins. A bad one returns earlier without setting the marker, so it
    // does not block a good line further down.
    if (!s.markers.drawingRead) s.drawing = drawing;
    s.markers.drawingRead = true;
    return true;
}

// Two old words lead to the same counter, and "off" stands first because readChoice falls back to
// the first entry.
constexpr Word<FpsCounter> kOldFpsCounterWords[] = {
    {"off", FpsCounter::Off}, {"ms", FpsCounter::Detailed}, {"graph", FpsCounter::Detailed}};

// Older launchers called the game's own level "zrv" and knew no "game".
std::optional<DetailLevel> parseDetailWord(std::string_view word) {
    DetailLevel level = DetailLevel::Game;
    if (word == "game" || !parseWord(kDetailWords, word, level)) return std::nullopt;
    return level;
}

template <DetailLevel ExtendedSettings::*Level>
bool readDetail(const SettingValue& v, Settings& s) {
    const std::optional<DetailLevel> level = parseDetailWord(v.word);
    // A bad word still sets the level to Game, and the false returned below makes the warning.
    // Once detailRead is set the level stays, yet the word is still checked.
    if (!s.markers.detailRead) s.*Level = level.value_or(DetailLevel::Game);
    return level.has_value();
}

bool readWheelBlur(const SettingValue& v, Settings& s) {
    bool blur = true;
    if (!v.tryOnOff(blur)) return false;
    if (!s.markers.detailRead) s.wheelBlur = blur;
    return true;
}

template <std::uint32_t Parts>
bool readHiddenParts(const SettingValue& v, Settings& s) {
    bool hidden = false;
    if (!v.tryOnOff(hidden)) return false;
    // Touches only the bits in Parts. HUD_HIDE_POSITION, for example, sets or clears the position
    // and the lap together and leaves the map's bit alone. Once ZRV_HUD_HIDE has been read, the
    // stored keys change nothing.
    if (!s.markers.hideRead) s.hudHide = hidden ? s.hudHide | Parts : s.hudHide & ~Parts;
    return true;
}

bool readScreensMode(const SettingValue& v, Settings& s) {
    int mode = 0;
    // The cast below relies on EveryView having the highest number among the modes; one numbered
    // above it would be refused here.
    if (!v.tryInteger(0, static_cast<int>(ScreensMode::EveryView), mode)) return false;
    // Three screens, once set, are not undone by this key. If ZRV_SCREENS=3 comes later instead,
    // readScreens overwrites the mode, so it wins in either order.
    if (s.screensMode != ScreensMode::ThreeScreens) s.screensMode = static_cast<ScreensMode>(mode);
    return true;
}

bool readSideAngle(const SettingValue& v, Settings& s) {
    // The two words skip the number check and leave the stored angle alone. So "45" sets the angle
    // and turns auto off, "auto" angles the sides and turns auto on, and "flat" clears both flags
    // but keeps the angle for later.
    if (v.word != "flat" && v.word != "auto" && !v.tryInteger(0, 90, s.sideAngle)) return false;
    s.sidesAngled = v.word != "flat";
    s.sideAngleAuto = v.word == "auto";
    return true;
}

bool readGeometry(const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    ScreenGeometry screen;
    double distance = 0;
    if (parts.size() != 4 || !parseDouble(parts[0], screen.widthMm) || !parseDouble(parts[1], screen.heightMm) ||
        !parseDouble(parts[2], screen.gapMm) || !parseDouble(parts[3], distance))
        return false;
    // Width and height must be above their limits, while a distance of exactly 20 or 400 is
    // accepted. A gap of 0 is stored as it is, unlike in readScreensGeometry, since the panorama
    // has its own stored key. Nothing is written to the settings until all four numbers pass.
    if (screen.widthMm <= 100 || screen.heightMm <= 50 || screen.gapMm < 0 || distance < 20 || distance > 400)
        return false;
    s.screenGeometry = screen;
    // Rounds to whole centimetres with halves going up, so 65.5 becomes 66.
    s.eyeDistanceCm = static_cast<int>(std::lround(distance));
    return true;
}

template <std::size_t Index>
bool readStoredBox(const SettingValue& v, Settings& s) {
    FullHudWidget& box = s.storedBoxes[Index];
    const std::vector<std::string> parts = v.parts();
    // Off or empty is accepted without looking at the parts and keeps the placement. Anything else
    // must begin with "on" and use the anchored form; the plain form is refused. The result goes
    // to storedBoxes, not to hudBoxes.
    if (!isOff(v) && (trim(parts[0]) != "on" || !parseHudBoxAnchor(std::span(parts).subspan(1), box))) return false;
    box.on = !isOff(v);
    return true;
}

// The table pairs each name with a reader in place of a value, so parseWord can serve as the
// lookup. The numbers given to readStoredBox are places in storedBoxes, so they must not shift
// when entries are moved.
constexpr Word<ChoiceReader> kChoices[] = {
    {"UPSCALER", [](auto& v, auto& s) { return isOff(v) || v.tryChoice(kUpscalerWords, s.pictureFilter); }},
    {"NIS_SHARPNESS", dropValue},
    {"CRT_CURVE", dropValue},
    {"CRT_GLOW", dropValue},
    {"CRT_MASK", dropValue},
    {"INTERNAL_RES", readInternalScale},
    {"DRAWING", readDrawing},
    {"ASPECT", [](auto& v, auto& s) { return isOff(v) || v.tryChoice(kWideAspectWords, s.aspect); }},
    {"VSYNC", readFlag<&Settings::vsync>},
    {"FPS_COUNTER", readChoice<kOldFpsCounterWords, &Settings::fpsCounter>},
    {"CAR_DETAIL", readDetail<&Settings::carDetail>},
    {"WHEEL_DETAIL", readDetail<&Settings::wheelDetail>},
    {"WHEEL_BLUR", readWheelBlur},
    {"MIRROR_DETAIL", readFlag<&Settings::mirrorDetail>},
    {"TEXTURE_LOD", readChoice<kSharpTextureWords, &Settings::sharpTextureLod>},
    {"EFFECT_DETAIL", readFlag<&Settings::effectDetail>},

    {"HUD_WIDE", readChoice<kHudInMiddleWords, &Settings::hudInMiddle>},
    {"HUD_HIDE_MAP", readHiddenParts<kHideMap>},
    {"HUD_HIDE_POSITION", readHiddenParts<kHidePosition | kHideLap>},
    {"HUD_SPEED", readStoredBox<0>},
    {"HUD_REVS", readStoredBox<1>},
    {"HUD_GEAR", readStoredBox<2>},
    {"HUD_MAP", readStoredBox<3>},
    {"HUD_TOWER", readStoredBox<4>},
    {"START_LIGHTS", readFlag<&Settings::startLights>},
    {"START_COUNT", [](auto& v, auto& s) { return v.tryInteger(3, 5, s.startCount); }},
    {"START_RANDOM_MS", dropValue},
    {"START_AI_MS", dropValue},
    {"PHONE_MIRROR", readFlag<&Settings::phoneMirror>},

    {"MM_MODE", readScreensMode},
    {"MM_LAYOUT", [](auto& v, auto& s) { return v.tryChoice(kMultiMonitorLayoutWords, s.multiMonitorLayout); }},
    {"MM_ANGLE", readSideAngle},
    {"MM_GEOMETRY", readGeometry},
    {"MM_PANORAMA", readFlag<&Settings::panorama>},
    {"MM_HUD", readChoice<kHudOnEveryScreenWords, &Settings::hudOnEveryScreen>},
    {"MM_LIVE", readFlag<&Settings::liveView>},
    {"MM_TOP", readChoice<kTopScreenWords, &Settings::topScreen>},
};

}  // namespace

bool readStoredChoiceKey(std::string_view key, const SettingValue& value, Settings& settings) {
    constexpr std::string_view kPrefix = "ZRVL_NB_";
    ChoiceReader read = nullptr;
    // The reader is called only after parseWord has found one, so the null pointer is never used.
    // An unknown name behind the prefix returns false and goes on to the base reader.
    if (!key.starts_with(kPrefix) || !parseWord(kChoices, key.substr(kPrefix.size()), read)) return false;
    value.warnUnless(read(value, settings), "not a value the launcher writes: the default");
    return true;
}

}  // namespace zrvstock
