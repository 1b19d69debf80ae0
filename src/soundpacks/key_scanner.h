// Picks single values out of a pack.json without parsing it, so that a hand-edited file still lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zrvstock {

// The value after the first "key" that starts in [from, limit): a quoted one as it stands, escapes and all, or a bare
// one trimmed. Empty when there is none.
std::string jsonTextValue(std::string_view text, std::string_view key, std::size_t from = 0,
                          std::size_t limit = std::string_view::npos);

// The positions of the first '[' after the first "key", and of the first ']' after that. Nesting is not counted.
bool findJsonArray(std::string_view text, std::string_view key, std::size_t& open, std::size_t& close);

}  // namespace zrvstock
