// The sections on the picture and the window.
#include <algorithm>

#include "settings/device_choices.h"
#include "settings/value_names.h"
#include "settings/writer/sections.h"
#include "util/format.h"

namespace zrvstock {
namespace {

void writeVideoMode(SettingsText& out, const Settings& s) {
    out.comment("# ---- Picture: video mode and colour ----");
    out.comment(
        "# 480p = races and ZRV's menus in 480p (the default; the logos and 2-player races stay 480i, as on a PS2);");
    out.comment("# game = ZRV's own Options (480i menus, 480i / 1080i races, the closed section)");
    out.set("ZRV_RACE_MODE", s.gameVideoModes ? "game" : "480p");
    out.comment("# race colour: 32 = full colour (the default); 16 = 16-bit as the PS2 drew it, with its dithering");
    // Only 16 selects 16-bit colour; any other number, an unexpected one included, falls back to
    // the default of 32.
    out.set("ZRV_RACE_COLOUR", s.raceColour == 16 ? "16" : "32");
    out.endSection();
}

void writeScaling(SettingsText& out, const Settings& s) {
    out.comment("# ---- Picture: scaling ----");
    out.comment("# nearest, bilinear (the default), bicubic or lanczos. Scaling always acts across the picture; down");
    out.comment("# it acts only where the TV lines are flat (lines off; partly below strength 50)");
    // This key is limited to the plain filters named above, hence the Plain variant of the key
    // function. The stored choices hold a filter that is not plain under ZRVL_NB_UPSCALER.
    out.set("ZRV_PICTURE_FILTER", pictureFilterKeyPlain(s.pictureFilter));
    out.endSection();
}

// Takes no settings, as its three keys have the same values in every file.
void writeNoScanlines(SettingsText& out) {
    out.comment("# ---- Picture: no TV scanlines ----");
    out.set("HVR_DISPLAY_FILTER", "off");
    out.set("HVR_CRT_SCANLINES", "0");
    out.set("ZRV_PICTURE_FIT", "fill");
    out.endSection();
}

std::string lutText(const Settings& s) {
    // File mode with an empty path does not return here and ends as "off" on the next line, so the
    // key never names a file without a path.
    if (s.lutMode == LutMode::File && !s.lutFile.empty()) return s.lutFile;
    return s.lutMode == LutMode::HvrLook ? "hvr" : "off";
}

void writeColour(SettingsText& out, const Settings& s) {
    out.comment("# ---- Picture: colour (a colour LUT on the picture, before the TV lines) ----");
    out.comment("# off (the default), hvr = the HVR look (HVR's colours, matched from HVR and ZRV race pictures), or "
                "the path of");
    out.comment(
        "# a .cube file (3D; a relative path is from ZRV.exe's folder). Strength 0-100: 100 = the LUT's full colour");
    out.set("ZRV_LUT", lutText(s));
    // Written even when the LUT is off, so the chosen strength is still there when one is switched
    // on again.
    out.setNumber("ZRV_LUT_STRENGTH", std::clamp(s.lutStrength, 0, 100));
    out.endSection();
}

void writeInterlacedModes(SettingsText& out, const Settings& s) {
    out.comment("# ---- Other video modes (480i, 1080i): the two interlaced fields ----");
    out.comment(
        "# ZRV's 480i menus and car select, and 480i / 1080i races: blend (the default), adaptive, weave or bob;");
    out.comment("# interlace flicker 0-100 (0 = off)");
    out.set("ZRV_DEINTERLACE", deinterlaceName(s.deinterlace));
    out.setNumber("ZRV_SCANLINE_FIELD", std::clamp(s.interlaceFlicker, 0, 100));
    out.endSection();
}

void writeScreenShape(SettingsText& out, Aspect aspect) {
    out.comment("# ---- Screen shape ----");
    out.comment("# 16:9 (the default) or 4:3; square pixels = 4:3 with HVR_DISPLAY_ASPECT=pixels; 21:9, 32:9 or 48:9 "
                "(one screen):");
    out.comment("# races and replays that wide (ZRV's camera widened), ZRV's menus 16:9");
    // Square pixels need two keys: ZRV_ASPECT then says 4:3, and HVR_DISPLAY_ASPECT carries the
    // square pixels. For every other shape the second key must not be set, so it is written only
    // as a comment line that shows its form.
    if (aspect == Aspect::SquarePixels) {
        out.set("ZRV_ASPECT", aspectKey(Aspect::Tv4x3));
        out.set("HVR_DISPLAY_ASPECT", aspectKey(aspect));
    } else {
        out.set("ZRV_ASPECT", aspectKey(aspect));
        out.comment("# HVR_DISPLAY_ASPECT=pixels");
    }
    out.endSection();
}

// The order of the tests settles choices that are on together: a window wins over everything, and
// spanning wins over exclusive. With full screen, span and exclusive all set, the result is
// "span"; without full screen it is "0" whatever the other two say.
const char* fullScreenWord(const Settings& s) {
    if (!s.fullScreen) return "0";
    if (s.spanMonitors) return "span";
    return s.exclusiveFullScreen ? "exclusive" : "1";
}

void writeWindow(SettingsText& out, const Settings& s) {
    out.comment("# ---- Window ----");
    out.comment("# exclusive = full screen; 1 = borderless window over the monitor below; span = across all monitors;");
    out.comment("# 0 = a window of the size below");
    out.set("HVR_FULLSCREEN", fullScreenWord(s));
    // The size is written in the full-screen modes too, so it is not lost while they are in use.
    out.set("HVR_WINDOW_SIZE", format("%dx%d", s.windowWidth, s.windowHeight));
    out.comment("# The monitor: its desktop position x,y, then its name (without it ZRV opens on the main display).");
    // Without a chosen monitor the key is left out and only a sample comment line is written. A
    // real line with 0,0 would name a position, not the absence of a choice.
    if (const MonitorChoice& monitor = s.monitor; monitor.chosen)
        out.set("ZRV_MONITOR", monitorChoiceText(monitor));
    else
        out.comment("# ZRV_MONITOR=0,0");
    out.endSection();
}

}  // namespace

// The calls give the order of the sections in the file. Only the aspect is handed to
// writeScreenShape and nothing but the text to writeNoScanlines, which shows what each of them can
// depend on.
void writePictureSettings(SettingsText& out, const Settings& settings) {
    writeVideoMode(out, settings);
    writeScaling(out, settings);
    writeNoScanlines(out);
    writeColour(out, settings);
    writeInterlacedModes(out, settings);
    writeScreenShape(out, settings.aspect);
    writeWindow(out, settings);
}

}  // namespace zrvstock
