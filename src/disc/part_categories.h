// The kinds of tuning parts: which spec table holds each, and the text keys of its part types.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zrvstock {

struct PartCategory {
    static constexpr int kLastByte = -1;

    std::uint32_t table = 0;
    int typeByte = 0;                         // where a row of the table holds its part-type index
    std::vector<std::string_view> typeNames;  // text keys by part-type index; empty for a standard part
};

// The section of the game's text file in which the keys are found.
inline constexpr std::string_view kPartNameSection = "ZRmodeProject::TuningApplyRoot";

std::span<const PartCategory> partCategoryNames();

}  // namespace zrvstock
