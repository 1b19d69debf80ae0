// The sections from the renderer to the textures.
#include <algorithm>

#include "settings/value_names.h"
#include "settings/value_words.h"
#include "settings/writer/sections.h"

namespace zrvstock {
namespace {

// Each writer in this file adds explanatory lines and keys to the same text and ends its own
// section, so a writer can be changed without touching its neighbours. The words for a choice come
// from the shared word tables, so a new choice needs its word there first.
void writeRenderer(SettingsText& out, const Settings& s) {
    out.comment("# ---- Renderer: auto (Vulkan on an NVIDIA or AMD graphics card, OpenGL on any other), vk (Vulkan) or "
                "gl (OpenGL) ----");
    out.set("HVR_RENDERER", wordFor(kRendererWords, s.renderer));
    out.endSection();
}

void writeResolution(SettingsText& out, const Settings& s) {
    // The clamped value serves both the scale key and the fast-drawing decision below, so the two
    // lines cannot disagree: a stored 7 is written as 4 and the drawing is decided for 4.
    const int scale = std::clamp(s.internalScale, 1, 4);
    out.comment(
        "# ---- Resolution: ZRV's pictures drawn at 1 (native, 640 x 448), 2, 3 or 4 times the PS2's size ----");
    out.comment("# preset: auto (from the monitor), 720p (2x), 1080p (3x), 1440p (4x), 2160p (4x) or custom (the scale "
                "below as chosen)");
    // The preset's key is stored beside the scale, and neither is worked out from the other here.
    // Code that changes one of the two fields has to keep the other in step before writing.
    out.set("ZRVL_RES_PRESET", resolutionPresetKey(s.resolutionPreset));
    out.setNumber("HVR_GS_GL_SCALE", scale);
    out.comment("# drawing: auto (exact at native and 2x, fast at 3x and 4x), exact (the PS2's blending, exact for "
                "every pixel) or fast");
    out.comment("# (the graphics card's own blending); HVR_GS_GL_FAST is what ZRV gets: 0 exact, 1 fast (native is "
                "always exact)");
    // This key keeps the choice itself, auto included, while HVR_GS_GL_FAST holds only its outcome
    // for the present scale. By the rule in the text above, auto at scale 2 comes out as exact and
    // at scale 3 as fast; the outcome alone could not be turned back into auto.
    out.set("ZRVL_DRAWING", wordFor(kDrawingWords, s.drawing));
    out.setSwitch("HVR_GS_GL_FAST", useFastDrawing(scale, s.drawing));
    out.comment("# effects: ZRV's glow, light and reflection buffers drawn at this size (0: as the picture; 2-4: used "
                "only below the picture's)");
    out.setNumber("ZRV_EFFECTS_SCALE", s.effectsScale);
    out.comment("# frames shown: auto (through Vulkan) or gl (the older way, through OpenGL)");
    out.set("ZRV_VK_PRESENT", wordFor(kPresentThroughGlWords, s.presentThroughGl));
    out.endSection();
}

void writeRaceLab(SettingsText& out, const Settings& s) {
    out.comment("# ---- Race Lab ----");
    out.comment("# lap recorder: racelab-laps (the folder beside this file: one file per lap and one per race, for the "
                "Race Lab page;");
    out.comment("# F10 in a race stops and starts it) or off");
    // The setting is a plain switch but the key takes a folder, so "on" becomes this fixed folder
    // name. Renaming the folder means changing the text above as well.
    out.set("ZRV_DRIVE_LOG", s.driveLog ? "racelab-laps" : "off");
    out.comment("# the AI cars' drivers' names (the timing tower's driver names, the pages): racelab-data\\ai-lines "
                "(where the Race Lab's");
    out.comment("# Send to AI cars puts zrv-drivers.txt) or off (the AI cars keep their car names)");
    // The doubled backslash is C++ escaping; the file gets a single one, as in the text above.
    out.set("ZRV_AI_DRIVERS", s.aiDriverNames ? "racelab-data\\ai-lines" : "off");
    out.endSection();
}

void writeRaceCameras(SettingsText& out, const Settings& s) {
    out.comment("# ---- Race cameras ----");
    out.comment("# far chase: on = a chase view 1.5 times as far back, after ZRV's own views (the view button); off = "
                "ZRV's views");
    out.comment("# (for a ZRV program without ZRV_CAM_VIEWS; ZRV_CAM_VIEWS wins)");
    // This is one bit of the view mask that ZRV_CAM_VIEWS spells out in full, so both keys follow
    // from one field and there is no separate far chase setting to keep in step.
    out.setOnOff("ZRV_CAM_FAR_CHASE", (s.cameraViews & kViewFar) != 0);
    out.comment("# the views the view button goes through, in this order: bumper, bonnet, roof, close (chase), chase, "
                "far (chase)");
    // A mask without any known view counts as all views, so the view button is not left with
    // nothing to go through. The test looks only at the known bits: a mask holding just unknown
    // bits also gives the full list, while one with at least one known bit is passed on as it is.
    out.set("ZRV_CAM_VIEWS", cameraViewsText((s.cameraViews & kAllCameraViews) == 0 ? kAllCameraViews : s.cameraViews));
    out.comment(
        "# the views locked to the car's tilt (tilting with its body); the others keep the horizon level. ZRV's own:");
    out.comment("# bumper,bonnet,roof. none = no view locked");
    // No fallback here, unlike the line for the view button: an empty set is a real choice,
    // meaning that no view is locked.
    out.set("ZRV_CAM_LOCK", cameraViewsText(s.cameraLock));
    out.comment("# 360 = the right stick looks all the way round in races and springs back (only while it does not "
                "drive the car);");
    out.comment("# off = ZRV's own look buttons only");
    out.set("ZRV_CAM_LOOK", wordFor(kCameraLookWords, s.cameraLook360));
    out.comment("# with the 360 look on: take = in races the right stick only turns the view (ZRV does not see it "
                "there: accelerate");
    out.comment(
        "# and brake on the triggers or buttons); share = ZRV keeps it, and the look is off while ZRV drives with it");
    // Written whether or not the 360 look is on, so the choice for the stick is still there when
    // the look is switched on again.
    out.set("ZRV_CAM_LOOK_STICK", wordFor(kLookStickWords, s.cameraLookTakesStick));
    out.endSection();
}

void writeTriggers(SettingsText& out, const Settings& s) {
    out.comment("# ---- Controller triggers ----");
    out.comment(
        "# the L2 / R2 pressure at a trigger's full travel, 30..100 percent (100 = ZRV's full 255); lower spreads");
    out.comment("# the part ZRV uses over the whole trigger");
    // A value outside the range is moved to the nearest end rather than dropped: 10 is written as
    // 30, and 120 as 100.
    out.setNumber("ZRV_TRIGGER_RANGE", std::clamp(s.triggerRange, 30, 100));
    out.endSection();
}

void writeDetail(SettingsText& out, const Settings& s) {
    out.comment("# ---- Car and wheel detail ----");
    out.comment("# game = ZRV's own switching to simpler cars and wheels in the distance; 2x / 4x = full detail twice "
                "/ four times");
    out.comment(
        "# as far; full = always full detail. Wheel-spin blur: on = ZRV's blurred rims at speed, off = sharp rims");
    // Cars and wheels use the same word table, so a word added for one becomes valid for the other
    // too.
    out.set("ZRV_CAR_DETAIL", wordFor(kDetailWords, s.carDetail));
    out.set("ZRV_WHEEL_DETAIL", wordFor(kDetailWords, s.wheelDetail));
    out.setOnOff("ZRV_WHEEL_BLUR", s.wheelBlur);
    out.endSection();
}

void writeTextureSmoothing(SettingsText& out, const Settings& s) {
    out.comment("# ---- Texture smoothing ----");
    out.comment("# on = at an internal resolution of 2x and above, fine textures ZRV draws sharp on 3D surfaces are "
                "filtered smooth");
    out.comment("# (no shimmer); off = as the PS2 drew them (the default). Never at native resolution");
    // The internal scale is not looked at here: the switch is written as chosen even at native
    // resolution, where the text above says it does nothing.
    out.setOnOff("ZRV_TEX_SMOOTH", s.textureSmoothing);
    out.endSection();
}

void writeTexturePacks(SettingsText& out, const Settings& s) {
    out.comment("# ---- Texture dump and replacement ----");
    out.comment("# ZRV_TEXTURE_DUMP on = every texture ZRV draws saved once as a PNG in texture-dump next to ZRV.exe "
                "(menus and");
    out.comment(
        "# track/race-NN); ZRV_TEXTURE_DUMP_OPAQUE on = also copies without transparency in texture-dump/_opaque.");
    out.comment("# ZRV_TEXTURE_REPLACE on = PNGs in texture-replace next to ZRV.exe (named like the dump's, any size) "
                "drawn instead.");
    // The three switches are written independently of each other. The opaque one keeps its value
    // while the dump itself is off.
    out.setOnOff("ZRV_TEXTURE_DUMP", s.textureDump);
    out.setOnOff("ZRV_TEXTURE_DUMP_OPAQUE", s.textureDumpOpaque);
    out.setOnOff("ZRV_TEXTURE_REPLACE", s.textureReplace);
    out.endSection();
}

}  // namespace

// The order of these calls is the order of the sections in the file, which the game program relies
// on. A new section belongs in a function of its own that ends itself, called at its place in this
// list.
void writeGraphicsSettings(SettingsText& out, const Settings& settings) {
    writeRenderer(out, settings);
    writeResolution(out, settings);
    writeRaceLab(out, settings);
    writeRaceCameras(out, settings);
    writeTriggers(out, settings);
    writeDetail(out, settings);
    writeTextureSmoothing(out, settings);
    writeTexturePacks(out, settings);
}

}  // namespace zrvstock
