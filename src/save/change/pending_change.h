// The note that a garage change keeps while it works on the card, and what it tells after an interruption.
#pragma once

#include <string>
#include <string_view>

#include "save/change/save_folder.h"
#include "util/types.h"

namespace zrvstock {

enum class PendingState {
    NoNote,
    Unreadable,  // there may be a note, so no change may write another
    NotStarted,  // the card holds the save as it was
    Done,        // the card holds the changed save
    Half         // anything else: the user must restore the backup
};

struct PendingGarageChange {
    bool present = false;  // a note was found and read
    std::string title;
    std::string backup;  // a file name in the backups folder; empty when the note gives anything else
    int slot = 0;
    Path save;
    std::string before;  // the save folder's fingerprint without the change
    std::string after;   // and with it
    PendingState state = PendingState::NoNote;
};

Path pendingGarageChangePath(const Path& backupsFolder);

// While the note cannot be read nobody can tell how far that change got, so only the user can settle it.
inline constexpr std::string_view kUnreadableNoteWayOut =
    "To go on, restore the backup made before that change (Saves > Restore) or check your save on the Saves page, "
    "and then remove that note.";

// The note's text and back. The parser skips what it does not understand and leaves `state` alone.
std::string pendingGarageChangeText(const PendingGarageChange& note);
PendingGarageChange parsePendingGarageChange(std::string_view text);

// Reads the note and compares the card with it.
PendingGarageChange classifyPendingGarageChange(const Path& backupsFolder);

// Removes the note of a change that never started or had finished, and returns a line that says so.
std::string settlePendingGarageChange(const Path& backupsFolder, const PendingGarageChange& note);

// Classifies the note and settles it where it can; `message` may be null. False only when a half-done change waits for
// the user.
bool reportPendingGarageChange(const Path& backupsFolder, std::string* message);

void removePendingGarageChange(const CardSaveLocation& location);

}  // namespace zrvstock
