// The product's mark: its last letter on a striped red square.
#pragma once

#include "ui/ui.h"

namespace zrvstock {

inline constexpr float kProductMarkSide = 46;

void drawProductMark(ui::Ui& ui, float x, float y, float side = kProductMarkSide);

}  // namespace zrvstock
