// The settings that are a choice among a few values. Their words and labels are in value_names.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zrvstock {

enum class PictureFitMode { Auto = 0, Fill = 1, WholeRows = 2 };
enum class BasePictureFilter { Nearest = 0, Sharp = 1, Smooth = 2 };
enum class PictureFilter { Nearest = 0, Bilinear = 1, Bicubic = 2, Lanczos = 3, Nis = 4, Tv = 5 };
enum class Deinterlace { Weave = 0, Bob = 1, Blend = 2, Adaptive = 3 };
// File goes with the path in ExtendedSettings::lutFile.
enum class LutMode { Off = 0, HvrLook = 1, File = 2 };
// Wide32x9 has the shape of two 16:9 pictures side by side, and Wide48x9 that of three.
enum class Aspect { Wide16x9 = 0, Tv4x3 = 1, SquarePixels = 2, Wide21x9 = 3, Wide32x9 = 4, Wide48x9 = 5 };
enum class ResolutionPreset { Custom = 0, Auto = 1, P720 = 2, P1080 = 3, P1440 = 4, P2160 = 5 };
enum class Drawing { Auto = 0, Exact = 1, Fast = 2 };
enum class Renderer { Auto = 0, Vulkan = 1, OpenGl = 2 };
enum class DetailLevel { Game = 0, Twice = 1, FourTimes = 2, Full = 3 };
enum class FpsCounter { Off = 0, Simple = 1, Detailed = 2 };

// Chosen needs a GUID or a joystick number from 0 to 3 beside it; without either, pad2ChoiceText
// writes "auto".
enum class Player2Mode { Auto = 0, Off = 1, Chosen = 2 };
// Webcam needs a number of 0 or more and Image a file name; otherwise cameraChoiceText writes
// "absent".
enum class EyeToyMode { Absent = 0, Shirt = 1, Webcam = 2, Image = 3 };

enum class StartLook { OneRow = 0, TwoRows = 1 };
enum class StartReaction { Instant = 0, Quick = 1, Normal = 2, Slow = 3 };
enum class JumpStartHold { FiveSeconds = 0, TenSeconds = 1 };
enum class RadarShow { Always = 0, Near = 1 };

enum class TelemetryLayoutChoice { None = 0, Timing = 1, Map = 2, Dash = 3, Mirror = 4 };
enum class MirrorPlace { Screen = 0, Both = 1, Page = 2 };
enum class ScreensMode { OneScreen = 0, MultiMonitor = 1, SideViews = 2, EveryView = 3, ThreeScreens = 4 };
enum class TopScreen { Off = 0, TopView = 1, LiveView = 2 };
enum class NetMode { Off = 0, Lan = 1, Loop = 2 };

enum class EngineBass { Off = 0, Low = 1, Medium = 2, High = 3 };
enum class SoundPackMode { Off = 0, EveryCar = 1, PerCar = 2 };

// 1 kW is about 1.36 PS or 1.34 hp.
enum class PowerUnit { Ps = 0, Hp = 1, Kw = 2 };
// 1 kgf m is about 9.81 Nm, and 1 lb ft about 1.36 Nm.
enum class TorqueUnit { Nm = 0, Kgfm = 1, Lbft = 2 };

// Bits of ExtendedSettings::cameraViews and cameraLock.
inline constexpr std::uint32_t kViewBumper = 1U << 0;
inline constexpr std::uint32_t kViewBonnet = 1U << 1;
inline constexpr std::uint32_t kViewRoof = 1U << 2;
inline constexpr std::uint32_t kViewClose = 1U << 3;
inline constexpr std::uint32_t kViewChase = 1U << 4;
inline constexpr std::uint32_t kViewFar = 1U << 5;
// Must grow with the kView bits above, because the mask of all views is made from it.
inline constexpr std::size_t kCameraViewCount = 6;
// With 6 views this is 64 - 1 = 63, the six lowest bits set.
inline constexpr std::uint32_t kAllCameraViews = (1U << kCameraViewCount) - 1;
// Bits 0, 1 and 2, so the value is 7.
inline constexpr std::uint32_t kDefaultLockedViews = kViewBumper | kViewBonnet | kViewRoof;

// ExtendedSettings::fpsStats has one bit for each of kFpsStatNames (value_names.h).
inline constexpr std::size_t kFpsStatCount = 11;
// With 11 figures this is 2048 - 1 = 2047. The shift is done in 32 bits, so the count must stay
// below 32.
inline constexpr std::uint32_t kAllFpsStats = (1U << kFpsStatCount) - 1;

}  // namespace zrvstock
