/*
 * Splits a code's presses into the groups of its memory aid and wraps those into rows that fit a
 * width. A greedy wrap settles the number of rows, then narrower widths are tried to even them
 * out. Wrapping, trial widths and the final check all measure with ButtonSpacing::widthOf, so they
 * agree.
 */
#include "cheats/button_rows.h"

#include <algorithm>
#include <optional>

namespace zrvstock {
namespace {

constexpr float kTolerance = 0.01F;

using Rows = std::vector<ButtonRow>;

// Presses beyond the code's last group form one more.
std::vector<PressGroup> groupsOf(const zrvcheats::Code& code) {
    std::vector<PressGroup> groups;
    for (int first = 0; first < code.pressCount(); first += groups.back().count) {
        const int left = code.pressCount() - first;
        const bool listed = groups.size() < code.groupSizes.size();
        // groups.size() is the index of the group being made. With sizes 4, 4 and ten presses, a
        // third group takes the 2 left; a size larger than what is left is cut to it.
        groups.push_back({first, listed ? std::min(code.groupSizes[groups.size()], left) : left});
    }
    return groups;
}

// Fills each row before it begins the next.
Rows wrapButtonGroups(std::span<const PressGroup> groups, float width, const ButtonSpacing& spacing) {
    Rows rows;
    while (!groups.empty()) {
        // A group wider than the row still gets one to itself, so the loop always moves on.
        std::size_t count = 1;
        while (count < groups.size() && spacing.widthOf(groups.first(count + 1)) <= width + kTolerance) ++count;
        rows.emplace_back(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count));
        groups = groups.subspan(count);
    }
    return rows;
}

// A wrap changes only at the width of some run of groups, so these are all the widths worth trying.
std::vector<float> candidateWidths(std::span<const PressGroup> groups, float width, const ButtonSpacing& spacing) {
    std::vector<float> widths;
    for (std::size_t first = 0; first < groups.size(); ++first) {
        for (std::size_t count = 1; first + count <= groups.size(); ++count) {
            const float runWidth = spacing.widthOf(groups.subspan(first, count));
            if (runWidth <= width + kTolerance) widths.push_back(runWidth);
        }
    }
    std::ranges::sort(widths);
    return widths;
}

bool growsDownwards(const Rows& rows, const ButtonSpacing& spacing) {
    const auto grows = [&](const ButtonRow& above, const ButtonRow& below) {
        return spacing.widthOf(below) > spacing.widthOf(above) + kTolerance;
    };
    return std::ranges::adjacent_find(rows, grows) != rows.end();
}

}  // namespace

float ButtonSpacing::widthOf(std::span<const PressGroup> row) const {
    // Starts one groupGap short because every group adds one: at size 10, two groups of 4 give -5
    // + 2 * (5 + 44.2) = 93.4.
    float width = -groupGap;
    for (const PressGroup& group : row) width += groupGap + static_cast<float>(group.count) * (size + gap) - gap;
    return width;
}

float ButtonRows::height() const {
    return static_cast<float>(rows.size()) * (spacing.size + spacing.rowGap) - spacing.rowGap + 0.4F * spacing.size;
}

ButtonRows layoutCodeButtons(const zrvcheats::Code& code, float width, float size) {
    const ButtonSpacing spacing{size};
    const std::vector<PressGroup> groups = groupsOf(code);
    const Rows greedy = wrapButtonGroups(groups, width, spacing);
    if (greedy.size() < 2) return {spacing, greedy};

    std::optional<Rows> narrowest;
    // Widths come in ascending order, so the first match is the narrowest. At size 10 and width
    // 100, groups 4, 2, 2, 2 wrap greedily to 4 2 2 / 2; the trial at 70.6 is the first with two
    // rows, 4 2 / 2 2.
    for (const float candidate : candidateWidths(groups, width, spacing)) {
        const Rows rows = wrapButtonGroups(groups, candidate, spacing);
        if (rows.size() != greedy.size()) continue;
        if (!growsDownwards(rows, spacing)) return {spacing, rows};
        if (!narrowest) narrowest = rows;
    }
    return {spacing, narrowest.value_or(greedy)};
}

}  // namespace zrvstock
