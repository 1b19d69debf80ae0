// The way out of a reader that answers with a flag and an error text.
#pragma once

#include <string>

namespace zrvstock {

inline bool fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

}  // namespace zrvstock

namespace zrvsave {
using zrvstock::fail;
}  // namespace zrvsave
