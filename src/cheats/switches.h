// The cheat switches as the game program will apply them, and whether a code then works.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cheats/catalogue.h"
#include "launch/features.h"
#include "settings/settings.h"

namespace zrvcheats {

using zrvstock::CheatSettings;

// A day count is the number of days that have passed in a save; the game shows it as the Day after.
inline constexpr std::int64_t kNoDayCount = -1;
inline constexpr std::int64_t kFirstCodeDay = 367;
constexpr bool waitIsOver(std::int64_t dayCount) { return dayCount >= kFirstCodeDay - 1; }

enum class CodeStatus {
    NeedsDay367 = 0,
    WaitSkipped = 1,
    Ready = 2,
    NeedsController2 = 3,
    OnController2 = 4,
    OnController1 = 5,
};

CodeStatus codeStatus(const Code& code, const CheatSettings& switches, std::int64_t dayCount, bool hasController2);
std::string_view statusLabel(CodeStatus status);

constexpr bool isReadyStatus(CodeStatus status) {
    return status != CodeStatus::NeedsDay367 && status != CodeStatus::NeedsController2;
}

// The user's choices without those that this game program does not read. Every view shows these; the settings file
// keeps the choices themselves.
CheatSettings effectiveSwitches(CheatSettings chosen, const zrvstock::GameFeatures& features);

}  // namespace zrvcheats

namespace zrvstock {

// A few words for each switch that is on.
std::vector<std::string> cheatSwitchLines(const CheatSettings& switches);

}  // namespace zrvstock
