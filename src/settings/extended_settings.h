// The larger part of the settings: picture, HUD, screens, network, sound and the launcher's page state.
// ZRVL_ keys are the launcher's own, and ZRVL_NB_ keys hold choices that the game program does not read.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/choices.h"
#include "settings/hud_placement.h"

namespace zrvstock {

struct StartLightsBox {
    float x = 50;  // the centre, in percent of the picture
    float y = 7.5F;
    int size = 100;  // percent, 40-250

    bool operator==(const StartLightsBox&) const = default;
};

// The random wait before the lights go out, 0-5 seconds.
struct StartDelay {
    float shortest = 0.2F;
    float longest = 3.0F;

    bool operator==(const StartDelay&) const = default;
};

// One screen's picture and the gap between two pictures.
struct ScreenGeometry {
    double widthMm = 698.1;
    double heightMm = 392.7;
    double gapMm = 18.1;

    bool operator==(const ScreenGeometry&) const = default;
};

struct CarSoundPack {
    std::uint32_t carCode = 0;  // 0: no car
    std::string folder;

    bool operator==(const CarSoundPack&) const = default;
};

// What the reader has met so far in a file, so that a key of an older launcher yields to the one that replaced it.
struct ReadingMarkers {
    bool presetRead = false;
    bool drawingRead = false;
    bool detailRead = false;
    bool hideRead = false;
    bool soundPackModeGiven = false;
    bool radarBackgroundRead = false;
    bool radarBoxRead = false;
    std::bitset<kHudBoxCount> boxRead;
    std::bitset<kHudBoxCount> boxReplaced;  // read as an earlier default and replaced by today's
    HudBoxes replacedBoxes{};               // those boxes as they were read
    HudDefaultsVersion hudDefaults = HudDefaultsVersion::Absent;

    // They tell how settings were read, not what they are, so they never make two records differ.
    bool operator==(const ReadingMarkers&) const { return true; }
};

inline constexpr std::size_t kMaxCompareCars = 4;

struct ExtendedSettings {
    // Picture and resolution
    bool gameVideoModes = false;                                 // ZRV_RACE_MODE; false: races and menus in 480p
    int raceColour = 32;                                         // ZRV_RACE_COLOUR, 16 or 32
    PictureFilter pictureFilter = PictureFilter::Bilinear;       // ZRV_PICTURE_FILTER, ZRVL_NB_UPSCALER
    LutMode lutMode = LutMode::Off;                              // ZRV_LUT
    std::string lutFile;                                         // ZRV_LUT, ZRVL_LUT_FILE
    int lutStrength = 100;                                       // ZRV_LUT_STRENGTH, percent
    int internalScale = 1;                                       // HVR_GS_GL_SCALE, 1-4
    ResolutionPreset resolutionPreset = ResolutionPreset::Auto;  // ZRVL_RES_PRESET
    Drawing drawing = Drawing::Auto;                             // ZRVL_DRAWING, HVR_GS_GL_FAST
    int effectsScale = 0;                                        // ZRV_EFFECTS_SCALE, 0 or 2-4
    Aspect aspect = Aspect::Wide16x9;                            // ZRV_ASPECT, HVR_DISPLAY_ASPECT
    bool spanMonitors = false;                                   // HVR_FULLSCREEN "span"
    bool exclusiveFullScreen = false;                            // HVR_FULLSCREEN "exclusive"

    // Renderer and detail
    Renderer renderer = Renderer::Auto;           // HVR_RENDERER
    bool presentThroughGl = false;                // ZRV_VK_PRESENT
    std::string rendererPrepared;                 // ZRVL_RENDERER_PREPARED: the last shader run and its result
    bool vsync = true;                            // ZRVL_NB_VSYNC
    FpsCounter fpsCounter = FpsCounter::Off;      // ZRV_FPS_COUNTER
    std::uint32_t fpsStats = kAllFpsStats;        // ZRV_FPS_STATS
    DetailLevel carDetail = DetailLevel::Game;    // ZRV_CAR_DETAIL
    DetailLevel wheelDetail = DetailLevel::Game;  // ZRV_WHEEL_DETAIL
    bool wheelBlur = true;                        // ZRV_WHEEL_BLUR
    bool textureSmoothing = false;                // ZRV_TEX_SMOOTH
    bool textureDump = false;                     // ZRV_TEXTURE_DUMP
    bool textureDumpOpaque = false;               // ZRV_TEXTURE_DUMP_OPAQUE
    bool textureReplace = false;                  // ZRV_TEXTURE_REPLACE
    bool mirrorDetail = false;                    // ZRVL_NB_MIRROR_DETAIL
    bool sharpTextureLod = false;                 // ZRVL_NB_TEXTURE_LOD
    bool effectDetail = false;                    // ZRVL_NB_EFFECT_DETAIL

    // Race Lab
    bool driveLog = false;      // ZRV_DRIVE_LOG
    bool aiDriverNames = true;  // ZRV_AI_DRIVERS

    // Race cameras and triggers
    std::uint32_t cameraViews = kAllCameraViews;     // ZRV_CAM_VIEWS, ZRV_CAM_FAR_CHASE
    std::uint32_t cameraLock = kDefaultLockedViews;  // ZRV_CAM_LOCK
    bool cameraLook360 = true;                       // ZRV_CAM_LOOK
    bool cameraLookTakesStick = true;                // ZRV_CAM_LOOK_STICK; false: shared with the game
    int triggerRange = 100;                          // ZRV_TRIGGER_RANGE, 30-100 percent

    // HUD
    HudBoxes hudBoxes = kDefaultHudBoxes;  // ZRV_HUD_<BOX>; ZRVL_HUD_<BOX> while the box is off
    HudElementLayouts hudElements{};       // ZRV_HUD_MOVE
    std::uint32_t hudHide = 0;             // ZRV_HUD_HIDE
    std::string hudPicture;                // ZRVL_HUD_PICTURE
    int hudZoomKey = 'Z';                  // ZRV_HUD_ZOOM_KEY (read only): a digit, a capital or 0
    int hudZoomPad = -1;                   // ZRV_HUD_ZOOM_PAD (read only): 1-17 or -1
    bool hudInMiddle = false;              // ZRVL_NB_HUD_WIDE; false: at the edges of a wide picture
    std::array<FullHudWidget, kStoredHudBoxes.size()> storedBoxes{};  // ZRVL_NB_HUD_<BOX>

    // Start lights
    bool startLights = false;                              // ZRV_START_LIGHTS
    int startCount = 5;                                    // ZRV_START_COUNT, 3-5
    StartLightsBox startLightsBox;                         // ZRV_START_LIGHTS_BOX
    StartLook startLook = StartLook::OneRow;               // ZRV_START_LOOK
    bool startHold = false;                                // ZRV_START_HOLD
    StartDelay startDelay;                                 // ZRV_START_DELAY
    StartReaction startAi = StartReaction::Normal;         // ZRV_START_AI
    bool startCarFree = false;                             // ZRV_START_CAR; false: held
    JumpStartHold startJump = JumpStartHold::FiveSeconds;  // ZRV_START_JUMP

    // Radar
    RadarShow radarShow = RadarShow::Always;           // ZRV_RADAR_SHOW
    int radarRange = 25;                               // ZRV_RADAR_RANGE, 10-80 metres
    std::uint32_t radarZoom = 0;                       // ZRV_RADAR_ZOOM (read only): one bit for each zoom range
    bool radarLabels = true;                           // ZRV_RADAR_LABELS
    int radarCars = 90;                                // ZRV_RADAR_CARS: opacity, 10-100 percent
    int radarBackground = 35;                          // ZRV_RADAR_BG: opacity, 0-100 percent
    RadarColours radarColours = kDefaultRadarColours;  // ZRV_RADAR_COLOURS

    // Telemetry
    int telemetryScreen = 0;       // ZRVL_TELEMETRY_SCREEN: the monitor's number, 1-16; 0: no window
    std::string telemetryMonitor;  // ZRV_TELEMETRY_MONITOR
    TelemetryLayoutChoice telemetryLayout = TelemetryLayoutChoice::None;  // ZRV_TELEMETRY_LAYOUT (read only)
    bool lanPages = false;                                                // ZRV_PAGES "lan": phones get the pages too
    MirrorPlace mirror = MirrorPlace::Screen;                             // ZRV_MIRROR
    bool telemetryMirror = false;                                         // ZRVL_TELE_MIRROR
    bool telemetryBlack = false;                                          // ZRV_TELE_BG
    bool phoneMirror = false;                                             // ZRVL_NB_PHONE_MIRROR

    // Screens and Multi Monitor Mode
    ScreensMode screensMode = ScreensMode::OneScreen;  // ZRV_SCREENS, ZRVL_NB_MM_MODE
    int multiMonitorLayout = 3;                        // ZRVL_NB_MM_LAYOUT, 3 or 6 screens
    bool sidesAngled = true;                           // ZRVL_NB_MM_ANGLE; false: "flat"
    bool sideAngleAuto = true;                         // ZRVL_NB_MM_ANGLE "auto"
    int sideAngle = 54;                                // ZRVL_NB_MM_ANGLE, 0-90 degrees
    ScreenGeometry screenGeometry;                     // ZRV_SCREENS_GEOMETRY, ZRVL_NB_MM_GEOMETRY
    int eyeDistanceCm = 70;                            // ZRVL_NB_MM_GEOMETRY, 20-400
    bool panorama = false;                             // ZRVL_NB_MM_PANORAMA: the gap is left out
    bool hudOnEveryScreen = false;                     // ZRVL_NB_MM_HUD
    bool liveView = false;                             // ZRVL_NB_MM_LIVE
    TopScreen topScreen = TopScreen::Off;              // ZRVL_NB_MM_TOP

    // Network
    NetMode netMode = NetMode::Off;  // ZRV_NET
    std::string netAddress;          // ZRV_NET_IP
    int netIndex = 1;                // ZRV_NET_INDEX, 1-16
    int netPeers = 6;                // ZRV_NET_PEERS, 1-16

    // Sound
    EngineBass engineBass = EngineBass::Medium;        // ZRV_ENGINE_BASS
    SoundPackMode soundPackMode = SoundPackMode::Off;  // ZRVL_SOUND_MODE
    std::string soundPackAll;                          // ZRVL_SOUND_ALL, ZRV_SOUND_PACK
    std::vector<CarSoundPack> soundPackCars;           // ZRVL_SOUND_CARS; one entry for a car at most
    std::string soundPackMapPath;                      // ZRV_SOUND_PACK_MAP: set by the launcher, never read back
    int soundTab = 0;                                  // ZRVL_SOUND_TAB, 0-1

    // The launcher's page state
    int displayTab = 0;                      // ZRVL_DISPLAY_TAB, 0-8
    bool otherModesOpen = false;             // ZRVL_OTHER_MODES_OPEN
    int previewZoom = 4;                     // ZRVL_PREVIEW_ZOOM, 1-8
    std::vector<int> compareCars;            // ZRVL_COMPARE_CARS: garage slots, 0-999, without repeats
    std::string compareStats;                // ZRVL_COMPARE_STATS
    PowerUnit powerUnit = PowerUnit::Hp;     // ZRVL_COMPARE_UNITS
    TorqueUnit torqueUnit = TorqueUnit::Nm;  // ZRVL_COMPARE_UNITS
    bool dealerPay = true;                   // ZRVL_DEALER_PAY
    int garageCard = 1;                      // ZRVL_GARAGE_CARD: the memory card slot on view, 1 or 2

    ReadingMarkers markers;

    bool operator==(const ExtendedSettings&) const = default;
};

}  // namespace zrvstock
