/*
 * Chooses the wording for a code from its record and the effective switches. The record's own text
 * serves until isFixedMission or the secret switch calls for another, and doesLine and howToText
 * build longer texts out of these choices. The functions that return views point at literals or at
 * the record's texts, so only those that join pieces make a string.
 */
#include "cheats/code_texts.h"

#include "util/format.h"

namespace zrvcheats {

using zrvstock::format;

// Both halves matter: missionfix on its own must not change the texts of the other codes.
bool isFixedMission(const Code& code, const CheatSettings& switches) { return code.isMission() && switches.missionfix; }

std::string_view effectText(const Code& code, const CheatSettings& switches) {
    // The mission record's own effect is never used here, as either state of the switch has its
    // own wording.
    if (!code.isMission()) return code.effect;
    return switches.missionfix
               ? "Passes the highlighted mission (our fix). No money."
               : "Gives 10,000,000 credits, probably by mistake: we think it was meant to pass a mission.";
}

std::string_view dayEffectText(const Code& code, const CheatSettings& switches) {
    return isFixedMission(code, switches) ? "Adds 1 day" : code.dayEffect;
}

std::string_view placeText(const Code& code, const CheatSettings& switches) {
    // The order of these two tests does not matter for the catalogue, where the mission entry is
    // not the hidden menu.
    if (isFixedMission(code, switches)) return "In the Mission Hall, with the mission highlighted.";
    if (code.hiddenMenu && switches.secret) return "On the Options screen, typed on controller 1 or 2.";
    return code.placeLong;
}

std::string_view controllerText(const Code& code, const CheatSettings& switches) {
    if (!code.hiddenMenu) return "Any controller";
    return switches.secret ? "Controller 1 or 2" : "Controller 2";
}

std::string_view extraNoteText(const Code& code, const CheatSettings& switches) {
    if (!isFixedMission(code, switches)) return code.extraNote;
    return "The fix copies ZRV's own race code step for step: a gold Clear mark, game %, and the group's prize car "
           "once all its missions are passed.";
}

std::string pressCountText(const Code& code) { return format("%d presses", code.pressCount()); }

std::string_view placeShortText(const Code& code) {
    if (code.id == "event") return "An event's race list, a race highlighted";
    if (code.id == "credits") return "ZR Mode map screen";
    if (code.id == "licence") return "Licence Center, a licence highlighted";
    if (code.id == "mission") return "Mission Hall";
    if (code.id == "test") return "A licence's test list, a test highlighted";
    // Any id not matched above ends here, so a new code would be placed on the Options screen
    // until it gets a line of its own.
    return "Options screen, controller 2";
}

std::string historyText(const Code& code) {
    std::string text{code.history};
    // Each addition begins with a space because it follows a finished sentence.
    if (code.id == "event") text += " Each race still needs the code on its own for the game %.";
    if (code.id == "options") text += " On the USA disc it really ignores controller 1.";
    if (code.id == "credits") text += " He tried it on a save moved past 365 days.";
    return text;
}

std::string doesLine(const Code& code, const CheatSettings& switches) {
    std::string line = format("Does: %s", effectText(code, switches));
    if (isFixedMission(code, switches)) {
        line += " Its Clear mark shows the next time you open the Mission Hall. Keep a free garage slot: with a full "
                "garage a group's prize car is lost.";
    }
    return line;
}

std::string_view ruleText(const Code& code) {
    // The day rule is tested before hiddenMenu. In the catalogue only the options entry lacks it,
    // and that one gets the controller text.
    if (code.needsDay367) return "Day 367 or the skip switch";
    return code.hiddenMenu ? "Controller 2, or the launcher's switch" : "No day rule";
}

std::string howToText(const Code& code, const CheatSettings& switches) {
    // The place texts bring their own full stop, so the format adds only a space before the next
    // sentence.
    std::string text = format("Before you start: %s Tap each button once; a wrong button starts the code over.",
                              placeText(code, switches));
    if (isFixedMission(code, switches)) {
        text += " Type it once per mission: its Clear mark shows the next time you open the Mission Hall. Back up your "
                "save first, and keep a free garage slot: with a full garage a group's prize car is lost.";
    }
    return text;
}

}  // namespace zrvcheats
