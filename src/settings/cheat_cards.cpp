/*
 * Keeps the ticked cheat ids without repeats, and turns the text of a settings list into card ids
 * by way of its lower-case words.
 */
#include "settings/cheat_cards.h"

#include <algorithm>

#include "settings/settings.h"
#include "settings/value_parsing.h"
#include "settings/value_words.h"
#include "util/text.h"

namespace zrvstock {

bool CheatSettings::isTicked(std::string_view id) const { return std::ranges::find(ticked, id) != ticked.end(); }

void CheatSettings::setTicked(std::string_view id, bool on) {
    if (!on) std::erase(ticked, id);
    if (on && !isTicked(id)) ticked.emplace_back(id);
}

std::vector<std::string> cheatListWords(std::string_view text) {
    std::string list = toLower(text);
    std::ranges::replace(list, ',', ' ');
    std::ranges::replace(list, ';', ' ');
    return splitWords(list);
}

// The first mention sets an id's place: "mission, all, foo" gives mission, credits, licence, test,
// event, options. The unknown "foo" goes to nonCardNames if the caller passed a list, and is
// dropped otherwise.
std::vector<std::string> parseCheatCardList(std::string_view text, std::vector<std::string>* nonCardNames) {
    std::vector<std::string> cards;
    const auto add = [&cards](std::string_view id) {
        if (std::ranges::find(cards, id) == cards.end()) cards.emplace_back(id);
    };
    for (const std::string& word : cheatListWords(text)) {
        if (word == "all")
            std::ranges::for_each(kCheatCardIds, add);
        else if (nameIndex(kCheatCardIds, word) >= 0)
            add(word);
        else if (nonCardNames != nullptr)
            nonCardNames->push_back(word);
    }
    return cards;
}

}  // namespace zrvstock
