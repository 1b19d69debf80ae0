// The races that count towards the game's completion rate, worked out from the disc's mode script.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zrvsave {
struct SpecDb;
struct ZrvDisc;
}  // namespace zrvsave

namespace zrvstock {

// Two lists of equal length. A race that the game counts twice is listed twice.
struct CompletionList {
    std::vector<std::string> ids;
    std::vector<std::int32_t> raceIndexes;  // positions in the spec database's race list; -1 for none
};

struct CompletionCount {
    bool known = false;
    int done = 0;
    int total = 0;
    int rateTenths = 0;  // 0 to 1000
};

// "12.3%"
std::string percentText(const CompletionCount& count);

// The events that the mode script puts in its halls, in the script's order, from the script's strings.
std::vector<std::string> hallEventIds(std::span<const std::string> scriptStrings);

// The races of those events, followed by the missions.
CompletionList buildCompletionList(std::span<const std::string> eventIds, const zrvsave::SpecDb& spec);

// The list of the disc's mode script, or null when it gives none. The names load reads it, since the script may be
// large: the progress that a page shows only counts it.
std::shared_ptr<const CompletionList> loadCompletionList(const zrvsave::ZrvDisc& disc, const zrvsave::SpecDb& spec);

}  // namespace zrvstock
