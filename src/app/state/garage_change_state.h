// A change to a save on its way through the dialogs: asked for, previewed, confirmed and reported.
#pragma once

#include <string>

#include "save/change/change_commit.h"
#include "save/change/change_plan.h"

namespace zrvstock {

struct GarageChangeState {
    GarageChange request;
    CardSaveLocation target;
    GarageChangePreview preview;
    bool planning = false;  // the preview is being worked out beside the frames; nothing can be confirmed meanwhile
    GarageChangeResult result;
    std::string newName;  // being typed in the rename dialog
};

inline constexpr const char* kChangeDialogScroll = "garage-change-lines";

}  // namespace zrvstock
