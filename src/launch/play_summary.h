// The Play page's texts: what Play will start, in a few words each, and how the last session went.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launch/features.h"
#include "launch/install.h"
#include "launch/monitors.h"

namespace zrvstock {

struct CardScan;
struct Settings;
struct WheelConfig;

// The banner's three chips.
std::string videoChipText(const Settings& settings);
std::string shapeChipText(const Settings& settings);
std::string screenChipText(const Settings& settings);

// The rows of the settings card. A device's name is empty when it is not connected.
std::string pictureSummary(const Settings& settings);
std::string screenSummary(const Settings& settings, std::span<const MonitorEntry> monitors, WindowSize racePicture);
std::string controllerSummary(const Settings& settings, std::string_view deviceName);
std::string wheelSummary(const WheelConfig& wheel, std::string_view deviceName);
std::string cardSummary(const CardScan& scan, const Path& cardFile);  // no file: slot 1 has the folder card
// `unusablePacks` says which of the chosen sound packs cannot be used; empty when all can.
std::string soundSummary(const Settings& settings, const GameProgramFeatures& features,
                         std::string_view unusablePacks = {});
// The Sound row, from the most words to the fewest: while a pack cannot be used, the shorter ones drop the engine bass
// and then words of `unusablePacks`, the forms of it that `shorterUnusablePacks` holds, so that the reason can be shown
// whole where there is little room.
std::vector<std::string> soundSummaries(const Settings& settings, const GameProgramFeatures& features,
                                        std::string_view unusablePacks,
                                        std::span<const std::string> shorterUnusablePacks);

struct PlayOffer {
    bool enabled = false;
    bool warns = false;
    std::string note;  // the line under the button
};

// `cheatCardKey` is empty while the in-game card is off; `soundPackTrouble` is what Play does about sound packs that
// cannot be used.
PlayOffer playOffer(const InstallPaths& install, const DiscCheck& disc, const GameProgramFeatures& features,
                    bool otherGameRunning, std::string_view cheatCardKey, std::string_view soundPackTrouble = {});

// "2024-06-01 09:05" becomes "1 Jun 2024 09:05"; any other text is left as it is.
std::string lastPlayedText(std::string_view stored);
std::string lastExitText(const Settings& settings);

}  // namespace zrvstock
