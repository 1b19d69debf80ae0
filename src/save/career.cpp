/*
 * Turns a licence's sixteen result words into its medal counts and two flags, which do not follow
 * later edits of the results.
 */
#include "save/career.h"

#include <algorithm>
#include <iterator>

namespace zrvsave {

void Licence::countResults() {
    const auto count = [this](const char* word) { return static_cast<int>(std::ranges::count(results, word)); };
    golds = count("gold");
    silvers = count("silver");
    bronzes = count("bronze");
    passed = golds + silvers + bronzes + count("red") == std::ssize(results);
    allGold = golds == std::ssize(results);
}

}  // namespace zrvsave
