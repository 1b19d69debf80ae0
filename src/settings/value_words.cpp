/*
 * Finds the place of a name in a list and, the other way round, spells out a bit mask as the names
 * of its set bits joined by a separator.
 */
#include "settings/value_words.h"

#include <algorithm>
#include <vector>

#include "util/text.h"

namespace zrvstock {

int nameIndex(std::span<const char* const> names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string bitNames(std::span<const char* const> names, std::uint32_t bits, std::string_view separator) {
    std::vector<std::string> set;
    // Bits past the end of the list are ignored: with three names, bits 0b1101 give the first and
    // the third.
    for (std::size_t bit = 0; bit < names.size(); ++bit)
        if ((bits >> bit & 1U) != 0) set.emplace_back(names[bit]);
    return join(set, separator);
}

}  // namespace zrvstock
