/*
 * Works out which cheat switches take effect in a given game program, and whether a code can be
 * used in a save. codeStatus believes the switches it is given, so those that the game does not
 * read must be cleared by effectiveSwitches beforehand.
 */
#include "cheats/switches.h"

namespace zrvcheats {

CodeStatus codeStatus(const Code& code, const CheatSettings& switches, std::int64_t dayCount, bool hasController2) {
    // A hidden-menu code is settled by the controllers and the secret switch, whatever the day
    // count.
    if (code.hiddenMenu) {
        if (switches.secret) return CodeStatus::OnController1;
        return hasController2 ? CodeStatus::OnController2 : CodeStatus::NeedsController2;
    }
    // A count of 366 is enough, since the game then shows Day 367; kNoDayCount (-1) counts as
    // still waiting.
    if (!code.needsDay367 || waitIsOver(dayCount)) return CodeStatus::Ready;
    return switches.noday ? CodeStatus::WaitSkipped : CodeStatus::NeedsDay367;
}

std::string_view statusLabel(CodeStatus status) {
    switch (status) {
        case CodeStatus::NeedsDay367: return "Needs Day 367";
        case CodeStatus::WaitSkipped: return "Ready: wait skipped";
        case CodeStatus::Ready: return "Ready";
        case CodeStatus::NeedsController2: return "Needs controller 2";
        case CodeStatus::OnController2: return "Ready: on controller 2";
        case CodeStatus::OnController1: return "Ready: controller 1 can type it";
    }
    return {};
}

CheatSettings effectiveSwitches(CheatSettings chosen, const zrvstock::GameFeatures& features) {
    if (!features.cheatSwitches) {
        // The card switches depend on a feature of their own below, so they survive this step.
        chosen.noday = chosen.secret = chosen.missionfix = false;
        chosen.otherWords.clear();
    }
    if (!features.missionHallFix) chosen.missionfix = false;
    if (!features.inGameCard) chosen.cardOn = chosen.cardAuto = false;
    return chosen;
}

}  // namespace zrvcheats

namespace zrvstock {

std::vector<std::string> cheatSwitchLines(const CheatSettings& switches) {
    std::vector<std::string> lines;
    if (switches.noday) lines.emplace_back("365-day wait skipped");
    if (switches.secret) lines.emplace_back("controller 1 types the hidden code");
    if (switches.missionfix) lines.emplace_back("Mission Hall fix");
    if (switches.cardOn) lines.push_back(switches.cardKey + " cheat card");
    lines.insert(lines.end(), switches.otherWords.begin(), switches.otherWords.end());
    return lines;
}

}  // namespace zrvstock
