/*
 * Finds out what a program file can do by looking for known texts in its data sections. Two marker
 * tables pair each flag with its text; addTexts puts both into one TextFinder, visitPeDataSections
 * feeds it the sections, and setFlags carries the results back into the two records. Tables and
 * finder are linked by position alone, so texts must be added and flags read in the same order.
 * The same tables also fill the pretended records, which need no file.
 */
#include "launch/probe.h"

#include <algorithm>
#include <span>

#include "launch/pe_file.h"
#include "launch/text_finder.h"
#include "util/format.h"

namespace zrvstock {
namespace {

enum class Match {
    WholeString,  // between two NULs, so that "ZRV_NET" is not found in "ZRV_NET_INDEX"
    // Also matches inside a longer string, as is needed for a text that does not end where the
    // string does.
    Anywhere,
};

template <typename Features>
struct Marker {
    bool Features::*flag;
    std::string_view text;
    Match match = Match::WholeString;
};

// Ends with its bracket still open, so both tables look for it with Match::Anywhere: more text may
// follow it in the file.
constexpr std::string_view kClassicMarker = "ZRV_CLASSIC_BUILD=1 (ZRV Vedezorivavar";

using Program = GameProgramFeatures;
// A row's position is also its index in the finder. A new row is enough for probing and for
// fullProgramFeatures, but describeGameProgram has its own list and shows the flag only when it is
// added there too. A short text such as "span" needs WholeString, or it would be found inside
// longer words.
constexpr Marker<Program> kProgramMarkers[] = {
    {&Program::raceMode, "ZRV_RACE_MODE"},
    {&Program::raceColour, "ZRV_RACE_COLOUR"},
    {&Program::aspect, "ZRV_ASPECT"},
    {&Program::bicubic, "bicubic"},
    {&Program::lanczos, "lanczos"},
    {&Program::vulkanPrepare, "HVR_VKGL_PREPARE"},
    {&Program::rendererChoice, "HVR_RENDERER"},
    {&Program::displayAspect, "HVR_DISPLAY_ASPECT"},
    {&Program::span, "span"},
    {&Program::exclusiveFullScreen, "full screen (exclusive)", Match::Anywhere},
    {&Program::lan, "ZRV_NET"},
    {&Program::engineBass, "ZRV_ENGINE_BASS"},
    {&Program::fpsCounter, "ZRV_FPS_COUNTER"},
    {&Program::fpsStats, "ZRV_FPS_STATS"},
    {&Program::internalResolution, "ZRV internal resolution (full-m2)"},
    {&Program::widerShapes, "ZRV wider shapes (full-m2)"},
    {&Program::raceCameras, "ZRV race cameras (full-m2)"},
    {&Program::moreRaceCameras, "ZRV more race cameras (full-m2)"},
    {&Program::ownRaceHud, "ZRV own race HUD (hud-4)", Match::Anywhere},
    {&Program::carWheelDetail, "ZRV car and wheel detail (full-m2)"},
    {&Program::threeScreens, "ZRV three screens (full-m2)"},
    {&Program::multiMonitor, "ZRV Multi Monitor settings (multi-monitor)", Match::Anywhere},
    {&Program::colourLuts, "ZRV colour LUTs (colour-lut)"},
    {&Program::textureSmoothing, "ZRV texture smoothing (tex-smooth)"},
    {&Program::textureReplace, "ZRV_TEXTURE_REPLACE"},
    {&Program::extraCars, "ZRV_EXTRA_CARS"},
    {&Program::rendererPretendVendor, "ZRV_RENDERER_PRETEND_VENDOR"},
    {&Program::classicBuild, kClassicMarker, Match::Anywhere},
    {&Program::soundPacks, "ZRV_SOUND_PACK"},
};

// These come after the program markers in the finder: the table above has 29 rows, so
// cheatSwitches is index 29 and player2 is 32.
constexpr Marker<GameFeatures> kGameMarkers[] = {
    {&GameFeatures::cheatSwitches, "ZRV_CHEATS"},
    {&GameFeatures::inGameCard, "ZRV_CHEAT_CARD"},
    {&GameFeatures::missionHallFix, "missionfix"},
    {&GameFeatures::player2, "ZRV_PAD2"},
    {&GameFeatures::classicBuild, kClassicMarker, Match::Anywhere},
};

template <typename Features>
void addTexts(std::span<const Marker<Features>> markers, std::vector<std::string>& texts) {
    for (const Marker<Features>& marker : markers) {
        const std::string text(marker.text);
        // Adding a char to a std::string keeps the NUL as a real character, so "span" becomes six
        // characters to search for.
        texts.push_back(marker.match == Match::WholeString ? '\0' + text + '\0' : text);
    }
}

// The flags of `markers`, whose texts the finder has from `first` on.
template <typename Features>
void setFlags(std::span<const Marker<Features>> markers, const TextFinder& finder, std::size_t first,
              Features& features) {
    // `first` must be the number of texts added before this table. Each flag is overwritten,
    // whether its text was found or not.
    for (std::size_t i = 0; i < markers.size(); ++i) features.*markers[i].flag = finder.found(first + i);
}

template <typename Features>
Features withAllButClassic(std::span<const Marker<Features>> markers) {
    Features features;
    for (const Marker<Features>& marker : markers) features.*marker.flag = true;
    // classicBuild has a row in both tables, so the loop has just set it; clearing it must come
    // after.
    features.classicBuild = false;
    return features;
}

const char* yesNo(bool flag) { return flag ? "yes" : "no"; }

std::string notRead(const std::string& error) { return "not read (" + error + ")"; }

}  // namespace

// Both records come from one read of the program's data.
ProgramProbe probeProgram(const Path& path) {
    std::vector<std::string> texts;
    addTexts<Program>(kProgramMarkers, texts);
    addTexts<GameFeatures>(kGameMarkers, texts);
    TextFinder finder(std::move(texts));
    ProgramProbe probe;
    const bool read = visitPeDataSections(
        path, [&](std::string_view data) { finder.search(data); }, probe.program.error);
    // A false flag means missing support only when `ok` or `read` is true: after a failed read
    // there was nothing to search.
    probe.program.ok = probe.game.read = read;
    probe.game.error = probe.program.error;
    setFlags<Program>(kProgramMarkers, finder, 0, probe.program);
    setFlags<GameFeatures>(kGameMarkers, finder, std::size(kProgramMarkers), probe.game);
    return probe;
}

// Does the whole probe and drops half of it. Use probeProgram when both records are wanted, or the
// file is read twice.
GameProgramFeatures probeGameProgram(const Path& path) { return probeProgram(path).program; }

GameFeatures probeGameFeatures(const Path& path) { return probeProgram(path).game; }

GameProgramFeatures fullProgramFeatures() {
    GameProgramFeatures features = withAllButClassic<Program>(kProgramMarkers);
    // `ok` has no marker and is set by hand, or describeGameProgram would report the record as not
    // read.
    features.ok = true;
    return features;
}

GameFeatures fullGameFeatures() {
    GameFeatures features = withAllButClassic<GameFeatures>(kGameMarkers);
    features.read = true;
    return features;
}

std::string describeGameProgram(const GameProgramFeatures& features) {
    if (!features.ok) return notRead(features.error);
    constexpr std::pair<const char*, Program::Flag> kListed[] = {
        {"bicubic", &Program::bicubic},
        {"lanczos", &Program::lanczos},
        {"Vulkan", &Program::vulkanPrepare},
        {"HVR_RENDERER", &Program::rendererChoice},
        {"square pixels", &Program::displayAspect},
        {"span", &Program::span},
        {"LAN", &Program::lan},
        {"engine bass", &Program::engineBass},
        {"FPS counter", &Program::fpsCounter},
        {"FPS counter detailed", &Program::fpsStats},
        {"internal resolution checked with ZRV", &Program::internalResolution},
        {"wider shapes", &Program::widerShapes},
        {"race cameras", &Program::raceCameras},
        {"more race cameras", &Program::moreRaceCameras},
        {"car and wheel detail", &Program::carWheelDetail},
        {"three screens", &Program::threeScreens},
        {"ZRV Multi Monitor Mode", &Program::multiMonitor},
        {"colour LUTs", &Program::colourLuts},
        {"extra cars", &Program::extraCars},
        {"Classic build", &Program::classicBuild},
        {"sound packs", &Program::soundPacks},
    };
    // The first yes needs all three keys; the values in brackets show which one is missing when it
    // says no.
    std::string line = format("480p update keys %s (ZRV_RACE_MODE %s, ZRV_RACE_COLOUR %s, ZRV_ASPECT %s)",
                              yesNo(features.raceMode && features.raceColour && features.aspect),
                              yesNo(features.raceMode), yesNo(features.raceColour), yesNo(features.aspect));
    for (const auto& [label, flag] : kListed) line += format(", %s %s", label, yesNo(features.*flag));
    return line;
}

std::string describeGameFeatures(const GameFeatures& features) {
    if (!features.read) return notRead(features.error);
    return format("cheat switches %s, in-game card %s, Mission Hall fix %s, player 2 %s, Classic build %s",
                  yesNo(features.cheatSwitches), yesNo(features.inGameCard), yesNo(features.missionHallFix),
                  yesNo(features.player2), yesNo(features.classicBuild));
}

bool isDosFileName(std::string_view name) {
    // Printable ASCII without the space. all_of accepts an empty name, which the test for an empty
    // base then rejects.
    if (!std::ranges::all_of(name, [](char c) { return c >= 0x21 && c <= 0x7E; })) return false;
    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    if (base.empty() || base.size() > 8) return false;
    if (dot == std::string_view::npos) return true;
    const std::string_view extension = name.substr(dot + 1);
    // "A.B.C" splits at its first dot into "A" and "B.C", which is short enough but holds a dot
    // and is refused. "NAME." fails for its empty extension.
    return !extension.empty() && extension.size() <= 3 && extension.find('.') == std::string_view::npos;
}

}  // namespace zrvstock
