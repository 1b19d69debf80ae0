// How a code's presses are laid out as rows of buttons. A group of the memory aid is never split.
#pragma once

#include <span>
#include <vector>

#include "cheats/catalogue.h"

namespace zrvstock {

struct PressGroup {
    int first = 0;  // the index of its first press
    int count = 0;
};

struct ButtonSpacing {
    explicit ButtonSpacing(float buttonSize) : size(buttonSize) {}

    float size;
    float gap = 0.14F * size;
    float groupGap = 0.5F * size;  // with a dot in its middle
    float rowGap = 0.62F * size;   // with the presses' numbers in it

    float widthOf(std::span<const PressGroup> row) const;
};

using ButtonRow = std::vector<PressGroup>;

struct ButtonRows {
    ButtonSpacing spacing;
    std::vector<ButtonRow> rows;

    float height() const;  // with the numbers under the last row
};

// As few rows as the width allows, made as even as they can be without growing downwards.
ButtonRows layoutCodeButtons(const zrvcheats::Code& code, float width, float size);

}  // namespace zrvstock
