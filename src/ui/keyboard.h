// What pages do with the keyboard: nudging with the arrow keys, and typing into a one-line field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/ui.h"
#include "util/arrow_nudge.h"

namespace zrvstock::ui {

// Right wins over Left and Down over Up. All zero while the Ui takes no input.
ArrowNudge readArrowNudge(const Ui& ui);

// Applies this frame's typing and Backspace to the text; true when it changed. Only printable Latin-1 characters are
// taken, and only while the text is shorter than `fullAtBytes`.
bool editText(const Ui& ui, std::string& text, std::size_t fullAtBytes);

// Draws the field that `editText` types into. A text too long for it shows its end.
void drawTextField(Ui& ui, std::string_view id, Rectangle rect, std::string_view text, bool caretShown);

// The caret's blink, once a second.
constexpr bool caretShownAt(double seconds) { return static_cast<long long>(seconds * 2) % 2 == 0; }

}  // namespace zrvstock::ui
