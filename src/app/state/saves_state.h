// What the Saves page and its dialogs keep between frames.
#pragma once

#include "util/types.h"

namespace zrvstock {

enum class CardsView { Cards = 0, OpenedSave = 1 };

struct SavesState {
    CardsView cardsView = CardsView::Cards;
    bool saveOpen = false;      // a save opened from a card is on view
    bool progressView = false;  // the save details stand in for the memory cards

    // The restore dialog.
    Path modalPath;
    int modalSlot = 1;
};

}  // namespace zrvstock
