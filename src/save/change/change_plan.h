// Planning a garage change: whether it can be made, and exactly what the user is asked to confirm.
#pragma once

#include <string>
#include <vector>

#include "save/change/garage_change.h"
#include "util/types.h"

namespace zrvstock {

struct GarageChangePreview {
    bool ok = false;
    std::string message;  // why not
    std::string title;    // the question
    std::string confirmLabel;
    std::vector<std::string> lines;
    std::vector<std::string> expectedChanges;  // the commit refuses a save in which any other field has changed
    std::string fingerprint;                   // of the save folder now; hand it to applyGarageChange
    int newSlot = -1;                          // the garage slot of an added car
};

// `save` is the one loaded from `saveFolder`; `names` may be null. Changes nothing.
GarageChangePreview planGarageChange(const zrvsave::SaveData& save, const Path& saveFolder, const GarageChange& change,
                                     const GameNames* names);

// `note` gets the edit's description or the reason. A failure may leave `save` half edited, so give it a copy.
bool applyGarageChangeInMemory(zrvsave::SaveData& save, const GarageChange& change, std::string& note,
                               int* newSlot = nullptr);

}  // namespace zrvstock
