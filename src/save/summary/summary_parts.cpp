/*
 * Holds the shared sum that stops at the ends of its range, and the texts that stand in for
 * missing names.
 */
#include "save/summary/summary_parts.h"

#include <limits>

#include "disc/game_names.h"
#include "util/format.h"

namespace zrvstock {

std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Compares by subtraction, since a + b itself could overflow, which is undefined for signed
    // numbers.
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

std::string codeText(std::uint64_t code) { return format("#%u", zrvsave::specCodeRow(code)); }

std::string licenceTitle(const std::string& id, const GameNames* names) {
    const std::string code{licenceCode(id)};
    const std::string title = names && !code.empty() ? names->lookupLicenseName(code + "0000") : "";
    return title.empty() ? id + " licence" : title;
}

}  // namespace zrvstock
