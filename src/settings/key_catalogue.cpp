/*
 * Builds the lists of setting names that the launcher handles and tells test switches apart from
 * settings. The fixed names stand in tables, while the names of the HUD boxes are made at run time
 * from the box table, so a box added there brings its own keys. The managed list takes in the
 * whole extended list through that list's accessor. Each list is built by the first call that
 * needs it and is then handed out by reference. The test-switch check has two tables of its own
 * and touches neither list.
 */
#include "settings/key_catalogue.h"

#include <algorithm>

#include "settings/hud_placement.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// clang-format off
constexpr std::string_view kBaseKeys[] = {
    "ZRV_DISC_IMAGE", "HVR_DISPLAY_FILTER", "HVR_CRT_SCANLINES", "ZRV_PICTURE_FIT", "ZRV_SCANLINE_FIELD",
    "ZRV_PICTURE_FILTER", "ZRV_DEINTERLACE", "HVR_FULLSCREEN", "HVR_WINDOW_SIZE", "ZRV_MONITOR", "HVR_VIBRATION",
    "KIRX_INPUT", "KIRX_WHEEL", "KIRX_WHEEL_DEVICE", "KIRX_WHEEL_PEDALS", "KIRX_WHEEL_MODEL", "KIRX_WHEEL_ROTATION",
    "KIRX_WHEEL_STEER_INVERT", "KIRX_WHEEL_FFB", "KIRX_WHEEL_FFB_GAIN", "KIRX_WHEEL_FFB_INVERT", "KIRX_WHEEL_LINES",
    "ZRV_MC0", "ZRV_MC1", "ZRV_USB", "ZRV_USB_ROOT", "ZRV_EYETOY", "ZRVL_PREVIEW", "ZRVL_EXE", "ZRVL_LAST_PLAYED",
    "ZRVL_LAST_EXIT", "ZRVL_LAST_MINUTES", "ZRVL_FFB_ABOVE_CAP", "ZRVL_WHEEL_NAME", "ZRVL_PEDALS_NAME",
    "ZRVL_EYETOY", "ZRVL_EYETOY_CAMERA", "ZRV_PAD2", "ZRVL_PAD2_NAME", "ZRV_CHEATS", "ZRV_CHEAT_CARD",
    "ZRV_CHEAT_CARD_LIST", "ZRV_CHEAT_CARD_KEY", "ZRV_CHEAT_CARD_PLACE", "ZRV_CHEAT_CARD_FOLLOW",
    "ZRVL_CHEATS_TICKED", "ZRVL_CHEATS_PAPER"};

// Fixed names only; listExtendedKeys() adds those of the HUD boxes. Nothing removes duplicates, so
// a box with the keyName HIDE or MOVE would list ZRV_HUD_HIDE or ZRV_HUD_MOVE twice.
constexpr std::string_view kNamedExtendedKeys[] = {
    "ZRV_RACE_MODE", "ZRV_RACE_COLOUR", "ZRV_ASPECT", "HVR_DISPLAY_ASPECT", "HVR_RENDERER", "ZRVL_RES_PRESET",
    "HVR_GS_GL_SCALE", "HVR_GS_GL_FAST", "ZRVL_DRAWING", "ZRV_EFFECTS_SCALE", "ZRV_UPSCALER", "ZRV_DLSS_DRAW",
    "ZRV_VK_PRESENT", "ZRV_CAR_LIGHTING", "ZRV_AO", "ZRV_AO_STRENGTH", "ZRV_SSR", "ZRV_RELIGHT", "ZRV_SHADOWS",
    "ZRV_SUN_GLOW", "ZRV_BLOOM", "ZRV_DRIVE_LOG", "ZRV_AI_DRIVERS", "ZRV_CAM_FAR_CHASE", "ZRV_CAM_LOOK",
    "ZRV_CAM_LOOK_STICK", "ZRV_TRIGGER_RANGE", "ZRV_CAM_VIEWS", "ZRV_CAM_LOCK", "ZRV_CAR_DETAIL",
    "ZRV_WHEEL_DETAIL", "ZRV_WHEEL_BLUR", "ZRV_SCREENS", "ZRV_SCREENS_GEOMETRY", "ZRV_PAGES",
    "ZRV_TELEMETRY_MONITOR", "ZRV_TELEMETRY_LAYOUT", "ZRVL_TELEMETRY_SCREEN", "ZRV_MIRROR", "ZRVL_TELE_MIRROR",
    "ZRV_TELE_BG", "ZRV_NET", "ZRV_NET_IP", "ZRV_NET_INDEX", "ZRV_NET_PEERS", "ZRV_ENGINE_BASS", "ZRV_FPS_COUNTER",
    "ZRV_FPS_STATS", "ZRV_LUT", "ZRV_LUT_STRENGTH", "ZRVL_LUT_FILE", "ZRV_TEX_SMOOTH", "ZRV_TEXTURE_DUMP",
    "ZRV_TEXTURE_DUMP_OPAQUE", "ZRV_TEXTURE_REPLACE", "ZRV_EXTRA_CARS", "ZRVL_EDITION", "ZRVL_DISPLAY_TAB",
    "ZRVL_OTHER_MODES_OPEN", "ZRVL_PREVIEW_ZOOM", "ZRVL_COMPARE_CARS", "ZRVL_COMPARE_STATS", "ZRVL_COMPARE_UNITS",
    "ZRVL_DEALER_PAY", "ZRVL_GARAGE_CARD", "ZRVL_RENDERER_PREPARED", "ZRV_SOUND_PACK", "ZRV_SOUND_PACK_MAP",
    "ZRVL_SOUND_MODE", "ZRVL_SOUND_ALL", "ZRVL_SOUND_CARS", "ZRVL_SOUND_TAB", "ZRV_START_LIGHTS", "ZRV_START_COUNT",
    "ZRV_HUD_HIDE", "ZRVL_HUD_DEFAULTS", "ZRV_START_LIGHTS_BOX", "ZRV_START_LOOK", "ZRVL_HUD_PICTURE",
    "ZRV_HUD_MOVE", "ZRV_RADAR_SHOW", "ZRV_RADAR_RANGE", "ZRV_RADAR_ZOOM", "ZRV_RADAR_LABELS", "ZRV_RADAR_CARS",
    "ZRV_RADAR_COLOURS", "ZRV_RADAR_BG", "ZRV_HUD_ZOOM_KEY", "ZRV_HUD_ZOOM_PAD", "ZRV_START_HOLD",
    "ZRV_START_DELAY", "ZRV_START_AI", "ZRV_START_CAR", "ZRV_START_JUMP", "ZRVL_NB_UPSCALER",
    "ZRVL_NB_NIS_SHARPNESS", "ZRVL_NB_CRT_CURVE", "ZRVL_NB_CRT_GLOW", "ZRVL_NB_CRT_MASK", "ZRVL_NB_INTERNAL_RES",
    "ZRVL_NB_DRAWING", "ZRVL_NB_ASPECT", "ZRVL_NB_VSYNC", "ZRVL_NB_FPS_COUNTER", "ZRVL_NB_CAR_DETAIL",
    "ZRVL_NB_WHEEL_DETAIL", "ZRVL_NB_WHEEL_BLUR", "ZRVL_NB_MIRROR_DETAIL", "ZRVL_NB_TEXTURE_LOD",
    "ZRVL_NB_EFFECT_DETAIL", "ZRVL_NB_HUD_WIDE", "ZRVL_NB_HUD_HIDE_MAP", "ZRVL_NB_HUD_HIDE_POSITION",
    "ZRVL_NB_START_LIGHTS", "ZRVL_NB_START_COUNT", "ZRVL_NB_START_RANDOM_MS", "ZRVL_NB_START_AI_MS",
    "ZRVL_NB_PHONE_MIRROR", "ZRVL_NB_MM_MODE", "ZRVL_NB_MM_LAYOUT", "ZRVL_NB_MM_ANGLE", "ZRVL_NB_MM_GEOMETRY",
    "ZRVL_NB_MM_PANORAMA", "ZRVL_NB_MM_HUD", "ZRVL_NB_MM_LIVE"};

// Compared as whole names. HVR_TEXTURE_DUMP is a test switch, while ZRV_TEXTURE_DUMP is an
// ordinary setting.
constexpr std::string_view kTestSwitches[] = {
    "ZRV_CHEAT_CARD_TEST", "ZRV_CHEATS_TEST_NODAY", "ZRV_PAD2_REPLAY", "ZRV_RACE_VIDEO_MODE",
    "ZRV_RACE_VIDEO_BLEND", "ZRV_SCREEN_ASPECT", "ZRV_MENU_MODE", "ZRV_MENU_480P_FROM", "ZRV_MENU_480P_CAR",
    "ZRV_AI_PILOT", "HVR_PAD_REPLAY", "KIRX_WHEEL_REPLAY", "KIRX_WHEEL_FFB_LOG", "ZRV_USB_TRACE", "HVR_GS_THREAD",
    "HVR_RAM_DUMP", "HVR_TEXTURE_DUMP", "HVR_SOUND_CAPTURE", "ZRV_IPU_DUMP", "HVR_BOOT_DUMP_PREFIX",
    "HVR_VKGL_PRESENT_DUMP", "HVR_GS_GL_DUMP_PROGRAMS", "HVR_VU1_VERIFY_DUMP", "HVR_VU0_RECORD"};

// These match any key that begins with them, so an entry must not be the start of a real setting:
// HVR_GS alone would also catch HVR_GS_GL_SCALE.
constexpr std::string_view kTestSwitchPrefixes[] = {
    "HVR_PRESENT_SHOT", "KIRX_SCANLINE_SHOT", "HVR_WINDOW_SHOT", "HVR_FRAME_GEN_SHOT", "HVR_GS_COMPARE",
    "HVR_VU1_RECORD", "HVR_GFX_TRACE", "HVR_GS_SNAPSHOT", "HVR_VK_TEST"};
// clang-format on

std::vector<std::string> listExtendedKeys() {
    std::vector<std::string> keys(std::begin(kNamedExtendedKeys), std::end(kNamedExtendedKeys));
    // Only the boxes in kStoredHudBoxes get a ZRVL_NB_HUD_ key, and the HudBox value itself is the
    // index into kHudBoxInfo.
    for (const HudBox box : kStoredHudBoxes) keys.push_back(std::string("ZRVL_NB_HUD_") + kHudBoxInfo[box].keyName);
    // Two keys for each box, differing only in prefix: a keyName of SPEED would give ZRV_HUD_SPEED
    // and ZRVL_HUD_SPEED.
    for (const HudBoxInfo& box : kHudBoxInfo) {
        keys.push_back(std::string("ZRV_HUD_") + box.keyName);
        keys.push_back(std::string("ZRVL_HUD_") + box.keyName);
    }
    return keys;
}

std::vector<std::string> listManagedKeys() {
    std::vector<std::string> keys(std::begin(kBaseKeys), std::end(kBaseKeys));
    // Both iterators belong to the same vector only because the accessor returns a reference; with
    // a return by value they would come from two different temporaries.
    keys.insert(keys.end(), extendedSettingKeys().begin(), extendedSettingKeys().end());
    return keys;
}

}  // namespace

const std::vector<std::string>& extendedSettingKeys() {
    static const std::vector<std::string> keys = listExtendedKeys();
    return keys;
}

const std::vector<std::string>& managedSettingKeys() {
    // The first call here may also build the extended list. The dependency must stay one-way,
    // because a static whose initialiser calls back into its own function is undefined behaviour.
    static const std::vector<std::string> keys = listManagedKeys();
    return keys;
}

bool isTestSwitchKey(std::string_view key) {
    // The tables are in upper case, so the key is trimmed and raised first: " hvr_gs_compare_2 "
    // is found by its prefix, while HVR_GS_THREAD_2 matches nothing.
    const std::string name = toUpper(trim(key));
    return std::ranges::find(kTestSwitches, name) != std::end(kTestSwitches) ||
           std::ranges::any_of(kTestSwitchPrefixes, [&](std::string_view prefix) { return name.starts_with(prefix); });
}

}  // namespace zrvstock
