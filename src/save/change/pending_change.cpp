/*
 * Reads the note of a Garage change, works out from it how far that change got, and removes the
 * note once nothing is left to settle. Classification parses the text, compares the save's present
 * fingerprint with the two in the note, and falls back on the change log. The state it finds
 * decides what follows: a change that never started or has finished is settled by removing its
 * note, while a half-done one is left for the user. Removal reads the note again and needs the
 * text kept from classification, so the note must be classified before it is settled, with the
 * lock held.
 */
#include "save/change/pending_change.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "save/change/change_files.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// This is 1,048,576. Classification and removal share the limit, so a note that could be read for
// the one is not too large for the other.
constexpr std::size_t kLargestNote = 1 << 20;

// The name is joined to the backups folder and restored over the card, so it must not lead anywhere else.
bool isBareFileName(std::string_view name) {
    // The parameter is unsigned so that the bytes of non-ASCII UTF-8 letters, negative where char
    // is signed, are not taken for control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    // Refuses the empty name and names of dots and spaces alone, such as "..", which would mean a
    // folder.
    return name.find_first_not_of(". ") != name.npos && std::ranges::none_of(name, isForbidden);
}

// Unknown keys change nothing, and of a repeated key the last one counts. A backup name that is
// refused clears the field, whereas a bad slot number leaves the slot as it was, 0 by default.
void takeValue(PendingGarageChange& note, std::string_view key, std::string_view value) {
    std::int64_t number = 0;
    if (key == "title") note.title = value;
    if (key == "backup") note.backup = isBareFileName(value) ? value : "";
    // The range is checked before the cast: 4294967297 would otherwise typically wrap to slot 1
    // and point at a real card.
    if (key == "slot" && parseInt(value, number) && std::in_range<int>(number)) note.slot = static_cast<int>(number);
    if (key == "save") note.save = utf8ToPath(value);
    if (key == "before") note.before = value;
    if (key == "after") note.after = value;
}

// The log gets its line once the card has checked out, and the line names the change's backup, which no other change
// shares.
bool loggedAsFinished(const PendingGarageChange& note, const Path& backupsFolder) {
    if (note.backup.empty()) return false;
    // The text after the name marks where it ends, so "card1" does not match a line about
    // "card10".
    const std::string named = "  backup " + note.backup + "  files:";
    return std::ranges::any_of(readGarageChangeLog(backupsFolder),
                               [&](const std::string& line) { return contains(line, named); });
}

// Tries the fingerprints first, then the log; Half is what remains when neither explains the save.
// A folder that is too large only adds the explanation in saveProblem, and the log may still show
// the change as done.
PendingState compareWithCard(PendingGarageChange& note, const Path& backupsFolder) {
    bool tooLarge = false;
    const std::string now = note.save.empty() ? "" : fileFingerprints(note.save, &tooLarge);
    if (tooLarge) {
        note.saveProblem = format("Its note, %s, names as the save a folder that holds more than a memory card can "
                                  "(%s), so the launcher cannot tell how far the change got.",
                                  pathToUtf8(pendingGarageChangePath(backupsFolder)), pathToUtf8(note.save));
    }
    // An empty fingerprint proves nothing. Without this test, a save that gave none would match a
    // note whose own line is empty or absent, and pass for untouched.
    if (!now.empty() && now == note.before) return PendingState::NotStarted;
    if (!now.empty() && now == note.after) return PendingState::Done;
    return loggedAsFinished(note, backupsFolder) ? PendingState::Done : PendingState::Half;
}

// `restore` is empty, or a way that ends in "or ".
std::string wayOut(std::string_view restore, const Path& backupsFolder) {
    return format("To go on, %scheck your save on the Saves page, and then remove the note %s.", restore,
                  pathToUtf8(pendingGarageChangePath(backupsFolder)));
}

}  // namespace

Path pendingGarageChangePath(const Path& backupsFolder) { return backupsFolder / "garage-change-pending.txt"; }

PendingNoteLook lookAtPendingGarageChange(const Path& backupsFolder) {
    Path path = pendingGarageChangePath(backupsFolder);
    // The look is taken before the path is moved into the result, because the moved-from path
    // could no longer be relied on.
    const FileLook file = lookAtFile(path);
    return {.path = std::move(path), .file = file};
}

bool pendingGarageChangeMayDiffer(const PendingGarageChange& note, const Path& backupsFolder) {
    // An unreadable note counts as possibly different without a new look, since the file can look
    // the same and yet have become readable.
    return note.state == PendingState::Unreadable || !note.look.sameNote(lookAtPendingGarageChange(backupsFolder));
}

FileLock lockPendingGarageChange(const Path& backupsFolder, std::chrono::milliseconds wait) {
    // The lock is a file of its own, so the note can be written and removed while the lock is
    // held.
    return FileLock::take(backupsFolder / "garage-change-pending.lock", wait);
}

std::string noteWayOut(const PendingGarageChange& note, const std::vector<BackupEntry>& backups,
                       const Path& backupsFolder) {
    if (note.present && namesABackupThere(note, backups)) {
        return wayOut("restore " + note.backup + " over the card it was made of (Saves > Restore) or ", backupsFolder);
    }
    // A note that was read but whose backup is missing ends here, and so never reaches the search
    // for other backups below.
    if (note.present) {
        const std::string missing =
            note.backup.empty() ? "It names no backup" : "Its backup, " + note.backup + ", is not in the folder";
        return missing + ", so no restore can take that change back. " + wayOut("", backupsFolder);
    }
    // Without a note that could be read there is no backup name to go by, so any backup whose file
    // name has the suffix of those made before a change is enough to suggest a restore.
    const auto madeBeforeAChange = [](const BackupEntry& backup) {
        return contains(pathToUtf8(backup.path.filename()), kBeforeEditSuffix);
    };
    if (std::ranges::any_of(backups, madeBeforeAChange)) {
        return wayOut("restore the backup made before that change (Saves > Restore) or ", backupsFolder);
    }
    return wayOut("", backupsFolder) + " (No backup made before a Garage change is there to restore.)";
}

bool namesABackupThere(const PendingGarageChange& note, const std::vector<BackupEntry>& backups) {
    return !note.backup.empty() && std::ranges::any_of(backups, [&](const BackupEntry& backup) {
        return pathToUtf8(backup.path.filename()) == note.backup;
    });
}

bool canRestoreItsBackup(const PendingGarageChange& note, const std::vector<BackupEntry>& backups) {
    // A note without a usable slot line keeps slot 0 and fails here, even when its backup is
    // there.
    return namesABackupThere(note, backups) && (note.slot == 1 || note.slot == 2);
}

std::string unreadableBackupsFolderText(const PendingGarageChange& note, const Path& backupsFolder) {
    return format("the backups folder cannot be read (%s): %s. The note of a Garage change that was cut off is kept "
                  "there, so until the launcher can read that folder it cannot tell whether there is one, and it "
                  "changes no save. To go on, give the launcher access to that folder again, or put a folder that it "
                  "can read in its place.",
                  note.folderProblem, pathToUtf8(backupsFolder));
}

std::string pendingGarageChangeText(const PendingGarageChange& note) {
    // The keys must match those in takeValue. The two opening lines hold no equals sign, which is
    // why the parser passes over them; keep it so when rewording them. Values are written as they
    // are, so they must not contain line breaks.
    return format("# A Garage change of the ZRV Vedezorivavar launcher in progress. If this file is still here, the\r\n"
                  "# change was cut off: the launcher compares the save with the lines below when it starts and offers "
                  "the backup.\r\n"
                  "title=%s\r\nbackup=%s\r\nslot=%d\r\nsave=%s\r\nbefore=%s\r\nafter=%s\r\n",
                  note.title, note.backup, note.slot, pathToUtf8(note.save), note.before, note.after);
}

PendingGarageChange parsePendingGarageChange(std::string_view text) {
    PendingGarageChange note;
    // Set for any text, even an empty one: it says that a note was read, not that its lines made
    // sense.
    note.present = true;
    for (const std::string& piece : split(text, '\n')) {
        std::string_view line = piece;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only the first equals sign divides the line, so a value may contain more of them:
        // "title=A=B" gives the title "A=B".
        const std::size_t equals = line.find('=');
        if (equals != line.npos) takeValue(note, line.substr(0, equals), line.substr(equals + 1));
    }
    return note;
}

PendingGarageChange classifyPendingGarageChange(const Path& backupsFolder) {
    PendingGarageChange note;
    // Looked at first, so that a change during the read shows at the next look.
    PendingNoteLook look = lookAtPendingGarageChange(backupsFolder);
    std::string text;
    const ReadResult read = readWholeFile(pendingGarageChangePath(backupsFolder), text, kLargestNote);
    if (read == ReadResult::Ok) {
        // This replaces the whole note, so the state, the text and the look have to be filled in
        // afterwards.
        note = parsePendingGarageChange(text);
        note.state = compareWithCard(note, backupsFolder);
        note.text = std::move(text);
    } else if (read != ReadResult::Missing) {
        // `present` stays false here, so callers must test the state to tell an unreadable note
        // from none.
        note.state = PendingState::Unreadable;
        // The system says what is at the note's place unless a folder on the way there cannot be searched.
        const Path path = pendingGarageChangePath(backupsFolder);
        // The folder is blamed only if the system cannot even say what is at the path. If it can,
        // the trouble lies with the note itself and folderProblem stays empty.
        if (const PathInfo info = inspectPath(path); info.kind == PathKind::Unknown && !info.isLink)
            note.folderProblem = whyUnreadable(path, read, kLargestNote);
    }
    note.look = std::move(look);
    return note;
}

NoteRemoval removePendingGarageChange(const Path& backupsFolder, std::string_view text) {
    const Path path = pendingGarageChangePath(backupsFolder);
    std::string now;
    const ReadResult read = readWholeFile(path, now, kLargestNote);
    if (read == ReadResult::Missing) return {NoteRemoval::Kind::Gone};
    if (read != ReadResult::Ok) return {NoteRemoval::Kind::Failed, whyUnreadable(path, read, kLargestNote)};
    // Compares the whole text, so a note written since by another change is left in place.
    if (now != text) return {NoteRemoval::Kind::Replaced};
    if (const std::error_code error = removeFile(path)) {
        return {NoteRemoval::Kind::Failed, whyNotWritten(path, FileReplacement{error, {}, {}})};
    }
    // The default kind is Removed, so an empty result reports success.
    return {};
}

std::string noteLeftText(const NoteRemoval& removal) {
    switch (removal.kind) {
        case NoteRemoval::Kind::Removed: return "removed";
        case NoteRemoval::Kind::Gone: return "was gone already";
        case NoteRemoval::Kind::Replaced: return "is another change's now, and stays";
        case NoteRemoval::Kind::Failed: break;
    }
    return "could not be removed (" + removal.reason + ")";
}

std::string settlePendingGarageChange(const Path& backupsFolder, const PendingGarageChange& note) {
    const NoteRemoval removal = removePendingGarageChange(backupsFolder, note.text);
    // Any state but Done is worded as not started, so the caller must keep Half and Unreadable
    // away from here.
    const bool done = note.state == PendingState::Done;
    if (removal.removed()) {
        return "an earlier Garage change (" + note.title +
               (done ? ") had finished; its note removed"
                     : ") had not started; the save is as it was; its note removed");
    }
    return "an earlier Garage change (" + note.title +
           (done ? ") had finished; its note " : ") had not started; the save is as it was; its note ") +
           noteLeftText(removal);
}

bool reportPendingGarageChange(const Path& backupsFolder, std::string* message) {
    // A first look without the lock, so that the usual case of no note does not wait for another
    // launcher. An unreadable note also leaves here, with true and no message.
    if (!classifyPendingGarageChange(backupsFolder).present) return true;
    const FileLock lock = lockPendingGarageChange(backupsFolder);
    // Classified again because the note may have been removed or replaced while this waited for
    // the lock; the first result must not be used to settle it.
    const PendingGarageChange note = classifyPendingGarageChange(backupsFolder);
    // Has to come before the test for Half: while another launcher holds the lock, a half-done
    // state may be just its work in progress and no reason to alarm the user.
    if (lock.outcome() == FileLock::Outcome::Busy) {
        if (note.present && message) {
            *message = lockHolderText(lock, kPendingNoteLock) +
                       ", so the note of an earlier change is looked at once it has finished";
        }
        return true;
    }
    if (note.state == PendingState::Half) return false;
    if (note.present) {
        // Settled even when the caller wants no message, since the removal matters more than the
        // line about it.
        std::string line = settlePendingGarageChange(backupsFolder, note);
        if (message) *message = std::move(line);
    }
    return true;
}

}  // namespace zrvstock
