/*
 * Turns the settings into the record that the game is started from, and fits its variables to the
 * feature flags of the program. buildLaunchSpec takes the plain record of baseLaunchSpec, adds an
 * argument and a log for a development tree, and passes it through adaptLaunchEnvironment. The
 * order there counts: variables are dropped or replaced by the tables first, then the camera look
 * and the drawing scale are fitted, and a multi-monitor rig writes its values last, over what the
 * earlier steps left.
 */
#include "launch/launch_environment.h"

#include <algorithm>

#include "launch/multi_monitor.h"
#include "platform/files.h"
#include "settings/game_environment.h"
#include "settings/value_names.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using Features = GameProgramFeatures;

// A variable is passed only to a program that has the feature; a variable with two rows needs both.
struct Need {
    std::string_view variable;
    // A pointer to a member, so that a row names a flag and the test reads it from whichever
    // features it is given.
    Features::Flag feature;
};

// The rows that envVarUnsupported answers from. ZRV_FPS_STATS stands here twice, so it is dropped
// when either fpsCounter or fpsStats is clear.
constexpr Need kBasicNeeds[] = {
    {"ZRV_RACE_MODE", &Features::raceMode},     {"ZRV_RACE_COLOUR", &Features::raceColour},
    {"ZRV_ASPECT", &Features::aspect},          {"HVR_DISPLAY_ASPECT", &Features::aspect},
    {"ZRV_ENGINE_BASS", &Features::engineBass}, {"ZRV_FPS_COUNTER", &Features::fpsCounter},
    {"ZRV_FPS_STATS", &Features::fpsCounter},   {"ZRV_FPS_STATS", &Features::fpsStats},
    {"ZRV_SOUND_PACK", &Features::soundPacks},  {"ZRV_SOUND_PACK_MAP", &Features::soundPacks},
};

// Only fitToProgram uses these rows; envVarUnsupported returns false for a name that stands here
// alone.
constexpr Need kFurtherNeeds[] = {
    {"ZRV_LUT", &Features::colourLuts},
    {"ZRV_LUT_STRENGTH", &Features::colourLuts},
    {"ZRV_CAM_LOOK", &Features::raceCameras},
    {"ZRV_CAM_LOOK_STICK", &Features::raceCameras},
    {"ZRV_CAM_FAR_CHASE", &Features::raceCameras},
    {"ZRV_CAM_LOCK", &Features::raceCameras},
    {"ZRV_CAM_LOCK", &Features::moreRaceCameras},
    {"ZRV_CAM_VIEWS", &Features::raceCameras},
    {"ZRV_CAM_VIEWS", &Features::moreRaceCameras},
    {"ZRV_TEX_SMOOTH", &Features::textureSmoothing},
    {"ZRV_TEXTURE_DUMP", &Features::textureReplace},
    {"ZRV_TEXTURE_DUMP_OPAQUE", &Features::textureReplace},
    {"ZRV_TEXTURE_REPLACE", &Features::textureReplace},
    {"ZRV_WHEEL_DETAIL", &Features::carWheelDetail},
    {"ZRV_CAR_DETAIL", &Features::carWheelDetail},
    {"ZRV_WHEEL_BLUR", &Features::carWheelDetail},
    {"ZRV_SCREENS", &Features::threeScreens},
    {"ZRV_SCREENS_GEOMETRY", &Features::threeScreens},
    {"HVR_GS_GL_FAST", &Features::internalResolution},
};

// A value that a program without the feature does not know, and the nearest one that it does.
struct Fallback {
    std::string_view variable;
    std::string_view value;
    Features::Flag feature;
    std::string_view instead;
};

// The rows are tried in order on the value as it then stands. No replacement is itself a value
// that another row replaces, so their order does not matter.
constexpr Fallback kFallbacks[] = {
    {"HVR_FULLSCREEN", "exclusive", &Features::exclusiveFullScreen, "1"},
    {"ZRV_PICTURE_FILTER", "bicubic", &Features::bicubic, "bilinear"},
    {"ZRV_PICTURE_FILTER", "lanczos", &Features::lanczos, "bilinear"},
    {"ZRV_ASPECT", "21:9", &Features::widerShapes, "16:9"},
    {"ZRV_ASPECT", "32:9", &Features::widerShapes, "16:9"},
    {"ZRV_ASPECT", "48:9", &Features::widerShapes, "16:9"},
};

// A name without a row has no needs, so it is passed on to the program.
bool hasUnmetNeed(std::span<const Need> needs, std::string_view name, const Features& features) {
    return std::ranges::any_of(needs,
                               [&](const Need& need) { return need.variable == name && !(features.*need.feature); });
}

void fitToProgram(Variables& variables, const Features& features) {
    // Dropping comes first, so the loop below sees only variables that the program reads.
    // ZRV_ASPECT goes altogether without the aspect flag; with it but without widerShapes, "21:9"
    // stays as "16:9".
    std::erase_if(variables, [&](const auto& variable) {
        return envVarUnsupported(variable.first, features) || hasUnmetNeed(kFurtherNeeds, variable.first, features);
    });
    for (auto& [name, value] : variables) {
        for (const Fallback& row : kFallbacks) {
            if (name == row.variable && value == row.value && features.lacks(row.feature)) value = row.instead;
        }
        // Without fpsStats the counter can only be on or off, so every other value becomes "on".
        if (name == "ZRV_FPS_COUNTER" && value != "off" && !features.fpsStats) value = "on";
        if (name == "HVR_RENDERER" && !features.rendererPretendVendor) value = "vk";
    }
}

// Looking around reads the game's right stick, so it is only safe while no other input is mapped onto that.
void fitLookToPad(Variables& variables, const PadMap& pad) {
    const PadMap standard;
    // Both axes have to be as in a default PadMap; one that is mapped otherwise is enough to turn
    // the look off.
    if (pad.sticks[StickAxis::RightX] == standard.sticks[StickAxis::RightX] &&
        pad.sticks[StickAxis::RightY] == standard.sticks[StickAxis::RightY]) {
        return;
    }
    for (auto& [name, value] : variables) {
        if (name == "ZRV_CAM_LOOK" && value == "360") value = "off";
    }
}

// The number is read as 64 bits and checked before it is narrowed. Otherwise 4294967297 could wrap
// round to 1 and pass for an offered scale.
bool isOfferedScale(std::string_view text) {
    std::int64_t scale = 0;
    return parseInt(text, scale) && std::in_range<int>(scale) && internalResOffered(static_cast<int>(scale));
}

void fitResolution(Variables& variables, const Settings& settings, const Features& features,
                   const MonitorEntry* monitor) {
    // 0 stands for a custom resolution, which leaves the stored scale and the stored drawing
    // choice to count. Without a monitor the preset is worked out from a height of 0.
    const int presetScale = settings.resolutionPreset == ResolutionPreset::Custom
                                ? 0
                                : effectiveInternalRes(settings.resolutionPreset, monitor ? monitor->height : 0);
    for (auto& [name, value] : variables) {
        if (name == "HVR_GS_GL_FAST" && presetScale > 0)
            value = useFastDrawing(presetScale, settings.drawing) ? "1" : "0";
        if (name != "HVR_GS_GL_SCALE") continue;
        if (presetScale > 0) value = std::to_string(presetScale);
        // This comes after the preset has been put in, so preset and custom scales are both
        // checked. Text that is no number also ends up as "1".
        if (features.lacks(&Features::internalResolution) || !isOfferedScale(value)) value = "1";
    }
}

}  // namespace

bool envVarUnsupported(std::string_view name, const GameProgramFeatures& features) {
    return hasUnmetNeed(kBasicNeeds, name, features);
}

void adaptLaunchEnvironment(LaunchSpec& spec, const Settings& settings, const GameProgramFeatures& features,
                            std::span<const MonitorEntry> monitors) {
    // When the features are not ok, nothing is dropped by the tables; the two fittings below still
    // run.
    if (features.ok) fitToProgram(spec.variables, features);
    fitLookToPad(spec.variables, settings.padMap);
    fitResolution(spec.variables, settings, features, targetMonitor(monitors, settings.monitor));

    const std::vector<RigScreen> rig = multiMonitorRig(settings, features, monitors);
    if (rig.empty()) return;
    // The front of a rig is the middle screen, since multiMonitorInstances lists it first and a
    // rig has at least two screens. The other screens get their records from
    // makeSecondaryLaunchSpecs.
    assignToScreen(spec, settings, rig.front(), static_cast<int>(rig.size()));
    // The rig has just set HVR_FULLSCREEN to "1", so the copy has no window for this size to apply
    // to.
    std::erase_if(spec.variables, [](const auto& variable) { return variable.first == "HVR_WINDOW_SIZE"; });
}

LaunchSpec baseLaunchSpec(const InstallPaths& install, const Settings& settings) {
    // Relative paths were checked from the launcher's current folder, and the game runs in another.
    Settings passed = settings;
    // An empty choice stays empty instead of being made into a path. Only the copy is changed, so
    // the user's settings keep the path as it was typed.
    if (const Path disc = utf8ToPath(settings.discImage); !disc.empty() && !disc.is_absolute()) {
        passed.discImage = pathToUtf8(absolutePath(disc));
    }
    LaunchSpec spec;
    spec.program = absolutePath(install.programPath);
    spec.workingFolder = install.root;
    spec.variables = buildGameEnvironment(passed, !install.isPackage);
    return spec;
}

LaunchSpec buildLaunchSpec(const InstallPaths& install, const Settings& settings, const GameProgramFeatures& features,
                           std::span<const MonitorEntry> monitors) {
    LaunchSpec spec = baseLaunchSpec(install, settings);
    // A package gets neither the CORE.elf argument nor a log file here, and
    // makeSecondaryLaunchSpecs takes the empty log path as a sign to name no logs for the side
    // copies.
    if (!install.isPackage) {
        spec.arguments = {pathToUtf8(install.coreElfPath)};
        spec.logFile = gameLogPath(install);
    }
    adaptLaunchEnvironment(spec, settings, features, monitors);
    return spec;
}

}  // namespace zrvstock
