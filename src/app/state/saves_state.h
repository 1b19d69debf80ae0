// What the Saves page and its dialogs keep between frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/state/shown_save_state.h"
#include "platform/background_refresh.h"
#include "save/change/save_folder.h"
#include "save/summary/save_view.h"
#include "util/types.h"

namespace zrvstock {

enum class CardsView { Cards = 0, OpenedSave = 1 };

enum class SaveDetailsTab { Overview = 0, ZrMode = 1, Arcade = 2 };

// Looked at and read beside the frames: until the first reading is in, the page says that it reads the save.
struct OpenedSave {
    Path path;  // a card file, a card folder or a save folder
    std::string label;
    std::string key;  // of the source as it was when `view` was built; empty until it has been read
    SaveView view;
    CardSaveLocation target;  // where a change of it would go, as the last look found
    double unreadAt = -1;     // when a file of it could not be read, such as one that another program held
    int selectedCar = -1;     // the garage slot of the car whose details are unfolded

    bool read() const { return !key.empty(); }
};

// What a look at the opened save found.
struct OpenedSaveFound {
    std::string key;
    std::optional<SaveView> view;  // read when the key was not the shown one's, or an unread file was due
    bool unread = false;           // a file of it could not be read
    CardSaveLocation target;
};
using OpenedSaveSeen = Stamped<OpenedSaveFound, SaveLookedFor>;  // with what it looked for

struct SavesState {
    CardsView cardsView = CardsView::Cards;
    bool saveOpen = false;      // a save opened from a card is on view
    bool progressView = false;  // the save details stand in for the memory cards
    SaveDetailsTab detailsTab = SaveDetailsTab::Overview;
    OpenedSave opened;
    BackgroundRefresh<OpenedSaveSeen, char> openedLooks;
    SaveLookedFor openedLookedFor;     // by the look that runs or ran last
    std::uint64_t openedReadings = 0;  // openings and forced readings, after which no earlier look counts
    bool openedForced = false;

    // The restore dialog.
    Path modalPath;
    int modalSlot = 1;

    bool showsOpenedSave() const { return cardsView == CardsView::OpenedSave && saveOpen; }
};

inline constexpr const char* kOpenedSaveScroll = "opened-save";
inline constexpr const char* kOpenedCarsScroll = "opened-cars";

}  // namespace zrvstock
