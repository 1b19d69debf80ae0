// The words that stand for the settings' choices in the file, shared by its reader and its writer.
// A table's first entry is its fallback; a value's first word is the one written, and later ones are also read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace zrvstock {

// One row of a table that is searched in both directions: wordFor goes from value to text,
// parseWord from text to value. The value may be an enum, a bool, an int or, in wheel_config.cpp,
// a pointer to a member.
template <typename Value>
struct Word {
    const char* text;
    Value value;
};

// The first row with the value wins, so the order of rows decides the spelling that is written:
// Deinterlace::Weave gives "weave", not "off", because "weave" stands earlier. Put a new synonym
// after the word that should be written.
template <typename Value, std::size_t Count>
constexpr const char* wordFor(const Word<Value> (&words)[Count], Value value) {
    for (const Word<Value>& word : words)
        if (word.value == value) return word.text;
    // Reached for a value that has no row, such as an enum made from a number out of range. An
    // array has at least one element, so there is a first word to return.
    return words[0].text;
}

// Leaves the target as it was when the text is none of the words.
template <typename Value, std::size_t Count>
constexpr bool parseWord(const Word<Value> (&words)[Count], std::string_view text, Value& target) {
    // The comparison is exact, so capitals or spaces around the word make it fail; pass text that
    // went through asWord or a similar step. A row with the text "" matches only an empty value.
    for (const Word<Value>& word : words) {
        if (text != word.text) continue;
        target = word.value;
        return true;
    }
    return false;
}

// The place of a name in a list of names, or -1.
int nameIndex(std::span<const char* const> names, std::string_view name);
// The names of the bits that are set, bit 0 first.
std::string bitNames(std::span<const char* const> names, std::uint32_t bits, std::string_view separator);

// Six words are read but only "off" and "on" are written. "true" and "false" are not among them,
// so parseWord refuses those here.
inline constexpr Word<bool> kOnOffWords[] = {{"off", false}, {"on", true},  {"0", false},
                                             {"1", true},    {"no", false}, {"yes", true}};

inline constexpr Word<PictureFitMode> kPictureFitWords[] = {
    {"auto", PictureFitMode::Auto}, {"fill", PictureFitMode::Fill}, {"integer", PictureFitMode::WholeRows}};

// "off" is an old-style synonym in effect: it reads as Weave and is written back as "weave".
inline constexpr Word<Deinterlace> kDeinterlaceWords[] = {{"blend", Deinterlace::Blend},
                                                          {"weave", Deinterlace::Weave},
                                                          {"bob", Deinterlace::Bob},
                                                          {"adaptive", Deinterlace::Adaptive},
                                                          {"off", Deinterlace::Weave}};

// Both "smooth" and an empty value read as Bilinear. Nis and Tv have no row here, so wordFor with
// this table would turn them into "bilinear"; they must be looked up in kUpscalerWords.
inline constexpr Word<PictureFilter> kPlainFilterWords[] = {
    {"bilinear", PictureFilter::Bilinear}, {"nearest", PictureFilter::Nearest}, {"bicubic", PictureFilter::Bicubic},
    {"lanczos", PictureFilter::Lanczos},   {"smooth", PictureFilter::Bilinear}, {"", PictureFilter::Bilinear}};

// The same enum as kPlainFilterWords, but only its two upscalers. Make sure that the value is one
// of them before calling wordFor, since Bilinear would come out as "nis".
inline constexpr Word<PictureFilter> kUpscalerWords[] = {{"nis", PictureFilter::Nis}, {"tv", PictureFilter::Tv}};

// Only the wide shapes: wordFor gives "21:9" for an Aspect other than these three.
inline constexpr Word<Aspect> kWideAspectWords[] = {
    {"21:9", Aspect::Wide21x9}, {"32:9", Aspect::Wide32x9}, {"48:9", Aspect::Wide48x9}};

inline constexpr Word<ResolutionPreset> kResolutionPresetWords[] = {
    {"custom", ResolutionPreset::Custom}, {"auto", ResolutionPreset::Auto},   {"720p", ResolutionPreset::P720},
    {"1080p", ResolutionPreset::P1080},   {"1440p", ResolutionPreset::P1440}, {"2160p", ResolutionPreset::P2160}};

inline constexpr Word<Drawing> kDrawingWords[] = {
    {"auto", Drawing::Auto}, {"exact", Drawing::Exact}, {"fast", Drawing::Fast}};

// The short forms stand before the long ones, so "vulkan" is read but "vk" is written. An empty
// value reads as Auto.
inline constexpr Word<Renderer> kRendererWords[] = {{"auto", Renderer::Auto},     {"vk", Renderer::Vulkan},
                                                    {"gl", Renderer::OpenGl},     {"vulkan", Renderer::Vulkan},
                                                    {"opengl", Renderer::OpenGl}, {"", Renderer::Auto}};

// Three words and the empty value share false, and "auto" comes first. A file that says "window"
// is therefore written back as "auto".
inline constexpr Word<bool> kPresentThroughGlWords[] = {{"auto", false}, {"gl", true}, {"window", false}, {"", false}};

inline constexpr Word<DetailLevel> kDetailWords[] = {{"game", DetailLevel::Game},
                                                     {"2x", DetailLevel::Twice},
                                                     {"4x", DetailLevel::FourTimes},
                                                     {"full", DetailLevel::Full},
                                                     {"zrv", DetailLevel::Game}};

// "on" and "1" choose Detailed, not Simple. They follow "detailed", which keeps that word as the
// one written.
inline constexpr Word<FpsCounter> kFpsCounterWords[] = {
    {"off", FpsCounter::Off},     {"simple", FpsCounter::Simple}, {"detailed", FpsCounter::Detailed},
    {"on", FpsCounter::Detailed}, {"1", FpsCounter::Detailed},    {"0", FpsCounter::Off},
    {"", FpsCounter::Off}};

// The word for true is "360"; "on" and "1" are refused, and parseWord then leaves the target as it
// was.
inline constexpr Word<bool> kCameraLookWords[] = {{"360", true}, {"off", false}, {"0", false}};
inline constexpr Word<bool> kLookStickWords[] = {{"take", true}, {"share", false}};

inline constexpr Word<WheelModel> kWheelModelWords[] = {
    {"dfp", WheelModel::DrivingForcePro}, {"df", WheelModel::DrivingForce}, {"zrforce", WheelModel::ZrForce}};

inline constexpr Word<MapDetail> kMapDetailWords[] = {{"detailed", MapDetail::Detailed}, {"simple", MapDetail::Simple}};

inline constexpr Word<TowerNames> kTowerNamesWords[] = {
    {"car", TowerNames::Car}, {"short", TowerNames::Short}, {"driver", TowerNames::Driver}};

inline constexpr Word<StartLook> kStartLookWords[] = {{"row", StartLook::OneRow}, {"two", StartLook::TwoRows}};

// The rows are not in order of speed: "normal" leads because the first row is what wordFor falls
// back to.
inline constexpr Word<StartReaction> kStartReactionWords[] = {{"normal", StartReaction::Normal},
                                                              {"instant", StartReaction::Instant},
                                                              {"quick", StartReaction::Quick},
                                                              {"slow", StartReaction::Slow}};

inline constexpr Word<bool> kStartCarFreeWords[] = {{"held", false}, {"free", true}};

// The h and t forms read as the same values, and the h form is written: "t10" becomes TenSeconds
// and goes back out as "h10".
inline constexpr Word<JumpStartHold> kJumpStartWords[] = {{"h5", JumpStartHold::FiveSeconds},
                                                          {"h10", JumpStartHold::TenSeconds},
                                                          {"t5", JumpStartHold::FiveSeconds},
                                                          {"t10", JumpStartHold::TenSeconds}};

inline constexpr Word<RadarShow> kRadarShowWords[] = {{"always", RadarShow::Always}, {"near", RadarShow::Near}};

inline constexpr Word<MirrorPlace> kMirrorWords[] = {{"screen", MirrorPlace::Screen},
                                                     {"both", MirrorPlace::Both},
                                                     {"page", MirrorPlace::Page},
                                                     {"", MirrorPlace::Screen}};

inline constexpr Word<NetMode> kNetModeWords[] = {
    {"off", NetMode::Off}, {"lan", NetMode::Lan}, {"loop", NetMode::Loop}, {"0", NetMode::Off}, {"", NetMode::Off}};

// An empty value means Medium, not Off. Medium also leads the table, ahead of the order of
// strength, to be the fallback.
inline constexpr Word<EngineBass> kEngineBassWords[] = {{"medium", EngineBass::Medium},
                                                        {"off", EngineBass::Off},
                                                        {"low", EngineBass::Low},
                                                        {"high", EngineBass::High},
                                                        {"", EngineBass::Medium}};

inline constexpr Word<SoundPackMode> kSoundPackModeWords[] = {
    {"off", SoundPackMode::Off}, {"all", SoundPackMode::EveryCar}, {"cars", SoundPackMode::PerCar}};

inline constexpr Word<PowerUnit> kPowerUnitWords[] = {
    {"hp", PowerUnit::Hp}, {"ps", PowerUnit::Ps}, {"kw", PowerUnit::Kw}};

inline constexpr Word<TorqueUnit> kTorqueUnitWords[] = {
    {"nm", TorqueUnit::Nm}, {"kgfm", TorqueUnit::Kgfm}, {"lbft", TorqueUnit::Lbft}};

// A bool with words of its own: "on" and "off" are not read here.
inline constexpr Word<bool> kSharpTextureWords[] = {{"ps2", false}, {"sharp", true}};
inline constexpr Word<bool> kHudInMiddleWords[] = {{"edges", false}, {"middle", true}};
// "middle" is false in this table but true in kHudInMiddleWords, so the two must not be swapped,
// although the compiler would accept it.
inline constexpr Word<bool> kHudOnEveryScreenWords[] = {{"middle", false}, {"every", true}};
// The values are the numbers themselves; a number without a row, such as 4, is written as "3".
inline constexpr Word<int> kMultiMonitorLayoutWords[] = {{"3", 3}, {"6", 6}};

inline constexpr Word<TopScreen> kTopScreenWords[] = {
    {"off", TopScreen::Off}, {"top", TopScreen::TopView}, {"live", TopScreen::LiveView}};

}  // namespace zrvstock
