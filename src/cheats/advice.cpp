/*
 * Chooses the sentences shown around ZRV's cheat codes: what to see to before a code is typed,
 * what the switches do, and which controller can enter the hidden menu's code. The functions keep
 * no state; they pick their text from the code, the switches or the Situation passed in, which
 * joins the save's day count, the switches and the features of the ZRV program. beforeYouStart
 * gathers the day, place, keyboard and backup texts into one list.
 */
#include "cheats/advice.h"

#include "cheats/code_texts.h"
#include "util/format.h"

namespace zrvcheats {

using zrvstock::format;

namespace {

StartLine dayLine(const Situation& situation) {
    // The count starts at 0 and the days at 1: a count of 0 is Day 1, and 366 is Day 367.
    const std::int64_t day = situation.dayCount + 1;
    // The order of the tests decides the wording. A save past the wait is reported by its own day
    // even when the switch is on, and the switch is looked at only after that. The cases below
    // these two return false and differ in what is known of the save.
    if (waitIsOver(situation.dayCount)) return {true, format("Day 367 or later: your save is at Day %lld", day)};
    if (situation.switches.noday) return {true, "Day 367 or later: skipped by the switch above"};
    if (!situation.dayRead) return {false, "Day 367 or later on ZRV's Days counter"};
    // This value is a marker and not a count, so it must be caught before the last line prints a
    // day worked out from it.
    if (situation.dayCount == kNoDayCount) {
        return {false, "Day 367 or later on ZRV's Days counter (a new game starts at Day 1)"};
    }
    return {false, format("Day 367 or later on ZRV's Days counter (your save: Day %lld)", day)};
}

std::string_view secretSwitchState(const Situation& situation) {
    // The feature is tested first, since without it the switch changes nothing, whichever way it
    // is set.
    if (!situation.features.cheatSwitches) {
        return "The ZRV program here does not read this switch: ZRV takes this code from controller 2 only.";
    }
    if (situation.switches.secret) {
        return "On: ZRV also takes the code from controller 1 (one number in ZRV's Options script, changed in memory).";
    }
    return "ZRV takes this code from controller 2 only. On: controller 1 may type it too (one number in ZRV's Options "
           "script, changed in memory).";
}

}  // namespace

std::string_view daySwitchNote(const Situation& situation) {
    return situation.features.cheatSwitches
               ? "Works from Day 1. Only ZRV's menu script changes, in memory. Off = ZRV as shipped."
               : "The ZRV program here does not read this switch: the codes keep ZRV's 365-day wait.";
}

bool cardShowsAll(const Situation& situation) {
    // No tick stands for all six cards, but only while the card is on. With the card off and none
    // ticked this is false, and cardSwitchNote gives the general rule instead.
    return situation.switches.cardOn && zrvstock::tickedCheatCards(situation.switches).empty();
}

std::string cardSwitchNote(const Situation& situation) {
    if (!situation.features.inGameCard) return "The ZRV program here has no in-game cheat card.";
    const std::string& key = situation.switches.cardKey;
    const std::string_view cards =
        cardShowsAll(situation) ? "all six cards, as none is ticked below;" : "the ticked cards (all six if none is)";
    return format("%s in ZRV shows %s beside the picture, or in a corner if there is no room. %s again: the next card, "
                  "then hidden.",
                  key, cards, key);
}

std::string_view headline(const Code& code) {
    return code.hiddenMenu ? "ZRV's hidden menu: two Options pages" : code.title;
}

std::string_view summaryLine(const Code& code, const CheatSettings& switches) {
    // Only the hidden menu is worded here, by whether controller 1 may type its code too; for
    // other codes effectText chooses by the same switches.
    if (!code.hiddenMenu) return effectText(code, switches);
    return switches.secret ? "On the Options screen, a code on controller 1 or 2 adds them. No day rule."
                           : "On the Options screen, a code on controller 2 adds them. No day rule.";
}

// No-break spaces keep each pair of keys on one line.
std::string_view keyboardLegend(const Code& code) {
    if (code.hiddenMenu) {
        return "Keyboard (controller 1, when no controller is connected): arrows, Enter = Start, "
               "Q\u00A0/\u00A0E = L1\u00A0/\u00A0R1, L\u00A0/\u00A0R Shift = L2\u00A0/\u00A0R2";
    }
    return "Keyboard (when no controller is connected): arrows, Tab = Select, "
           "Q\u00A0/\u00A0E = L1\u00A0/\u00A0R1, L\u00A0/\u00A0R Shift = L2\u00A0/\u00A0R2";
}

std::string_view backupNote(const Code& code) {
    return code.hiddenMenu ? "Back up your save first (Saves page): what you set on the pages is saved."
                           : "Back up your save first (Saves page): a code's result is saved.";
}

std::vector<StartLine> beforeYouStart(const Code& code, const Situation& situation, bool withKeyboardLegend) {
    // The texts are copied into strings, so the list owns them. With the legend a code gets four
    // lines, in the order day, place, keyboard, backup; a Mission Hall code gets three.
    std::vector<StartLine> lines{dayLine(situation), {true, std::string(placeText(code, situation.switches))}};
    if (withKeyboardLegend) lines.push_back({true, std::string(keyboardLegend(code))});
    // The Mission Hall code has this warning beside its own switch.
    if (!code.isMission()) lines.push_back({false, std::string(backupNote(code))});
    return lines;
}

std::string_view missionFixText(const Situation& situation) {
    if (!situation.features.missionHallFix) {
        return "The ZRV program here does not have this fix: the code gives 10,000,000 credits, as ZRV shipped.";
    }
    return "Off: exactly as ZRV shipped, the code gives 10,000,000 credits (probably a bug). On: it passes the mission "
           "highlighted when the last button goes in, as ZRV's race code does: +1 day, no money, no driver points. The "
           "Clear mark shows the next time you open the Mission Hall; a group's prize car arrives after your next "
           "race, or after Options and back. Type it once per mission.";
}

std::string_view missionFixWarning(const Code& code, const Situation& situation) {
    // Without the fix the code only gives credits, so the warnings about passed missions and prize
    // cars do not apply and the general note is enough.
    if (!situation.features.missionHallFix) return backupNote(code);
    return "Back up your save first (Saves page): a code's result is saved, a passed mission cannot be un-passed, and "
           "with a full garage a group's prize car is lost (keep a free slot).";
}

std::string secretSwitchText(const Situation& situation) {
    // The first sentence depends on the feature and the switch; the second holds in each case.
    return format(
        "%s The pages are gone when you leave Options, as on a PS2; what you set on them is saved with your game.",
        secretSwitchState(situation));
}

std::string_view hiddenCodeHeading(const Situation& situation) {
    // With the switch on both controllers are named at once. Otherwise the switch is mentioned
    // only if the ZRV program reads it.
    if (situation.switches.secret) return "The code, on the Options screen (controller 1 or 2)";
    return situation.features.cheatSwitches ? "The code, on the Options screen (controller 2, or 1 with the switch on)"
                                            : "The code, on the Options screen (controller 2)";
}

std::string controller2Line(const Situation& situation) {
    // The texts for a missing controller stop without a full stop, and this ending supplies it. It
    // offers the switch as a way out only where the program reads it.
    const std::string ending = situation.features.cheatSwitches ? ", or turn the switch above on." : ".";
    if (!situation.features.player2) {
        return "Controller 2: the ZRV program here has no second controller (port 2 stays empty), so it cannot take "
               "this code from one" +
               ending;
    }
    // Tested before the connected controller, so a pad that is plugged in is not named while
    // Player 2 is Off.
    if (situation.player2Off) {
        return "Controller 2: Player 2 is Off on the Controllers page. Choose Automatic or a controller there" + ending;
    }
    // The name is there only when a controller was found, so it is tested before it is read. This
    // text needs no other way out and leaves the ending off.
    if (situation.controller2)
        return format("Controller 2 now: %s (Player 2 on the Controllers page).", *situation.controller2);
    return "Controller 2: plug in a second controller (Player 2 on the Controllers page)" + ending;
}

}  // namespace zrvcheats
