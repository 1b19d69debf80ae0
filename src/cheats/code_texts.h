// What is said of a code under the effective switches.
#pragma once

#include <string>
#include <string_view>

#include "cheats/catalogue.h"
#include "cheats/switches.h"

namespace zrvcheats {

// Between the parts of a one-line text.
inline constexpr std::string_view kSeparator = "  ·  ";

// This is the Mission Hall code, and it passes a mission instead of paying.
bool isFixedMission(const Code& code, const CheatSettings& switches);

std::string_view effectText(const Code& code, const CheatSettings& switches);
std::string_view dayEffectText(const Code& code, const CheatSettings& switches);
std::string_view placeText(const Code& code, const CheatSettings& switches);
std::string_view controllerText(const Code& code, const CheatSettings& switches);
std::string_view extraNoteText(const Code& code, const CheatSettings& switches);
std::string pressCountText(const Code& code);

// What the views show of the place and the history, in place of the record's own.
std::string_view placeShortText(const Code& code);
std::string historyText(const Code& code);

// For the sheet.
std::string doesLine(const Code& code, const CheatSettings& switches);

// For the card.
std::string_view ruleText(const Code& code);
std::string howToText(const Code& code, const CheatSettings& switches);

}  // namespace zrvcheats
