// The measures, the rule and the label colour of a card's content.
#pragma once

#include "ui/ui.h"

namespace zrvstock::ui {

inline constexpr float kCardInset = 20;  // from the card's sides

constexpr float innerLeft(Rectangle card) { return card.x + kCardInset; }
constexpr float innerWidth(Rectangle card) { return card.width - 2 * kCardInset; }

constexpr Color labelColour(bool enabled) { return enabled ? colour::kText : colour::kTextDim; }

inline void drawCardRule(Ui& ui, Rectangle card, float y) {
    ui.fillRect({innerLeft(card), y, innerWidth(card), 1}, colour::kBorder);
}

}  // namespace zrvstock::ui
