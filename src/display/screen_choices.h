// The resolution presets, the screen modes, and how much of the screen the races fill.
// A `monitor` is the one that the game opens on, or null when none is known.
#pragma once

#include <span>
#include <string>

#include "display/picture_fit.h"
#include "launch/features.h"
#include "launch/monitors.h"

namespace zrvstock {

inline constexpr int kLargestInternalScale = 4;

int internalScaleOf(const Settings& settings);  // the stored one, within 1 to 4

// Gives the internal resolution what the preset asks for on this monitor. True when that changed it.
bool followResolutionPreset(Settings& settings, const GameProgramFeatures& features, const MonitorEntry* monitor);

// In a window, a fixed preset also sets the window's size if the monitor has room for it.
void chooseResolutionPreset(Settings& settings, ResolutionPreset preset, const MonitorEntry* monitor);

std::string resolutionPresetHint(const Settings& settings, ResolutionPreset preset, const MonitorEntry* monitor);
std::string internalResHint(int scale);

enum class ScreenMode { FullScreen = 0, Borderless = 1, Window = 2, AcrossMonitors = 3 };

ScreenMode screenModeOf(const Settings& settings);
void chooseScreenMode(Settings& settings, ScreenMode mode);

// The game's window or screen, and the races' picture in it.
struct RaceTarget {
    WindowSize size;
    PictureFit fit;

    WindowSize pictureSize() const;  // in whole pixels
};

RaceTarget raceTargetSize(const Settings& settings, std::span<const MonitorEntry> monitors);

std::string racesFillText(const RaceTarget& target, bool fullScreen);
std::string blackBarsText(const RaceTarget& target, bool fullScreen);

}  // namespace zrvstock
