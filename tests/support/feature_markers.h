// The texts by which a full game program shows its features: all of them but the Classic build's.
#pragma once

#include <string_view>

namespace zrvtest {

inline constexpr char kFeatureMarkerBytes[] =
    "\0ZRV_RACE_MODE\0ZRV_RACE_COLOUR\0ZRV_ASPECT\0bicubic\0lanczos\0HVR_VKGL_PREPARE\0HVR_RENDERER"
    "\0HVR_DISPLAY_ASPECT\0span\0entering full screen (exclusive) now\0ZRV_NET\0ZRV_ENGINE_BASS\0ZRV_FPS_COUNTER"
    "\0ZRV_FPS_STATS\0ZRV internal resolution (full-m2)\0ZRV wider shapes (full-m2)\0ZRV race cameras (full-m2)"
    "\0ZRV more race cameras (full-m2)\0with ZRV own race HUD (hud-4).\0ZRV car and wheel detail (full-m2)"
    "\0ZRV three screens (full-m2)\0with ZRV Multi Monitor settings (multi-monitor).\0ZRV colour LUTs (colour-lut)"
    "\0ZRV texture smoothing (tex-smooth)\0ZRV_TEXTURE_REPLACE\0ZRV_EXTRA_CARS\0ZRV_RENDERER_PRETEND_VENDOR"
    "\0ZRV_SOUND_PACK\0ZRV_CHEATS\0ZRV_CHEAT_CARD\0missionfix\0ZRV_PAD2";

inline constexpr std::string_view kFeatureMarkers{kFeatureMarkerBytes, sizeof kFeatureMarkerBytes};

}  // namespace zrvtest
