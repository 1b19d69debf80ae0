// The ids of the game's cheat codes, and the lists of them that the settings file holds.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

// In the order of the cheat catalogue.
inline constexpr std::array<const char*, 6> kCheatCardIds{"credits", "licence", "test", "event", "mission", "options"};

// The lower-case words of a list that is separated by blanks, tabs, commas or semicolons.
std::vector<std::string> cheatListWords(std::string_view text);

// The ids of a list in order and without repeats; "all" stands for every card.
std::vector<std::string> parseCheatCardList(std::string_view text, std::vector<std::string>* nonCardNames = nullptr);

}  // namespace zrvstock
