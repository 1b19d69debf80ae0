// The note that a garage change keeps while it works on the card, and what it tells after an interruption.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/backups_folder.h"
#include "cards/card_lock.h"
#include "platform/files.h"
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

// What the note looked like on the disk when it was read.
struct PendingNoteLook {
    Path path;
    FileLook file;

    bool sameNote(const PendingNoteLook& now) const { return path == now.path && file.sameFile(now.file); }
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
    PendingNoteLook look;  // of the note before it was read
    std::string text;      // the note as it was read, to tell later whether it is still the same one
    // Why the backups folder itself cannot be read, in the system's words, when that is why the note could not be:
    // then there may be a note or none.
    std::string folderProblem;
    // Why the save that the note names could not be compared with it, when that is not plain: it names a folder
    // that holds more than a memory card can. Then how far the change got is not known.
    std::string saveProblem;
};

Path pendingGarageChangePath(const Path& backupsFolder);

// Looks at the note without reading it.
PendingNoteLook lookAtPendingGarageChange(const Path& backupsFolder);

// Whether the note may tell something else than it did when `note` was read from it: it has appeared, changed or
// gone since, or it could not be read then (another program may have held it). Reads nothing.
bool pendingGarageChangeMayDiffer(const PendingGarageChange& note, const Path& backupsFolder);

// The note in the backups folder, which a lock of its own keeps for one launcher at a time.
inline constexpr LockedThing kPendingNoteLock{
    .name = "the note of Garage changes", .work = "making a Garage change", .folder = "the backups folder"};

// The lock of the note. A change holds it from before it looks for an earlier note until it has removed its own, and
// only the holder removes a note: so no launcher ever removes the note of a change that another one is making, and
// two changes never write the one note in turn.
FileLock lockPendingGarageChange(const Path& backupsFolder, std::chrono::milliseconds wait = kCardLockWait);

// While the note cannot be read, or names no backup that the launcher can restore, nobody can tell how far that change
// got, so only the user can settle it: this says how, and names the note to remove. A backup made before another
// change is never offered for a note that names its own: restoring it would turn the card back further.
std::string noteWayOut(const PendingGarageChange& note, const std::vector<BackupEntry>& backups,
                       const Path& backupsFolder);

// Whether the backup that the note names is among `backups`, so that restoring it takes the change back.
bool namesABackupThere(const PendingGarageChange& note, const std::vector<BackupEntry>& backups);
// And the card to restore it over.
bool canRestoreItsBackup(const PendingGarageChange& note, const std::vector<BackupEntry>& backups);

// That the backups folder cannot be read, why, and what to do; in lower case, to follow another clause.
std::string unreadableBackupsFolderText(const PendingGarageChange& note, const Path& backupsFolder);

// The note's text and back. The parser skips what it does not understand and leaves `state` alone.
std::string pendingGarageChangeText(const PendingGarageChange& note);
PendingGarageChange parsePendingGarageChange(std::string_view text);

// Reads the note and compares the card with it. A change that the change log records as finished is done, even when
// the game has changed the save since: a note that could not be removed at its end must not lead to a roll-back.
PendingGarageChange classifyPendingGarageChange(const Path& backupsFolder);

// What became of the removal of a note.
struct NoteRemoval {
    enum class Kind {
        Removed,
        Gone,      // it was not there
        Replaced,  // another note is there now, and stays
        Failed,
    };
    Kind kind = Kind::Removed;
    std::string reason;  // why it failed, for the user

    bool removed() const { return kind == Kind::Removed; }
};
// Removes the note while it still reads `text`: the one that the caller wrote, or read and settled. The caller holds
// the note's lock.
NoteRemoval removePendingGarageChange(const Path& backupsFolder, std::string_view text);
// What became of the note when a removal did not remove it, worded to follow "the note of the change" or "its note".
std::string noteLeftText(const NoteRemoval& removal);

// Removes the note of a change that never started or had finished, and returns a line that says what became of it.
// The caller holds the note's lock.
std::string settlePendingGarageChange(const Path& backupsFolder, const PendingGarageChange& note);

// Classifies the note and settles it where it can; `message` may be null. False only when a half-done change waits for
// the user. A note whose change another launcher is making right now is left to it.
bool reportPendingGarageChange(const Path& backupsFolder, std::string* message);

}  // namespace zrvstock
