// The settings' choices as words of the file and labels of the pages, and the numbers that belong to them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/choices.h"

namespace zrvstock {

struct ExtendedSettings;

const char* pictureFitName(PictureFitMode fit);
const char* deinterlaceName(Deinterlace mode);
const char* eyeToyModeLabel(EyeToyMode mode);

const char* pictureFilterKey(PictureFilter filter);
const char* pictureFilterKeyPlain(PictureFilter filter);  // what the game gets: "bilinear" for the stored choices
const char* pictureFilterLabel(PictureFilter filter);
bool isPlainPictureFilter(PictureFilter filter);

const char* aspectKey(Aspect aspect);
const char* aspectLabel(Aspect aspect);
float aspectRatio(Aspect aspect);  // width / height
bool isWideAspect(Aspect aspect);  // wider than 16:9

// A scale is the internal resolution as a multiple of the console's.
const char* internalResLabel(int scale);
const char* internalResSize(int scale);
bool internalResOffered(int scale);
const char* internalResNote(int scale);
const char* internalResSpeedNote(int scale);
const char* internalResExactNote(int scale);

const char* resolutionPresetKey(ResolutionPreset preset);
const char* resolutionPresetLabel(ResolutionPreset preset);
// The scale that a preset asks for on a monitor of this height (0: unknown), or -1 when it leaves the scale alone.
int effectiveInternalRes(ResolutionPreset preset, int monitorHeight);
bool useFastDrawing(int scale, Drawing drawing);

const char* netModeKey(NetMode mode);
const char* engineBassKey(EngineBass bass);
const char* engineBassLabel(EngineBass bass);
int engineBassAmount(EngineBass bass);  // decibels
const char* fpsCounterStyleKey(FpsCounter style);

// The names of the bits of the two sets, bit 0 first.
inline constexpr std::array<const char*, kFpsStatCount> kFpsStatNames{
    "fps", "frametime", "worst", "low1", "graph", "cpu", "gpu", "ram", "vram", "resolution", "renderer"};
inline constexpr std::array<const char*, kCameraViewCount> kCameraViewNames{"bumper", "bonnet", "roof",
                                                                            "close",  "chase",  "far"};

// The readers keep the bits of the good names and say whether all names were good.
std::string fpsStatsText(std::uint32_t stats);
bool parseFpsStats(std::string_view text, std::uint32_t& stats);
std::string cameraViewsText(std::uint32_t views);
bool parseCameraViews(std::string_view text, std::uint32_t& views);

// The value of ZRV_SCREENS_GEOMETRY.
std::string screensGeometryText(const ExtendedSettings& settings);

}  // namespace zrvstock
