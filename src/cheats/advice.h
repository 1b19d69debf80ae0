// What the Cheats page tells this user, given the save, the game program and the controllers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cheats/switches.h"

namespace zrvcheats {

struct Situation {
    CheatSettings switches;  // the effective ones
    zrvstock::GameFeatures features;
    std::int64_t dayCount = kNoDayCount;
    bool dayRead = true;                     // false until the save's Day is first looked at
    bool player2Off = false;                 // on the Controllers page
    std::optional<std::string> controller2;  // the name of the controller that plays as player 2

    CodeStatus statusOf(const Code& code) const {
        return codeStatus(code, switches, dayCount, controller2.has_value());
    }
};

// ---- The page's two switches

std::string_view daySwitchNote(const Situation& situation);

// The in-game card is on with nothing ticked, so that it shows every code.
bool cardShowsAll(const Situation& situation);
std::string cardSwitchNote(const Situation& situation);

// ---- One code

std::string_view headline(const Code& code);
std::string_view summaryLine(const Code& code, const CheatSettings& switches);
std::string_view keyboardLegend(const Code& code);
std::string_view backupNote(const Code& code);

struct StartLine {
    bool done = false;
    std::string text;
};

// The "Before you start" list of a code that has the day rule.
std::vector<StartLine> beforeYouStart(const Code& code, const Situation& situation, bool withKeyboardLegend);

// ---- The Mission Hall code

std::string_view missionFixText(const Situation& situation);
std::string_view missionFixWarning(const Code& code, const Situation& situation);

// ---- The hidden menu's code

std::string secretSwitchText(const Situation& situation);
std::string_view hiddenCodeHeading(const Situation& situation);
std::string controller2Line(const Situation& situation);

}  // namespace zrvcheats
