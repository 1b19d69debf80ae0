// The work on a memory card that runs off the frame: a Garage change, a backup, a restore, or the settling of the note
// of a change that was cut off. Each may wait for another launcher's lock or another program's hold, so none of them
// runs inside a frame; one runs at a time, since two in one launcher would wait for each other's lock.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/state/shown_save_state.h"
#include "cards/card_scan.h"
#include "cards/slot_commands.h"
#include "platform/background_refresh.h"
#include "platform/background_task.h"
#include "platform/waits.h"
#include "save/change/change_commit.h"
#include "save/change/pending_change.h"
#include "save/summary/slot_facts.h"

namespace zrvstock {

class App;

enum class CardJobKind { Change, Backup, Restore, NoteCheck };

// What the work found, for the frame to take over.
struct CardJobResult {
    GarageChangeResult change;
    SlotOutcome outcome;          // of a backup or a restore
    bool settled = true;          // of the note check: false while a half-done change waits for the user
    std::string noteMessage;      // what the note check did
    std::string restoresMessage;  // what settling the restores that were cut off did, before the note check
    PendingGarageChange note;     // the note as the check left it
    bool otherGameFound = false;  // the change found ZRV running, started by another than the launcher
    // The save on view, read as the work ended, when it wrote to the card: shown at once by the frame that takes this.
    std::optional<ShownSaveSeen> shownSave;
};

struct CardJob {
    CardJobKind kind = CardJobKind::Change;
    int slot = 0;
    // In a dialog. The look that follows a new game program runs unseen, unless closing waits for it.
    bool shown = true;
    // Owns copies of all that it uses.
    std::function<CardJobResult()> work;
    // On the frame, with what the work found.
    std::function<void(App&, CardJobResult)> finish;
};

// What a scan of the cards, the backups and the photos found.
struct CardsFound {
    CardScan scan;
    std::array<ExtraCarSlot, 2> extraCars;
};

struct CardWorkState {
    BackgroundTask<CardJobResult> task;
    CardJob current;  // the one that the task runs; its work has gone to the task
    double startedAt = 0;
    std::shared_ptr<WaitWatch> waits;
    std::optional<CardJob> next;  // asked for while another ran
    bool closeAsked = false;      // closing waits for the work to end
    int ended = 0;                // pieces of work that have ended, for telling a look from before one from a later
    Generation cards;             // what the cards hold: unsettled while a piece of work runs
    // The scans beside the frames, which go by that generation.
    BackgroundRefresh<Stamped<CardsFound>, CardScanMemory> scans;

    bool running() const { return task.pending() || next.has_value(); }
};

}  // namespace zrvstock
