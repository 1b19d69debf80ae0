// The sections on the three screens, the telemetry screen, the network, the sound and the FPS counter.
#include <algorithm>

#include "settings/sound_pack_values.h"
#include "settings/telemetry_values.h"
#include "settings/value_names.h"
#include "settings/value_words.h"
#include "settings/writer/sections.h"

namespace zrvstock {
namespace {

void writeScreens(SettingsText& out, const Settings& s) {
    out.comment("# ---- Multi-screen: three screens side by side, one wide picture ----");
    out.comment("# 3 = races and replays across three screens: the middle one is ZRV_MONITOR, the side ones the "
                "monitors right next");
    out.comment("# to it; the HUD and ZRV's menus on the middle screen. 1 = one screen (the default). Geometry: one "
                "screen's picture");
    out.comment(
        "# width and height and the gap between two pictures in mm (0 = a panorama, nothing left out at the frames)");
    // Modes other than ThreeScreens come out as "1". The geometry below is written in either case,
    // so the measurements are kept while one screen is in use.
    out.set("ZRV_SCREENS", s.screensMode == ScreensMode::ThreeScreens ? "3" : "1");
    out.set("ZRV_SCREENS_GEOMETRY", screensGeometryText(s));
    out.endSection();
}

// Picks the narrowest reach that still serves what is turned on. lanPages wins outright; otherwise
// a telemetry window, a mirror setting other than Screen or the telemetry mirror is enough for
// "local". With MirrorPlace::Both and no window the answer is "local"; with none of them it is
// "off".
const char* pagesWord(const Settings& s) {
    if (s.lanPages) return "lan";
    return hasTelemetryWindow(s) || s.mirror != MirrorPlace::Screen || s.telemetryMirror ? "local" : "off";
}

void writeTelemetry(SettingsText& out, const Settings& s) {
    out.comment("# ---- Telemetry screen: ZRV's timing and course map page (live from the race) ----");
    out.comment("# pages: off, local (this PC: the telemetry screen) or lan (phones on this home network too; nothing "
                "goes online)");
    out.comment("# monitor: 0 = no telemetry window, or <DISPLAYn>,<monitor name>,<W>x<H>,<x>,<y> (Driving > Telemetry "
                "screen; an older");
    out.comment("# launcher's x,y,w,h still works); the layouts: telemetry-layout.json beside this file (ZRV serves it "
                "at /layout)");
    out.set("ZRV_PAGES", pagesWord(s));
    // The stored monitor is written only when hasTelemetryWindow agrees; otherwise "0" stands for
    // no window. pagesWord asks the same function, so this line never names a monitor while
    // ZRV_PAGES is off.
    out.set("ZRV_TELEMETRY_MONITOR", hasTelemetryWindow(s) ? s.telemetryMonitor : "0");
    out.set("ZRV_TELE_BG", s.telemetryBlack ? "black" : "dark");
    out.comment("# rear-view mirror on the game screen: screen (ZRV's own: the bumper view), both (every view) or page "
                "(none). The pages'");
    out.comment("# mirror (telemetry screen, phone) shows the rear view in every view whichever it is");
    out.set("ZRV_MIRROR", wordFor(kMirrorWords, s.mirror));
    // The same flag raises ZRV_PAGES from "off" to "local" above, because the mirror on the pages
    // needs them to be served.
    out.setSwitch("ZRVL_TELE_MIRROR", s.telemetryMirror);
    out.setNumber("ZRVL_TELEMETRY_SCREEN", s.telemetryScreen);
    out.endSection();
}

// Apart from the mode, only the keys that the mode uses are written: the address for Lan, the
// index and the number of peers for Loop, and none of them for Off.
void writeNetwork(SettingsText& out, const Settings& s) {
    out.comment("# ---- Network: ZRV's LAN Battle (Arcade) ----");
    out.comment("# off (the default), lan = other PCs on this network, loop = ZRV windows on this PC");
    out.set("ZRV_NET", netModeKey(s.netMode));
    if (s.netMode == NetMode::Lan) out.setUnlessEmpty("ZRV_NET_IP", s.netAddress);
    if (s.netMode == NetMode::Loop) {
        // Both numbers are held to 1..16, so 0 is written as 1 and 20 as 16.
        out.setNumber("ZRV_NET_INDEX", std::clamp(s.netIndex, 1, 16));
        out.setNumber("ZRV_NET_PEERS", std::clamp(s.netPeers, 1, 16));
    }
    out.endSection();
}

void writeEngineBass(SettingsText& out, const Settings& s) {
    out.comment("# ---- Sound: engine bass ----");
    out.comment("# The cars' engines and exhausts deeper: off (ZRV's own sound), low, medium (the default) or high");
    out.comment("# (up to +3 / +6 / +9 dB well below 150 Hz, half that at 150 Hz; in a race a soft limiter rounds off "
                "ZRV's loudest peaks)");
    // The clamp compares the enum's underlying numbers, so it works only while Off is the lowest
    // enumerator and High the highest. It brings a number out of range back to the nearer end.
    out.set("ZRV_ENGINE_BASS", engineBassKey(std::clamp(s.engineBass, EngineBass::Off, EngineBass::High)));
    out.endSection();
}

// The pack and the map are two keys, both written every time; soundPackSetting and
// soundPackMapSetting each work out their value from the whole settings.
void writeSoundPacks(SettingsText& out, const Settings& s) {
    out.comment("# ---- Sound: sound packs (your own engine sounds) ----");
    out.comment("# A pack folder (pack.json and its WAV files, made by Sound > Sound packs > Add sounds) for every "
                "car, or off;");
    out.comment("# ZRV plays it for the car you drive in place of its own engine. Per car: the map file (one '<car "
                "code> <folder>'");
    out.comment("# line per car, 'all <folder>' for the others), or off");
    out.set("ZRV_SOUND_PACK", soundPackSetting(s));
    out.set("ZRV_SOUND_PACK_MAP", soundPackMapSetting(s));
    out.endSection();
}

void writeFpsCounter(SettingsText& out, const Settings& s) {
    out.comment("# ---- FPS counter in ZRV's top left corner ----");
    out.comment(
        "# off (the default), simple (frames per second and frame time) or detailed (the stats below); F3 in ZRV goes");
    out.comment("# off -> simple -> detailed -> off while playing");
    // Relies on Detailed being the highest enumerator: a larger number becomes Detailed.
    out.set("ZRV_FPS_COUNTER", fpsCounterStyleKey(std::min(s.fpsCounter, FpsCounter::Detailed)));
    out.comment("# what detailed shows: all, or a list of fps, frametime, worst (the longest frame of the last "
                "second), low1 (1% low fps),");
    out.comment("# graph (frame times), cpu, gpu (load), ram, vram (use), resolution (internal), renderer (and the "
                "graphics card)");
    // An empty choice means all the stats, not none. The mask makes bits outside kAllFpsStats
    // count as empty too, so a value with only unknown bits also gives the full set; with at least
    // one known bit, the choice is passed on as it is.
    out.set("ZRV_FPS_STATS", fpsStatsText((s.fpsStats & kAllFpsStats) == 0 ? kAllFpsStats : s.fpsStats));
    out.endSection();
}

}  // namespace

// Fixes the order of these sections in the file. The writers only read the settings and share
// nothing but the output, so reordering the calls moves text and changes no value.
void writeFeatureSettings(SettingsText& out, const Settings& settings) {
    writeScreens(out, settings);
    writeTelemetry(out, settings);
    writeNetwork(out, settings);
    writeEngineBass(out, settings);
    writeSoundPacks(out, settings);
    writeFpsCounter(out, settings);
}

}  // namespace zrvstock
