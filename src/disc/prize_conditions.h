// The conditions of the disc's prize list: a word for the kind, and a detail that says which event, licence or week.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zrvstock {

struct GameNames;
struct PrizeCondition;

enum class PrizeKind { Win, Weeks, Licence, AllGold, AllSilver, Missions, Completion, Other };

PrizeKind prizeKind(std::string_view conditionWord);

// The key of the prize table's row that the condition belongs to.
std::string prizeConditionKey(const PrizeCondition& condition);

// One short sentence on what to do. `names` may be null.
std::string prizeConditionText(const PrizeCondition& condition, const GameNames* names);

// The number that a text of the prize list begins with; 0 when it begins with none.
std::int32_t prizeNumber(std::string_view text);

// The 0-based day on which the weeks of a "weeks" detail have passed.
inline std::int64_t dayAfterWeeks(std::string_view detail) { return std::int64_t{7} * prizeNumber(detail); }

struct MissionRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// Of a detail such as "11,20"; nothing unless it has exactly two parts.
std::optional<MissionRange> missionRange(std::string_view detail);

}  // namespace zrvstock
