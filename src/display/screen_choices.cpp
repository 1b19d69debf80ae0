/*
 * Translates between the stored settings and the choices for resolution and screen mode, and
 * measures the races' picture in its window or screen. A preset takes effect in two steps:
 * chooseResolutionPreset stores it and may resize the window, while followResolutionPreset turns
 * it into an internal scale for the monitor. raceTargetSize supplies the size and fit that
 * racesFillText and blackBarsText put into words.
 */
#include "display/screen_choices.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "settings/settings.h"
#include "settings/value_names.h"
#include "util/format.h"

namespace zrvstock {
namespace {

std::optional<WindowSize> fixedSizeOf(ResolutionPreset preset) {
    switch (preset) {
        case ResolutionPreset::P720: return WindowSize{1280, 720};
        case ResolutionPreset::P1080: return WindowSize{1920, 1080};
        case ResolutionPreset::P1440: return WindowSize{2560, 1440};
        case ResolutionPreset::P2160: return WindowSize{3840, 2160};
        default: return std::nullopt;
    }
}

int scaleOn(const MonitorEntry* monitor, ResolutionPreset preset) {
    // Without a monitor the height passed on is 0. followResolutionPreset keeps the stored scale
    // when the result is below 1.
    return effectiveInternalRes(preset, monitor ? monitor->height : 0);
}

WindowSize boundingSize(std::span<const MonitorEntry> monitors) {
    // Needs at least one monitor, or the subtractions at the end overflow; raceTargetSize checks
    // for that. Positions can be negative: 1280 × 1024 at x = -1280 beside 1920 × 1080 at 0, both
    // at y = 0, gives 3200 × 1080.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const MonitorEntry& monitor : monitors) {
        left = std::min(left, monitor.x);
        top = std::min(top, monitor.y);
        right = std::max(right, monitor.x + monitor.width);
        bottom = std::max(bottom, monitor.y + monitor.height);
    }
    return {right - left, bottom - top};
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

const char* surfaceName(bool fullScreen) { return fullScreen ? "screen" : "window"; }

}  // namespace

int internalScaleOf(const Settings& settings) { return std::clamp(settings.internalScale, 1, kLargestInternalScale); }

bool followResolutionPreset(Settings& settings, const GameProgramFeatures& features, const MonitorEntry* monitor) {
    if (features.lacks(&GameProgramFeatures::internalResolution)) return false;
    const int scale = scaleOn(monitor, settings.resolutionPreset);
    // True stands for a real change, so a second call with the same preset and monitor returns
    // false.
    if (scale < 1 || scale == settings.internalScale) return false;
    settings.internalScale = scale;
    return true;
}

void chooseResolutionPreset(Settings& settings, ResolutionPreset preset, const MonitorEntry* monitor) {
    settings.resolutionPreset = preset;
    const std::optional<WindowSize> size = fixedSizeOf(preset);
    if (settings.fullScreen || !size) return;
    // An unknown monitor does not hold the new size back. On a 2560 × 1440 monitor the 3840 × 2160
    // preset is stored, but the window keeps its size.
    if (monitor && (monitor->width < size->width || monitor->height < size->height)) return;
    settings.windowWidth = size->width;
    settings.windowHeight = size->height;
}

std::string resolutionPresetHint(const Settings& settings, ResolutionPreset preset, const MonitorEntry* monitor) {
    const int scale = scaleOn(monitor, preset);
    if (const auto size = fixedSizeOf(preset)) return format("%d × %d · %d×", size->width, size->height, scale);
    if (preset == ResolutionPreset::Auto) return monitor ? format("%d× here", scale) : "your screen";
    return format("%s, set below", internalResLabel(internalScaleOf(settings)));
}

std::string internalResHint(int scale) {
    const std::string size = internalResSize(scale);
    return scale == 1 ? size + " (ZRV's own)" : size + " · " + internalResSpeedNote(scale);
}

ScreenMode screenModeOf(const Settings& settings) {
    if (!settings.fullScreen) return ScreenMode::Window;
    // spanMonitors takes precedence over exclusiveFullScreen, and neither counts in a window.
    if (settings.spanMonitors) return ScreenMode::AcrossMonitors;
    return settings.exclusiveFullScreen ? ScreenMode::FullScreen : ScreenMode::Borderless;
}

void chooseScreenMode(Settings& settings, ScreenMode mode) {
    // All three flags are written, so nothing of the earlier mode is left for screenModeOf to
    // read.
    settings.fullScreen = mode != ScreenMode::Window;
    settings.spanMonitors = mode == ScreenMode::AcrossMonitors;
    settings.exclusiveFullScreen = mode == ScreenMode::FullScreen;
}

WindowSize RaceTarget::pictureSize() const { return {rounded(fit.width), rounded(fit.height)}; }

RaceTarget raceTargetSize(const Settings& settings, std::span<const MonitorEntry> monitors) {
    const bool spans = screenModeOf(settings) == ScreenMode::AcrossMonitors && !monitors.empty();
    const WindowSize size =
        spans ? boundingSize(monitors) : gameWindowSize(settings, targetMonitor(monitors, settings.monitor));
    // The races are fitted with Fill whatever settings.pictureFit says; planPreview takes only the
    // size from here and makes its own fit.
    return {size, fitPicture(static_cast<float>(size.width), static_cast<float>(size.height), kGamePictureLines,
                             aspectRatio(settings.aspect), PictureFitMode::Fill)};
}

std::string racesFillText(const RaceTarget& target, bool fullScreen) {
    const WindowSize picture = target.pictureSize();
    return format("Races fill %d × %d of the %s's %d × %d", picture.width, picture.height, surfaceName(fullScreen),
                  target.size.width, target.size.height);
}

std::string blackBarsText(const RaceTarget& target, bool fullScreen) {
    const char* surface = surfaceName(fullScreen);
    const int above = static_cast<int>(target.fit.y);
    const int beside = rounded(target.fit.x);
    // The bars above are tested first, so only one pair is reported, and bars under 2 px count as
    // none. With fit.y at 0 and fit.x at 240 the text gives 240 px at the sides.
    if (above >= 2) return format("Black bars %d px above and below: the shape is wider than the %s.", above, surface);
    if (beside < 2) return "No black bars.";
    return format("Black bars %d px at the sides: the shape is narrower than the %s.", beside, surface);
}

}  // namespace zrvstock
