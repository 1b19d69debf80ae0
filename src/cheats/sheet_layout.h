// Fitting the codes' boxes on the cheat sheet's one page.
#pragma once

#include <functional>
#include <vector>

#include "cheats/catalogue.h"

namespace zrvstock {

inline constexpr float kSheetGap = 15.5F;  // between boxes, in both directions

struct SheetLayout {
    int columns = 1;
    float scale = 1;  // of the texts, buttons and gaps inside the boxes

    float columnWidth(float contentWidth) const {
        return (contentWidth - kSheetGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    }
};

// Down the left column first, which also takes an odd code.
std::vector<zrvcheats::CodeList> splitCheatColumns(const zrvcheats::CodeList& codes, int columns);

using BoxHeight = std::function<float(const zrvcheats::Code& code, const SheetLayout& layout)>;

// The largest scale at which every column fits the room, in one column where that does as well as two. When nothing
// fits, two columns at the smallest scale.
SheetLayout chooseSheetLayout(const zrvcheats::CodeList& codes, float room, const BoxHeight& boxHeight);

}  // namespace zrvstock
