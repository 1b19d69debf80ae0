/*
 * Picks the column count and the scale by trial: the codes are split into columns, the box heights
 * are summed through the caller's function, and the first layout that fits is taken.
 */
#include "cheats/sheet_layout.h"

#include <algorithm>

namespace zrvstock {
namespace {

constexpr int kShrinkSteps = 20;

constexpr float scaleAt(int step) { return 1 - 0.02F * static_cast<float>(step); }

bool fits(const zrvcheats::CodeList& codes, const SheetLayout& layout, float room, const BoxHeight& boxHeight) {
    return std::ranges::all_of(splitCheatColumns(codes, layout.columns), [&](const zrvcheats::CodeList& column) {
        float height = 0;
        // The gap is counted after the last box too.
        for (const zrvcheats::Code* code : column) height += boxHeight(*code, layout) + kSheetGap;
        return height <= room;
    });
}

}  // namespace

std::vector<zrvcheats::CodeList> splitCheatColumns(const zrvcheats::CodeList& codes, int columns) {
    std::vector<zrvcheats::CodeList> split(static_cast<std::size_t>(columns));
    // Rounded up: 5 codes in 2 columns give (5 + 2 - 1) / 2 = 3, so 3 and 2. With no codes this is
    // 0, but the loop then has nothing to divide.
    const std::size_t perColumn = (codes.size() + split.size() - 1) / split.size();
    for (std::size_t i = 0; i < codes.size(); ++i) split[i / perColumn].push_back(codes[i]);
    return split;
}

SheetLayout chooseSheetLayout(const zrvcheats::CodeList& codes, float room, const BoxHeight& boxHeight) {
    for (int step = 0; step <= kShrinkSteps; ++step) {
        for (const int columns : {1, 2}) {
            const SheetLayout layout{columns, scaleAt(step)};
            if (fits(codes, layout, room, boxHeight)) return layout;
        }
    }
    return {2, scaleAt(kShrinkSteps)};
}

}  // namespace zrvstock
