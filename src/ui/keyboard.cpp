/*
 * Turns one frame's keys into nudges and text edits, and draws the field that shows the text.
 * Nothing is kept here between frames: the caller owns the string, which `editText` changes and
 * `drawTextField` only reads.
 */
#include "ui/keyboard.h"

#include "util/unicode.h"

namespace zrvstock::ui {

ArrowNudge readArrowNudge(const Ui& ui) {
    const auto direction = [&](int back, int forward) {
        if (ui.keyPressedOrRepeated(forward)) return 1;
        return ui.keyPressedOrRepeated(back) ? -1 : 0;
    };
    return {.dx = direction(KEY_LEFT, KEY_RIGHT), .dy = direction(KEY_UP, KEY_DOWN), .shift = ui.shiftDown()};
}

bool editText(const Ui& ui, std::string& text, std::size_t fullAtBytes) {
    if (!ui.takesInput()) return false;
    const std::string before = text;
    for (const char32_t typed : ui.input.typed) {
        const bool printable = typed >= 32 && typed != 127 && typed < 256;
        // The limit is checked in bytes before each append, so a two-byte character may end one
        // past it: with a limit of 8 and 7 bytes held, "é" makes 9.
        if (printable && text.size() < fullAtBytes) appendUtf8(text, typed);
    }
    if (ui.keyPressedOrRepeated(KEY_BACKSPACE)) eraseLastUtf8Char(text);
    return text != before;
}

void drawTextField(Ui& ui, std::string_view id, Rectangle rect, std::string_view text, bool caretShown) {
    constexpr float kSize = 15;
    constexpr float kMargin = 10;
    ui.nameArea(id, rect).label = text;
    ui.fillRounded(rect, 6, colour::kCard);
    ui.strokeRounded(rect, 6, 1.5f, colour::kAccent);

    // Shortens the local view only; the area's label was set from the whole text above.
    while (!text.empty() && ui.measureText(text, kSize, FontStyle::Semibold) > rect.width - 2 * kMargin) {
        takeUtf8(text);
    }
    const float middle = centreOf(rect).y;
    const float width = ui.text(text, rect.x + kMargin, middle - 9, kSize, colour::kText, FontStyle::Semibold);
    if (caretShown) ui.fillRect({rect.x + kMargin + width + 2, middle - 10, 2, 20}, colour::kAccent);
}

}  // namespace zrvstock::ui
