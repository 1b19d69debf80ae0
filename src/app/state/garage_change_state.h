// A change to a save on its way through the dialogs: asked for, previewed, confirmed and reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/state/shown_save_state.h"
#include "platform/background_refresh.h"
#include "platform/background_task.h"
#include "save/change/change_commit.h"
#include "save/change/change_plan.h"
#include "save/change/pending_change.h"
#include "ui/interval_timer.h"

namespace zrvstock {

// What the plan of a change, worked out beside the frames, found, and what it read.
struct GaragePlanFound {
    CardSaveLocation target;
    GarageChangePreview preview;
};
struct GaragePlanRead {
    SaveLookedFor lookedFor;  // as the plan started
    std::uint64_t asked = 0;  // the request that it is for
    bool operator==(const GaragePlanRead&) const = default;
};

struct GarageChangeState {
    GarageChange request;
    CardSaveLocation target;
    GarageChangePreview preview;
    bool planning = false;  // the preview is being worked out beside the frames; nothing can be confirmed meanwhile
    GarageChangeResult result;
    std::string newName;  // being typed in the rename dialog

    BackgroundTask<Stamped<GaragePlanFound, GaragePlanRead>> plan;
    std::optional<CardSaveLocation> planTarget;  // the request's own, else the Garage's save
    std::uint64_t planAsks = 0;                  // requests so far, for telling the plan of the last one

    // The note of an earlier change, looked at beside the frames.
    ui::IntervalTimer lastNoteLook;
    BackgroundRefresh<Stamped<PendingGarageChange>, char> noteLooks;
    bool noteForced = false;
};

inline constexpr const char* kChangeDialogScroll = "garage-change-lines";

}  // namespace zrvstock
