/*
 * Turns the condition words and details of the prize list into kinds, row keys, numbers and short
 * sentences. Words are matched in prizeKind alone, and the key and the sentence both depend on its
 * result, so a new kind starts with its word in kKindWords.
 */
#include "disc/prize_conditions.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

#include "disc/car_catalogue.h"
#include "disc/event_ids.h"
#include "util/text.h"

namespace zrvstock {
namespace {

struct KindWord {
    std::string_view word;
    PrizeKind kind;
};

// The match is exact, including case; a word not listed here becomes PrizeKind::Other.
constexpr std::array<KindWord, 7> kKindWords{{
    {"win", PrizeKind::Win},
    {"weeks", PrizeKind::Weeks},
    {"license", PrizeKind::Licence},
    {"all_gold", PrizeKind::AllGold},
    {"all_silver", PrizeKind::AllSilver},
    {"mission_1st", PrizeKind::Missions},
    {"achievement", PrizeKind::Completion},
}};

// "11,20" becomes "Missions 11-20: win them all"; a detail without exactly two parts is shown as
// it stands.
std::string missionsText(const std::string& detail) {
    const std::vector<std::string> ends = split(detail, ',');
    return "Missions " + (ends.size() == 2 ? join(ends, "-") + ": win them all" : detail);
}

}  // namespace

PrizeKind prizeKind(std::string_view conditionWord) {
    const auto known = std::ranges::find(kKindWords, conditionWord, &KindWord::word);
    return known == kKindWords.end() ? PrizeKind::Other : known->kind;
}

// Only the details of won events lose their number suffix, so that details differing in nothing
// else share one row.
std::string prizeConditionKey(const PrizeCondition& condition) {
    const bool byEvent = prizeKind(condition.condition) == PrizeKind::Win;
    return condition.condition + ":" + (byEvent ? stripNumberSuffix(condition.detail) : condition.detail);
}

std::string prizeConditionText(const PrizeCondition& condition, const GameNames* names) {
    const std::string& detail = condition.detail;
    switch (prizeKind(condition.condition)) {
        // Cuts the detail at its last underscore. Without one, rfind gives npos and the whole
        // detail is kept.
        case PrizeKind::Win: return eventNameOrId(names, detail.substr(0, detail.rfind('_'))) + ": win it";
        case PrizeKind::Licence: return licenceName(detail) + ": pass it";
        case PrizeKind::AllGold: return licenceName(detail) + ": every test gold";
        case PrizeKind::AllSilver: return licenceName(detail) + ": every test silver or better";
        case PrizeKind::Missions: return missionsText(detail);
        case PrizeKind::Completion: return "Game completion " + detail + "%";
        default: return condition.condition + " " + detail;
    }
}

// The view is copied because strtoll needs a terminated string. "3abc" gives 3, and "99999999999"
// is clamped to 2147483647.
std::int32_t prizeNumber(std::string_view text) {
    constexpr long long kLargest = std::numeric_limits<std::int32_t>::max();
    const long long number = std::strtoll(std::string{text}.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp(number, -kLargest, kLargest));
}

std::optional<MissionRange> missionRange(std::string_view detail) {
    const std::vector<std::string> ends = split(detail, ',');
    if (ends.size() != 2) return std::nullopt;
    return MissionRange{prizeNumber(ends[0]), prizeNumber(ends[1])};
}

}  // namespace zrvstock
