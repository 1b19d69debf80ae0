// A text shown whole in a box above the place where the pointer rests, for a line too short to say all of it.
#pragma once

#include <string_view>

#include "ui/ui.h"

namespace zrvstock {

// The box's left edge lies a little left of `at`, its bottom a little above it. Paragraphs are split at "\n".
void drawWholeTextAbove(ui::Ui& ui, std::string_view text, Vector2 at, float size, Color colour);

}  // namespace zrvstock
