// What the Saves page and its dialogs keep between frames.
#pragma once

#include <string>

#include "save/summary/save_view.h"
#include "util/types.h"

namespace zrvstock {

enum class CardsView { Cards = 0, OpenedSave = 1 };

enum class SaveDetailsTab { Overview = 0, ZrMode = 1, Arcade = 2 };

struct OpenedSave {
    Path path;  // a card file, a card folder or a save folder
    std::string label;
    std::string key;  // of the source as it was when `view` was built; empty until it has been read
    SaveView view;
    int selectedCar = -1;  // the garage slot of the car whose details are unfolded
};

struct SavesState {
    CardsView cardsView = CardsView::Cards;
    bool saveOpen = false;      // a save opened from a card is on view
    bool progressView = false;  // the save details stand in for the memory cards
    SaveDetailsTab detailsTab = SaveDetailsTab::Overview;
    OpenedSave opened;

    // The restore dialog.
    Path modalPath;
    int modalSlot = 1;

    bool showsOpenedSave() const { return cardsView == CardsView::OpenedSave && saveOpen; }
};

inline constexpr const char* kOpenedSaveScroll = "opened-save";
inline constexpr const char* kOpenedCarsScroll = "opened-cars";

}  // namespace zrvstock
