// The keys of the telemetry screen, the three screens, the network, the sound and the launcher's page state.
#include <algorithm>

#include "settings/reader/key_readers.h"
#include "settings/screen_geometry.h"
#include "settings/sound_pack_values.h"
#include "util/numbers.h"

namespace zrvstock {
namespace {

void readTelemetryMonitor(const SettingValue& v, Settings& s) {
    // A value without a comma is taken as no monitor and clears the setting without a warning, so
    // a repeated key can also undo an earlier line.
    s.telemetryMonitor = v.text.find(',') == std::string::npos ? "" : v.text;
}

// The telemetry keys' words count only in lower case.
void readTelemetryLayout(const SettingValue& v, Settings& s) {
    static constexpr Word<TelemetryLayoutChoice> kWords[] = {{"timing", TelemetryLayoutChoice::Timing},
                                                             {"map", TelemetryLayoutChoice::Map},
                                                             {"dash", TelemetryLayoutChoice::Dash},
                                                             {"mirror", TelemetryLayoutChoice::Mirror}};
    // A word outside the table, an empty value included, gives None in silence. The setting never
    // keeps what an earlier line put there.
    if (!parseWord(kWords, v.text, s.telemetryLayout)) s.telemetryLayout = TelemetryLayoutChoice::None;
}

void readMirror(const SettingValue& v, Settings& s) {
    v.fallBackUnless(parseWord(kMirrorWords, v.text, s.mirror), s.mirror, MirrorPlace::Screen,
                     "screen, both or page: screen");
}

void readTelemetryScreen(const SettingValue& v, Settings& s) {
    // A number outside 0 to 16, or no number, gives 0 without a warning.
    if (!v.tryInteger(0, 16, s.telemetryScreen)) s.telemetryScreen = 0;
}

void readScreens(const SettingValue& v, Settings& s) {
    // Shares screensMode with the stored key ZRVL_NB_MM_MODE. A 3 takes over whatever mode is set,
    // while a 1 or an empty value only undoes ThreeScreens and leaves another mode alone. Writing
    // OneScreen each time would wipe a mode that the stored key had chosen on an earlier line.
    if (v.word == "3")
        s.screensMode = ScreensMode::ThreeScreens;
    else if (v.word != "1" && !v.word.empty())
        v.warn(s.screensMode == ScreensMode::ThreeScreens ? "1 or 3: 3" : "1 or 3: 1");
    else if (s.screensMode == ScreensMode::ThreeScreens)
        s.screensMode = ScreensMode::OneScreen;
}

void readScreensGeometry(const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    // The parts are read into a local screen, so a value that fails halfway changes neither the
    // stored geometry nor the panorama flag.
    ScreenGeometry screen;
    if (parts.size() != 3 || !parseDouble(parts[0], screen.widthMm) || !parseDouble(parts[1], screen.heightMm) ||
        !parseDouble(parts[2], screen.gapMm) || !isPlausibleScreen(screen))
        return v.warn("<width>,<height>,<gap> in mm: your rig's defaults");
    // A gap of 0 stands for the panorama and is not stored as a measure. If the stored gap is 20
    // and the line ends in 0, panorama becomes true and the gap stays 20, ready for when panorama
    // is turned off. Any other gap turns panorama off and is stored.
    s.panorama = screen.gapMm == 0;
    if (s.panorama) screen.gapMm = s.screenGeometry.gapMm;
    s.screenGeometry = screen;
}

void readNetPeers(const SettingValue& v, Settings& s) {
    v.fallBackUnless(v.tryInteger(1, 16, s.netPeers), s.netPeers, 6, "a count 1..16: 6");
}

void readSoundMode(const SettingValue& v, Settings& s) {
    // Set before the value is checked, so even a bad word here keeps the two game keys on later
    // lines from choosing the mode.
    s.markers.soundPackModeGiven = true;
    v.warnUnless(v.tryChoice(kSoundPackModeWords, s.soundPackMode), "off, all or cars: off");
}

// The game's two sound-pack keys decide the mode only in a file without the launcher's own key.
void readSoundPack(const SettingValue& v, Settings& s) {
    if (v.word.empty() || v.word == "off") return;
    // Fills only an empty name, while ZRVL_SOUND_ALL overwrites it outright. A name from the
    // launcher's key therefore wins whichever of the two lines comes first.
    if (s.soundPackAll.empty()) s.soundPackAll = v.text;
    // The marker covers a mode key on an earlier line. One on a later line needs no marker, since
    // its accepted word simply overwrites this mode.
    if (!s.markers.soundPackModeGiven) s.soundPackMode = SoundPackMode::EveryCar;
}

void readSoundPackMap(const SettingValue& v, Settings& s) {
    // Only the presence of a map matters here, and its text is not stored. When both game keys
    // hold a value and the launcher's key is absent, the later line decides the mode.
    if (!v.word.empty() && v.word != "off" && !s.markers.soundPackModeGiven) s.soundPackMode = SoundPackMode::PerCar;
}

void readSoundCars(const SettingValue& v, Settings& s) {
    v.warnUnless(parseSoundCarsList(v.text, s.soundPackCars), "<car code>=<pack folder>|...: the entries that read");
}

void readCompareCars(const SettingValue& v, Settings& s) {
    // Cleared first, so a repeated key replaces the list and does not add to it.
    s.compareCars.clear();
    for (const std::string& part : v.parts()) {
        int car = 0;
        // Bad numbers, repeats and cars beyond kMaxCompareCars are dropped in silence, and the
        // rest keep their order. With room for two, "12,12,1000,7" gives 12 and 7: the second 12
        // is a repeat and 1000 is out of range.
        if (s.compareCars.size() < kMaxCompareCars && parseIntInRange(part, 0, 999, car) &&
            std::ranges::count(s.compareCars, car) == 0)
            s.compareCars.push_back(car);
    }
}

void readCompareUnits(const SettingValue& v, Settings& s) {
    const std::vector<std::string> parts = v.parts();
    // The first part is read without a size check, which relies on split giving at least one part
    // even for an empty value. A bad power unit gives Hp.
    if (!parseWord(kPowerUnitWords, parts[0], s.powerUnit)) s.powerUnit = PowerUnit::Hp;
    // A value of one part leaves the torque unit as it was, while a bad second part sets it to Nm.
    if (parts.size() > 1 && !parseWord(kTorqueUnitWords, parts[1], s.torqueUnit)) s.torqueUnit = TorqueUnit::Nm;
}

// The lambdas must stay without captures, because KeyReader holds a plain function pointer. The
// order of the entries gives no key priority over another; that comes from the order of the file's
// lines and the markers.
constexpr KeyReader<Settings> kKeys[] = {
    {"ZRV_TELEMETRY_MONITOR", readTelemetryMonitor},
    {"ZRV_TELEMETRY_LAYOUT", readTelemetryLayout},
    {"ZRVL_TELEMETRY_SCREEN", readTelemetryScreen},
    {"ZRV_PAGES", [](auto& v, auto& s) { s.lanPages = v.text == "lan"; }},
    {"ZRVL_TELE_MIRROR", [](auto& v, auto& s) { s.telemetryMirror = v.text == "1"; }},
    {"ZRV_TELE_BG", [](auto& v, auto& s) { s.telemetryBlack = v.text == "black"; }},
    {"ZRV_MIRROR", readMirror},
    {"ZRV_SCREENS", readScreens},
    {"ZRV_SCREENS_GEOMETRY", readScreensGeometry},

    {"ZRV_NET", [](auto& v, auto& s) { v.readChoice(kNetModeWords, s.netMode, "off, lan or loop: off"); }},
    {"ZRV_NET_IP", [](auto& v, auto& s) { s.netAddress = v.text; }},
    {"ZRV_NET_INDEX", [](auto& v, auto& s) { v.warnUnless(v.tryInteger(1, 16, s.netIndex), "1..16: 1"); }},
    {"ZRV_NET_PEERS", readNetPeers},

    {"ZRV_ENGINE_BASS",
     [](auto& v, auto& s) { v.readChoice(kEngineBassWords, s.engineBass, "off, low, medium or high: medium"); }},
    {"ZRVL_SOUND_MODE", readSoundMode},
    {"ZRV_SOUND_PACK", readSoundPack},
    {"ZRV_SOUND_PACK_MAP", readSoundPackMap},
    {"ZRVL_SOUND_ALL", [](auto& v, auto& s) { s.soundPackAll = v.text; }},
    {"ZRVL_SOUND_CARS", readSoundCars},
    {"ZRVL_SOUND_TAB", [](auto& v, auto& s) { v.tryInteger(0, 1, s.soundTab); }},

    // Page state is not worth a warning.
    {"ZRVL_DISPLAY_TAB", [](auto& v, auto& s) { v.tryInteger(0, 8, s.displayTab); }},
    {"ZRVL_OTHER_MODES_OPEN", [](auto& v, auto& s) { v.tryOnOff(s.otherModesOpen); }},
    {"ZRVL_PREVIEW_ZOOM", [](auto& v, auto& s) { v.tryInteger(1, 8, s.previewZoom); }},
    {"ZRVL_COMPARE_CARS", readCompareCars},
    {"ZRVL_COMPARE_STATS", [](auto& v, auto& s) { s.compareStats = v.text; }},
    {"ZRVL_COMPARE_UNITS", readCompareUnits},
    {"ZRVL_DEALER_PAY", [](auto& v, auto& s) { v.tryOnOff(s.dealerPay); }},
    {"ZRVL_GARAGE_CARD", [](auto& v, auto& s) { v.tryInteger(1, 2, s.garageCard); }},
    {"ZRVL_RENDERER_PREPARED", [](auto& v, auto& s) { s.rendererPrepared = v.text; }},
};

}  // namespace

// A false here passes the key on to the next reader in parseExtendedSetting.
bool readFeatureKey(std::string_view key, const SettingValue& value, Settings& settings) {
    return readKey(kKeys, key, value, settings);
}

}  // namespace zrvstock
