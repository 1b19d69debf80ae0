/*
 * Turns the settings, the card scan and the probe results into the short texts that tell the
 * player what a start will do, and decides whether a start can be offered. Nothing is kept between
 * calls: each function builds its text from its arguments, and small helpers share the wording
 * between the chips and the longer rows. playOffer asks playObstacle first and goes on to the
 * milder warnings only when that returns an empty string.
 */
#include "launch/play_summary.h"

#include <cmath>

#include "cards/card_scan.h"
#include "settings/settings.h"
#include "settings/value_names.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kOwnVideoModes = "ZRV's own video modes";

// Any stored value other than 16 counts as 32, so an unexpected number still gives a depth to
// name.
int colourBits(const Settings& settings) { return settings.raceColour == 16 ? 16 : 32; }

// The game draws the filters that are only stored as bilinear.
std::string filterLabel(const Settings& settings) {
    return pictureFilterLabel(isPlainPictureFilter(settings.pictureFilter) ? settings.pictureFilter
                                                                           : PictureFilter::Bilinear);
}

// The page speaks of the picture as 4:3 or 16:9, and every wider screen shape counts as 16:9.
std::string shapeLabel(Aspect aspect, const char* squarePixels) {
    if (aspect == Aspect::Tv4x3) return "4:3";
    return aspect == Aspect::SquarePixels ? squarePixels : "16:9";
}

// Starts with a comma because soundSummary appends it to the engine bass. A mode without its data
// counts as no pack: EveryCar with an empty soundPackAll gives an empty text, and the row ends
// after the bass.
std::string soundPackSummary(const Settings& settings) {
    if (settings.soundPackMode == SoundPackMode::EveryCar && !settings.soundPackAll.empty()) {
        return ", sound pack " + pathToUtf8(utf8ToPath(settings.soundPackAll).filename());
    }
    const std::size_t cars = settings.soundPackCars.size();
    if (settings.soundPackMode == SoundPackMode::PerCar && (cars > 0 || !settings.soundPackAll.empty())) {
        return format(", sound packs for %zu car%s", cars, plural(cars));
    }
    return {};
}

// The first obstacle found wins, and an empty string means that nothing stands in the way. The
// order matters: while the install is being looked for, its other flags are not consulted, and a
// missing root folder is named before the files that would be missing along with it.
std::string playObstacle(const InstallPaths& install, const DiscCheck& disc, bool otherGameRunning) {
    if (install.looking) return "Looking for the ZRV program ...";
    // As from a mistyped folder: the first save of the settings will make it, but that is no install either.
    if (install.rootMissing) return format("There is no ZRV install in %s.", pathToUtf8(install.root));
    if (!install.programFound) return "The ZRV program was not found next to the launcher (see About).";
    if (!install.coreElfFound) return "game\\CORE.elf is missing: the game files are not next to the launcher.";
    // Tested before `exists`, so the player is not told to choose a disc image while one is being
    // checked.
    if (disc.checking) return "Checking the disc image ...";
    if (!disc.exists) return "Choose the Zorvane disc image below.";
    return otherGameRunning ? "Another ZRV is already running." : "";
}

}  // namespace

std::string videoChipText(const Settings& settings) {
    return settings.gameVideoModes ? kOwnVideoModes : format("480p · %d-bit", colourBits(settings));
}

std::string shapeChipText(const Settings& settings) {
    return shapeLabel(settings.aspect, "4:3") + " · " + filterLabel(settings);
}

std::string screenChipText(const Settings& settings) {
    // spanMonitors counts only in full screen: a window shows its size even with that setting on.
    if (!settings.fullScreen) return format("Window %d×%d", settings.windowWidth, settings.windowHeight);
    return settings.spanMonitors ? "Across all monitors" : "Full screen";
}

std::string pictureSummary(const Settings& settings) {
    const std::string video =
        settings.gameVideoModes ? kOwnVideoModes : format("480p, %d-bit colour", colourBits(settings));
    return join({video, filterLabel(settings), shapeLabel(settings.aspect, "square pixels")}, " · ");
}

std::string screenSummary(const Settings& settings, std::span<const MonitorEntry> monitors, WindowSize racePicture) {
    constexpr const char* kFit = "picture fills the screen";
    if (!settings.fullScreen) {
        return format("Window %d×%d · picture %d×%d, %s", settings.windowWidth, settings.windowHeight,
                      racePicture.width, racePicture.height, kFit);
    }
    if (settings.spanMonitors) return format("Across all monitors (%zu) · one borderless window", monitors.size());
    const MonitorEntry* monitor = targetMonitor(monitors, settings.monitor);
    return format("Full screen on %s · %d×%d, %s", monitor ? monitor->name : "the main display", racePicture.width,
                  racePicture.height, kFit);
}

std::string controllerSummary(const Settings& settings, std::string_view deviceName) {
    std::string name(deviceName);
    // An empty name has two meanings, told apart by the stored deviceGuid: none stored means the
    // first device is taken, a stored one means that device is absent.
    if (name.empty()) {
        name = settings.padMap.deviceGuid.empty() ? "Automatic: the first game device"
                                                  : "The chosen controller (not connected)";
    }
    return name + (settings.vibration ? " · vibration on" : " · vibration off");
}

std::string wheelSummary(const WheelConfig& wheel, std::string_view deviceName) {
    if (!wheel.on) return "No wheel";
    // The game drives with no wheel then, so its turn and force are left out.
    if (deviceName.empty()) return (wheel.deviceName.empty() ? "a wheel" : wheel.deviceName) + " (not connected)";
    // ffbGain is a fraction, so 0.75 becomes 75%. Rounding keeps a product just under a whole
    // number, such as 28.999999, at 29%.
    return format("%s · %d° · force feedback %s", deviceName, wheel.rotation,
                  wheel.ffb ? format("%d%%", std::lround(wheel.ffbGain * 100)) : "off");
}

std::string cardSummary(const CardScan& scan, const Path& cardFile) {
    if (cardFile.empty()) {
        // Index 0 is slot 1. A found save settles the text before `exists` is asked, as only a
        // save has a time to show.
        const FolderCardListing& card = scan.slotFolderCards[0];
        if (card.hasZrvSave) return "Folder card: ZRV save, changed " + card.zrvSave.when;
        return card.exists ? "Folder card: no ZRV save yet" : "Folder card (made at the first save)";
    }
    const CardImageListing& card = scan.slotCardFiles[0];
    const std::string name = pathToUtf8(cardFile.filename());
    if (card.hasZrvSave) return name + ": ZRV save, changed " + card.zrvSave.when;
    return name + (card.ok ? ": no ZRV save yet" : ": made at ZRV's first use");
}

std::string soundSummary(const Settings& settings, const GameProgramFeatures& features,
                         std::string_view unusablePacks) {
    std::string bass = features.lacks(&GameProgramFeatures::engineBass)
                           ? "ZRV's own engine sound (this ZRV program has no engine bass)"
                           : std::string("Engine bass: ") + engineBassLabel(settings.engineBass);
    if (features.lacks(&GameProgramFeatures::soundPacks)) return bass;
    return unusablePacks.empty() ? bass + soundPackSummary(settings) : format("%s, %s", bass, unusablePacks);
}

std::vector<std::string> soundSummaries(const Settings& settings, const GameProgramFeatures& features,
                                        std::string_view unusablePacks,
                                        std::span<const std::string> shorterUnusablePacks) {
    std::vector<std::string> summaries{soundSummary(settings, features, unusablePacks)};
    if (unusablePacks.empty() || features.lacks(&GameProgramFeatures::soundPacks)) return summaries;
    // unusablePacks is not empty here, so substr(1) stays in range. Its first letter is raised
    // because the text now opens the row instead of following a comma.
    summaries.push_back(toUpper(unusablePacks.substr(0, 1)) + std::string(unusablePacks.substr(1)));
    summaries.insert(summaries.end(), shorterUnusablePacks.begin(), shorterUnusablePacks.end());
    return summaries;
}

// The checks run from the gravest to the mildest, and the first that applies writes the note. An
// obstacle leaves `enabled` false; a Classic build or sound pack trouble warns but still allows a
// start; a program without Vulkan gets a plain note with no warning.
PlayOffer playOffer(const InstallPaths& install, const DiscCheck& disc, const GameProgramFeatures& features,
                    bool otherGameRunning, std::string_view cheatCardKey, std::string_view soundPackTrouble) {
    std::string obstacle = playObstacle(install, disc, otherGameRunning);
    if (!obstacle.empty()) return {.warns = true, .note = std::move(obstacle)};
    if (features.classicBuild) {
        return {.enabled = true,
                .warns = true,
                .note = "This ZRV program does not read these settings: use the ZRV.exe that came with this launcher."};
    }
    if (!soundPackTrouble.empty()) return {.enabled = true, .warns = true, .note = std::string(soundPackTrouble)};
    if (features.lacks(&GameProgramFeatures::vulkanPrepare)) {
        return {.enabled = true, .note = "This ZRV program was built without Vulkan, ZRV's main renderer here."};
    }
    const std::string cardHint = cheatCardKey.empty() ? "" : format("  %s: the cheat card.", cheatCardKey);
    return {.enabled = true, .note = "Starts Zorvane with these settings." + cardHint};
}

std::string lastPlayedText(std::string_view stored) {
    std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // The length is tested first, so the fixed positions after it can be read without running past
    // the end.
    const bool isDate = stored.size() == 16 && stored[4] == '-' && stored[7] == '-' && stored[10] == ' ' &&
                        stored[13] == ':' && parseInt(stored.substr(0, 4), year) &&
                        parseInt(stored.substr(5, 2), month) && parseInt(stored.substr(8, 2), day) &&
                        parseInt(stored.substr(11, 2), hour) && parseInt(stored.substr(14, 2), minute);
    // The month must be within 1 to 12 before monthAbbreviation gets it. "2024-13-01 09:05" has
    // the right form but fails here and comes back unchanged.
    if (!isDate || month < 1 || month > 12 || day < 1 || day > 31) return std::string(stored);
    return format("%lld %s %lld %02lld:%02lld", day, monthAbbreviation(static_cast<int>(month)), year, hour, minute);
}

std::string lastExitText(const Settings& settings) {
    const std::string ending =
        settings.lastExit == 0 ? "Closed normally" : format("Ended with code %d", settings.lastExit);
    // A negative lastMinutes leaves the length out, while 0 is shown. Code 3 after 42 minutes
    // reads "Ended with code 3 · 42 min".
    return settings.lastMinutes < 0 ? ending : ending + format(" · %d min", settings.lastMinutes);
}

}  // namespace zrvstock
