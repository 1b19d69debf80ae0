// The save on view, as a look beside the frames finds it, or as work on its card reads it once it has written there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cards/card_places.h"
#include "platform/background_refresh.h"
#include "save/change/save_folder.h"
#include "save/save_data.h"

namespace zrvstock {

// Which save a look at the save on view is for, and what the frame then had: what it found counts only while all of
// this holds.
struct SaveLookedFor {
    Path source;
    CardPlaces places;
    std::uint64_t names = 0;  // the serials of the disc data that summarise it
    std::uint64_t catalogue = 0;
    std::uint64_t readings = 0;  // forced readings of the save before it
    int cardWorkEnded = 0;

    bool operator==(const SaveLookedFor&) const = default;
};

struct ShownSaveFound {
    std::string text;  // of the source
    std::string key;
    std::optional<zrvsave::SaveData> save;  // read when the key was not the shown one's, or a reading was due
    CardSaveLocation target;                // where a Garage change of it would go
};
using ShownSaveSeen = Stamped<ShownSaveFound, SaveLookedFor>;  // with what it looked for

// The looks at the save on view, once a second beside the frames.
struct ShownSaveLooks {
    BackgroundRefresh<ShownSaveSeen, char> refresh;
    SaveLookedFor lookedFor;                 // by the look that runs or ran last
    std::uint64_t readings = 0;              // forced readings, after which no earlier look counts
    std::optional<CardSaveLocation> target;  // where a Garage change of it would go, as last found
    bool forced = false;                     // the next look reads the save
};

struct ShownSaveState {
    std::string key;       // of the source as it was when the save on view was read
    std::string text;      // of the source, under the pages' titles
    double unreadAt = -1;  // when it had a file that could not be read, such as a held one
    ShownSaveLooks looks;
};

}  // namespace zrvstock
