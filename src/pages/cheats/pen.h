// Lets one function both measure a block and draw it, so that the two cannot disagree.
#pragma once

#include <string_view>

#include "pages/cheats/code_pictures.h"
#include "ui/ui.h"

namespace zrvstock {

struct TextLook {
    float size = 12.5f;
    Color colour = ui::colour::kText;
    ui::FontStyle style = ui::FontStyle::Regular;
    float lineSpacing = 1.3f;
};

// A lifted pen gives the same heights as one that is down, and leaves no mark.
struct Pen {
    ui::Ui& ui;
    bool down = true;

    Pen lifted() const { return {ui, false}; }

    void line(std::string_view text, Vector2 at, const TextLook& look) const {
        if (down) ui.text(text, at.x, at.y, look.size, look.colour, look.style);
    }

    void fittedLine(std::string_view text, Vector2 at, float width, const TextLook& look) const {
        if (down) ui.textFitted(text, at.x, at.y, width, look.size, look.colour, look.style);
    }

    float paragraph(std::string_view text, Vector2 at, float width, const TextLook& look) const {
        return down ? ui.textWrapped(text, at.x, at.y, width, look.size, look.colour, look.style, look.lineSpacing)
                    : ui.wrappedHeight(text, width, look.size, look.style, look.lineSpacing);
    }

    float buttons(const zrvcheats::Code& code, Vector2 at, float width, const ButtonLook& look) const {
        return down ? drawCodeButtons(ui, code, at, width, {look}) : codeButtonsHeight(code, width, look.size);
    }
};

}  // namespace zrvstock
