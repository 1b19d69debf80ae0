// The keys of the picture, the resolution, the renderer, the detail and the race cameras.
#include <algorithm>
#include <cstdlib>

#include "settings/reader/key_readers.h"
#include "settings/value_names.h"
#include "util/format.h"

namespace zrvstock {
namespace {

// Keys of features that the launcher does not offer: recognised, so that they are not kept and passed on.
constexpr std::array kDroppedKeys{"ZRV_UPSCALER",    "ZRV_DLSS_DRAW", "ZRV_CAR_LIGHTING", "ZRV_AO",
                                  "ZRV_AO_STRENGTH", "ZRV_SSR",       "ZRV_RELIGHT",      "ZRV_SHADOWS",
                                  "ZRV_SUN_GLOW",    "ZRV_BLOOM",     "ZRV_EXTRA_CARS",   "ZRVL_EDITION"};

// Both tables hold the same words and differ only in their order. The one that begins with "on"
// serves the readers whose warnings name on as the fallback, the other the reader that falls back
// to off, so keep the first row first when adding words.
constexpr Word<bool> kOnByDefaultWords[] = {{"on", true}, {"1", true}, {"off", false}, {"0", false}};
constexpr Word<bool> kOffByDefaultWords[] = {{"off", false}, {"0", false}, {"on", true}, {"1", true}};

// For the keys whose value may be a folder in place of "on".
bool isSwitchedOn(const SettingValue& v) { return !v.word.empty() && v.word != "off" && v.word != "0"; }

// The game's own video modes are not offered, so both words load as 480p.
void readRaceMode(const SettingValue& v, Settings& s) {
    // No row yields true. The table serves only to tell the known words, which load silently, from
    // those that cause a warning.
    static constexpr Word<bool> kWords[] = {{"480p", false}, {"game", false}, {"", false}};
    v.warnUnless(v.tryChoice(kWords, s.gameVideoModes), "480p or game: 480p");
}

void readRaceColour(const SettingValue& v, Settings& s) {
    // 24 is accepted without a warning but loads as 32.
    static constexpr Word<int> kWords[] = {{"32", 32}, {"16", 16}, {"24", 32}, {"", 32}};
    v.warnUnless(v.tryChoice(kWords, s.raceColour), "16 or 32: 32");
}

void readPictureFilter(const SettingValue& v, Settings& s) {
    if (v.word == "sharp") {
        s.pictureFilter = PictureFilter::Bilinear;
        v.warn("sharp is not a choice here: shown as Bilinear Filtering");
    } else {
        v.warnUnless(v.tryChoice(kPlainFilterWords, s.pictureFilter),
                     "nearest, bilinear, bicubic or lanczos: bilinear");
    }
    // Derived from the filter just chosen, so it has to follow both branches: nearest gives
    // Nearest, while bilinear, bicubic and lanczos give Smooth.
    s.basePictureFilter =
        s.pictureFilter == PictureFilter::Nearest ? BasePictureFilter::Nearest : BasePictureFilter::Smooth;
}

// Serves two keys and ignores their values: the mere presence of either one clears both scanline
// settings.
void switchScanlinesOff(const SettingValue& /*value*/, Settings& s) {
    s.tvScanlines = false;
    s.scanlineStrength = 0;
}

void readFullScreen(const SettingValue& v, Settings& s) {
    s.spanMonitors = v.word == "span";
    s.exclusiveFullScreen = v.word == "exclusive";
    // Depends on the two flags above, since span and exclusive both imply full screen. Any word
    // besides these and "1" gives a window, and flags left from an earlier value are cleared.
    s.fullScreen = v.word == "1" || s.spanMonitors || s.exclusiveFullScreen;
}

void readAspect(const SettingValue& v, Settings& s) {
    if (v.word == "16:9" || v.word.empty()) {
        // Older launchers wrote 16:9 here and kept a wide shape among the stored choices.
        if (!isWideAspect(s.aspect)) s.aspect = Aspect::Wide16x9;
    } else if (v.word == "4:3" || v.word == "game") {
        // 4:3 becomes 16:9 silently; only "game" is reported.
        s.aspect = Aspect::Wide16x9;
        if (v.word == "game") v.warn("game (ZRV's own Aspect Ratio) is not offered by the launcher: 16:9");
    } else {
        v.warnUnless(v.tryChoice(kWideAspectWords, s.aspect), "16:9, 4:3, 21:9, 32:9 or 48:9: 16:9");
    }
}

// Only "pixels" changes the shape. An empty value and 4:3 are accepted without effect, and
// anything else causes a warning but changes nothing either.
void readDisplayAspect(const SettingValue& v, Settings& s) {
    if (v.word == "pixels")
        s.aspect = Aspect::Wide16x9;
    else
        v.warnUnless(v.word.empty() || v.word == "4:3", "pixels (square pixels): left out");
}

void readInternalScale(const SettingValue& v, Settings& s) {
    // A scale with no preset beside it counts as a custom choice. The order of the two keys does
    // not matter: a preset read earlier has set the marker, and one read later overwrites Custom.
    if (!s.markers.presetRead) s.resolutionPreset = ResolutionPreset::Custom;
    // Two fallbacks in turn: 9 or text that is no number fails the first and becomes 1, while 6
    // passes it, is not offered and becomes 4.
    v.fallBackUnless(v.tryInteger(1, 8, s.internalScale), s.internalScale, 1, "1, 2, 3 or 4: 1 (native)");
    v.fallBackUnless(internalResOffered(s.internalScale), s.internalScale, 4,
                     "1, 2, 3 or 4 (6x and 8x are not offered): 4");
}

void readResolutionPreset(const SettingValue& v, Settings& s) {
    // Set before the word is checked, so even a refused preset keeps readInternalScale() from
    // writing Custom over it.
    s.markers.presetRead = true;
    v.readChoice(kResolutionPresetWords, s.resolutionPreset, "custom, auto, 720p, 1080p, 1440p or 2160p: custom");
}

void readFastDrawing(const SettingValue& v, Settings& s) {
    if (v.word != "0" && v.word != "1") {
        // The stored drawing is left alone here; this works out, for a scale held within 1 to 4,
        // which mode the warning should name.
        const bool fast = useFastDrawing(std::clamp(s.internalScale, 1, 4), s.drawing);
        return v.warn(fast ? "0 (exact) or 1 (fast): 1 (fast)" : "0 (exact) or 1 (fast): 0 (exact)");
    }
    // ZRVL_DRAWING wins over this key in either order: read earlier, its marker blocks this
    // assignment; read later, it overwrites the result.
    if (!s.markers.drawingRead) s.drawing = v.word == "1" ? Drawing::Fast : Drawing::Exact;
}

void readEffectsScale(const SettingValue& v, Settings& s) {
    // The range has to include 0 and 2, so 1 passes tryInteger() and needs its own test, which
    // reads the value just stored. The result for 1 is 0 with a warning.
    const bool accepted = v.tryInteger(0, 4, s.effectsScale) && s.effectsScale != 1;
    v.fallBackUnless(accepted, s.effectsScale, 0, "0 (normal), 2, 3 or 4: 0");
}

void readLut(const SettingValue& v, Settings& s) {
    static constexpr Word<LutMode> kWords[] = {{"off", LutMode::Off}, {"", LutMode::Off}, {"hvr", LutMode::HvrLook}};
    // A word outside the table is not an error but a file name, which is taken from the text. For
    // the known words lutFile keeps its value, so a chosen file is not forgotten while the effect
    // is off.
    if (v.tryChoice(kWords, s.lutMode)) return;
    s.lutMode = LutMode::File;
    s.lutFile = v.text;
}

void readLutFile(const SettingValue& v, Settings& s) {
    if (!v.text.empty()) s.lutFile = v.text;
}

void readLutStrength(const SettingValue& v, Settings& s) {
    v.fallBackUnless(v.tryInteger(0, 100, s.lutStrength), s.lutStrength, 100, "0..100: 100");
}

// One body serves the car and wheel detail keys, with the field given as a member pointer. Its
// type names ExtendedSettings, the base of Settings that declares the fields.
template <DetailLevel ExtendedSettings::*Level>
void readDetail(const SettingValue& v, Settings& s) {
    s.markers.detailRead = true;
    v.readChoice(kDetailWords, s.*Level, "game, 2x, 4x or full: game");
}

void readWheelBlur(const SettingValue& v, Settings& s) {
    s.markers.detailRead = true;
    v.readChoice(kOnByDefaultWords, s.wheelBlur, "on or off: on");
}

void readFpsStats(const SettingValue& v, Settings& s) {
    const bool allGood = parseFpsStats(v.word, s.fpsStats);
    // An empty selection would leave the counter nothing to show, so it becomes the full set. This
    // alone causes no warning; that depends on the parser's answer.
    if (s.fpsStats == 0) s.fpsStats = kAllFpsStats;
    v.warnUnless(allGood, "stats from fps,frametime,worst,low1,graph,cpu,gpu,ram,vram,resolution,renderer: " +
                              fpsStatsText(s.fpsStats));
}

void readCameraViews(const SettingValue& v, Settings& s) {
    // Must be worked out before the next line replaces a zero mask. Unlike in readFpsStats(), a
    // list that selects no view counts as refused and is reported.
    const bool accepted = parseCameraViews(v.word, s.cameraViews) && s.cameraViews != 0;
    if (s.cameraViews == 0) s.cameraViews = kAllCameraViews;
    v.warnUnless(accepted, "views from bumper,bonnet,roof,close,chase,far: " + cameraViewsText(s.cameraViews));
}

void readFarChase(const SettingValue& v, Settings& s) {
    bool offered = true;
    v.readChoice(kOnByDefaultWords, offered, "on or off: on");
    // Changes just the far bit and keeps the other views. If far was the only view and is switched
    // off, the mask would be zero, so chase takes its place.
    s.cameraViews = offered ? s.cameraViews | kViewFar : s.cameraViews & ~kViewFar;
    if (s.cameraViews == 0) s.cameraViews = kViewChase;
}

// No test for zero here: having no view locked is a valid choice, unlike having no view to show.
void readCameraLock(const SettingValue& v, Settings& s) {
    v.fallBackUnless(parseCameraViews(v.word, s.cameraLock), s.cameraLock, kDefaultLockedViews,
                     "views from bumper,bonnet,roof,close,chase,far, or none: bumper,bonnet,roof");
}

// Only the leading number counts, so that "55%" reads as 55.
void readTriggerRange(const SettingValue& v, Settings& s) {
    char* end = nullptr;
    const long long percent = std::strtoll(v.word.c_str(), &end, 10);
    // If end has not moved there was no number, and 100 is used. Otherwise the clamp works on the
    // long long before the cast, so a huge number cannot wrap: strtoll() stops at its largest
    // value, which becomes 100.
    s.triggerRange = end == v.word.c_str() ? 100 : static_cast<int>(std::clamp(percent, 30LL, 100LL));
    // Comparing with the unclamped number catches both cases: 20 was raised to 30, and text
    // without digits gave 0 against 100. "55%" matches and stays silent.
    v.warnUnless(s.triggerRange == percent, format("30 to 100: %d", s.triggerRange));
}

constexpr KeyReader<Settings> kKeys[] = {
    {"ZRV_RACE_MODE", readRaceMode},
    {"ZRV_RACE_COLOUR", readRaceColour},
    {"ZRV_PICTURE_FILTER", readPictureFilter},
    {"HVR_DISPLAY_FILTER", switchScanlinesOff},
    {"HVR_CRT_SCANLINES", switchScanlinesOff},
    {"HVR_FULLSCREEN", readFullScreen},
    {"ZRV_ASPECT", readAspect},
    {"HVR_DISPLAY_ASPECT", readDisplayAspect},
    {"HVR_GS_GL_SCALE", readInternalScale},
    {"ZRVL_RES_PRESET", readResolutionPreset},
    {"HVR_GS_GL_FAST", readFastDrawing},
    {"ZRVL_DRAWING", [](auto& v, auto& s) { s.markers.drawingRead |= v.tryChoice(kDrawingWords, s.drawing); }},
    {"ZRV_EFFECTS_SCALE", readEffectsScale},
    {"ZRV_LUT", readLut},
    {"ZRVL_LUT_FILE", readLutFile},
    {"ZRV_LUT_STRENGTH", readLutStrength},

    {"HVR_RENDERER", [](auto& v, auto& s) { v.readChoice(kRendererWords, s.renderer, "auto, vk or gl: auto"); }},
    {"ZRV_VK_PRESENT",
     [](auto& v, auto& s) { v.readChoice(kPresentThroughGlWords, s.presentThroughGl, "auto or gl: auto"); }},
    {"ZRV_CAR_DETAIL", readDetail<&Settings::carDetail>},
    {"ZRV_WHEEL_DETAIL", readDetail<&Settings::wheelDetail>},
    {"ZRV_WHEEL_BLUR", readWheelBlur},
    {"ZRV_TEX_SMOOTH",
     [](auto& v, auto& s) { v.readChoice(kOffByDefaultWords, s.textureSmoothing, "on or off: off"); }},
    {"ZRV_TEXTURE_DUMP", [](auto& v, auto& s) { s.textureDump = isSwitchedOn(v); }},
    {"ZRV_TEXTURE_DUMP_OPAQUE", [](auto& v, auto& s) { s.textureDumpOpaque = isSwitchedOn(v); }},
    {"ZRV_TEXTURE_REPLACE", [](auto& v, auto& s) { s.textureReplace = isSwitchedOn(v); }},
    {"ZRV_FPS_COUNTER",
     [](auto& v, auto& s) { v.readChoice(kFpsCounterWords, s.fpsCounter, "off, simple or detailed: off"); }},
    {"ZRV_FPS_STATS", readFpsStats},
    {"ZRV_DRIVE_LOG", [](auto& v, auto& s) { s.driveLog = isSwitchedOn(v); }},
    {"ZRV_AI_DRIVERS", [](auto& v, auto& s) { s.aiDriverNames = v.word.empty() || isSwitchedOn(v); }},

    {"ZRV_CAM_VIEWS", readCameraViews},
    {"ZRV_CAM_FAR_CHASE", readFarChase},
    {"ZRV_CAM_LOCK", readCameraLock},
    {"ZRV_CAM_LOOK", [](auto& v, auto& s) { v.readChoice(kCameraLookWords, s.cameraLook360, "360 or off: 360"); }},
    {"ZRV_CAM_LOOK_STICK",
     [](auto& v, auto& s) { v.readChoice(kLookStickWords, s.cameraLookTakesStick, "take or share: take"); }},
    {"ZRV_TRIGGER_RANGE", readTriggerRange},
};

}  // namespace

bool readDisplayKey(std::string_view key, const SettingValue& value, Settings& settings) {
    // A dropped key counts as read although it changes no setting and gives no warning. False is
    // left for names found in neither table.
    return readKey(kKeys, key, value, settings) || nameIndex(kDroppedKeys, key) >= 0;
}

}  // namespace zrvstock
