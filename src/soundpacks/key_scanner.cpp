/*
 * Finds keys by plain text search and cuts out what follows the colon, with no parse tree and no
 * state. A key that is not found travels on as npos and ends in an empty string or false.
 */
#include "soundpacks/key_scanner.h"

#include "util/text.h"

namespace zrvstock {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// The quotes are part of the search, so "file" does not match inside "profile".
std::size_t findKey(std::string_view text, std::string_view key, std::size_t from) {
    return text.find(format("\"%s\"", key), from);
}

}  // namespace

std::string jsonTextValue(std::string_view text, std::string_view key, std::size_t from, std::size_t limit) {
    const std::size_t found = findKey(text, key, from);
    // The limit bounds only where the key starts; its colon and value may lie beyond it.
    const std::size_t colon = found < limit ? text.find(':', found) : kNowhere;
    if (colon == kNowhere) return {};

    std::string_view value = text.substr(colon + 1);
    while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
    if (!value.starts_with('"')) return trim(value.substr(0, value.find_first_of(",}]\n")));

    const std::size_t closingQuote = value.find('"', 1);
    return closingQuote == kNowhere ? std::string{} : std::string{value.substr(1, closingQuote - 1)};
}

bool findJsonArray(std::string_view text, std::string_view key, std::size_t& open, std::size_t& close) {
    open = text.find('[', findKey(text, key, 0));
    close = text.find(']', open);
    return close != kNowhere;
}

}  // namespace zrvstock
