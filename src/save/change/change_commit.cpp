/*
 * Carries one Garage change to the save on a memory card, and tries to put the old files back if
 * the card does not check out. It takes two locks, settles what earlier changes left, reads the
 * save again and builds the new files in memory. A backup, a checked staging copy and a note all
 * come before the first of the save's files is replaced. The note leads back to the backup if the
 * change is cut off, and is removed once the card or the rollback has checked out. Steps share
 * their data through the members of one Commit, and report into its result.
 */
#include "save/change/change_commit.h"

#include <algorithm>
#include <utility>

#include "cards/backup.h"
#include "cards/backups_folder.h"
#include "cards/card_format.h"
#include "cards/card_lock.h"
#include "cards/card_places.h"
#include "cards/zip.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "save/change/change_files.h"
#include "save/change/change_plan.h"
#include "save/change/change_texts.h"
#include "save/change/pending_change.h"
#include "save/load_checks.h"
#include "save/save_loader.h"
#include "save/save_repair.h"
#include "save/save_writer.h"
#include "util/crc32.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using zrvsave::SaveData;
using zrvsave::SaveFiles;

// A value other than the two named ones reads as "none".
const char* headerRepairText(zrvsave::HeaderRepair repair) {
    if (repair == zrvsave::HeaderRepair::NewestMoved) return "the newest matching one to offset 0";
    return repair == zrvsave::HeaderRepair::StartKept ? "older: the one at offset 0 stays" : "none";
}

// A title holds a car's name from the disc, which must not start a line of its own in the note or the log.
std::string oneLine(std::string_view text) { return replaceAll(replaceAll(text, "\r", " "), "\n", " "); }

// Windows also finds "garage" when the folder lists it as "GARAGE". That is the same file, and not a new one that a
// rollback would have to remove.
SaveFiles spelledAsIn(const SaveFiles& folder, SaveFiles&& files) {
    SaveFiles spelled;
    for (auto& [name, bytes] : files) {
        // An exact name wins over one that differs only in case. With "GARAGE" in the folder,
        // "garage" becomes "GARAGE", and a name that the folder has in no spelling stays as it is.
        const auto listed = std::ranges::find_if(folder, [&](const auto& f) { return equalsNoCase(f.first, name); });
        spelled[folder.contains(name) || listed == folder.end() ? name : listed->first] = std::move(bytes);
    }
    return spelled;
}

// One commit. Each step adds its lines to the result, and answers false once it has refused.
class Commit {
public:
    Commit(const CardSaveLocation& location, const GarageChange& change, const std::string& expectedFingerprint)
        : location_(location), change_(change), expectedFingerprint_(expectedFingerprint) {}

    GarageChangeResult run(int gameState, const zrvsave::SpecDb* specDb, const GameNames* names,
                           std::string_view version) {
        // The chain stops at the first step that refuses, and each step builds on the earlier
        // ones: planning needs the locks, building needs the plan's reference_, and verifyBackup()
        // needs both the backup and oldFiles_. Up to here none of the save's own files has been
        // replaced.
        if (mayChangeNow(gameState) && holdCardAndNote() && settleEarlierChange() && rereadAndPlan(specDb, names) &&
            (isRepair() ? buildRepairedFiles() : buildEditedFiles()) && backUp(version) && verifyBackup()) {
            // Declared out here because the folder must go whether the later steps succeed or not,
            // even when stageAndCheck() made it and then refused.
            Path staging;
            const bool done = stageAndCheck(staging) && writeNote() && replaceFiles() && checkCard();
            removeGarageStaging(staging, location_);
            if (done) finish();
        }
        // A member is not moved out by a plain return, hence the std::move. It leaves result_
        // spent, so a Commit is good for one run.
        return std::move(result_);
    }

private:
    bool isRepair() const { return change_.kind == GarageChangeKind::Repair; }
    std::string backupName() const { return pathToUtf8(result_.backup.filename()); }
    Path onCard(const std::string& name) const { return location_.saveFolder / utf8ToPath(name); }
    // 0 stands for a file that the save did not have, so a new file shows as 00000000 -> its CRC.
    std::uint32_t oldCrc(const std::string& name) const {
        return oldFiles_.contains(name) ? crc32(oldFiles_.at(name)) : 0;
    }

    // Always true, so that a step can end with its success line as its answer.
    bool say(std::string line) {
        result_.lines.push_back(std::move(line));
        return true;
    }
    // The line is made before the message is moved away. The answer is always false, which ends
    // the chain in run().
    bool refuse(std::string message) {
        say("refused: " + message);
        result_.message = std::move(message);
        return false;
    }
    // For refusals where the card is as it was: before the first write, or after a rollback that
    // succeeded.
    static std::string untouchedText(const char* what, const std::string& error) {
        return format("Nothing was changed: %s (%s).", what, error);
    }
    bool refuseUntouched(const char* what, const std::string& error) { return refuse(untouchedText(what, error)); }
    // The files that the rollback's check could not read, each as a sentence of its own.
    std::string uncheckedText() const {
        std::string text;
        for (const std::string& line : result_.unchecked) text += " " + asSentence(line) + ".";
        return text;
    }

    // gameState is 0 for closed and 1 for running, and any other value means that the caller could
    // not tell. Not knowing refuses as well, since the game could then be writing the same files.
    bool mayChangeNow(int gameState) {
        if (!location_.found) return refuse(location_.message.empty() ? refusal::kNoSave : location_.message);
        if (gameState == 1) {
            return refuse("Close ZRV first: the launcher changes a save only while ZRV is closed (ZRV writes the "
                          "memory card by itself while it runs).");
        }
        if (gameState != 0) {
            return refuse("The launcher could not check whether ZRV is running, so nothing was changed. Try again.");
        }
        return say("ZRV is closed");
    }

    // Another launcher may have been shown the same save, and be changing it now. The card and the note stay this
    // change's until it ends: the looks that follow find the save as the other one left it, and no other launcher
    // writes or removes the note meanwhile.
    bool holdCardAndNote() {
        // Both locks are kept in members, so they last beyond this step, through the writing and
        // the rollback.
        cardLock_ = lockCard(location_.cardFolder);
        if (!cardLock_.held()) return refuse(cardLockRefusal(cardLock_, "this memory card"));
        // The note and its lock belong to this folder, so it is made before the lock is asked for.
        createFolders(location_.backupsFolder);
        noteLock_ = lockPendingGarageChange(location_.backupsFolder);
        if (!noteLock_.held()) return refuse(lockRefusal(noteLock_, kPendingNoteLock));
        return say("the card and the note of changes are this launcher's until the change ends");
    }

    bool refuseHalfChanged(const PendingGarageChange& note) {
        const std::vector<BackupEntry> backups = listBackups(location_.backupsFolder);
        // The plain advice to restore a backup holds only while the backup that the note names is
        // still there. Otherwise the text comes from noteWayOut().
        if (!namesABackupThere(note, backups)) {
            return refuse("Nothing was changed: a Garage change was cut off earlier and your save may be half "
                          "changed. " +
                          noteWayOut(note, backups, location_.backupsFolder));
        }
        return refuse("A Garage change was cut off earlier and your save is half changed: restore " + note.backup +
                      " first (the launcher offers it when it starts, or Saves > Restore). Nothing was changed.");
    }

    bool settleEarlierChange() {
        // Read once: a second look that failed would pass a half-done change off as none.
        const PendingGarageChange note = classifyPendingGarageChange(location_.backupsFolder);
        // Unreadable has two causes with different advice: the backups folder itself, which
        // folderProblem describes, or the note in it.
        if (note.state == PendingState::Unreadable && !note.folderProblem.empty()) {
            return refuse("Nothing was changed: " + unreadableBackupsFolderText(note, location_.backupsFolder));
        }
        if (note.state == PendingState::Unreadable) {
            return refuse("Nothing was changed: the note of an earlier Garage change cannot be read. " +
                          noteWayOut(note, listBackups(location_.backupsFolder), location_.backupsFolder));
        }
        if (note.state == PendingState::Half) return refuseHalfChanged(note);
        // Unreadable and half-done changes have been refused above, so a note that is still
        // present can be settled. This has to happen before writeNote() puts a new one at the same
        // path.
        if (note.present) say(settlePendingGarageChange(location_.backupsFolder, note));

        // The card is this change's alone now, so no writer has any of these in hand.
        for (const FolderEntry& entry : listFolder(location_.saveFolder)) {
            // removeFile() answers with an error, so "!" means that the file is gone. A leftover
            // that cannot be removed gets no line and does not stop the change.
            if (isSaveFileLeftover(entry) && !removeFile(entry.path)) {
                say("removed a leftover temporary file " + entry.name);
            }
        }
        // Nor does any change or restore of this card run meanwhile: what such ones left, nothing needs.
        for (const Path& staging : sweepGarageStagingLeftovers(location_.backupsFolder)) {
            say("removed the staging folder " + pathToUtf8(staging) + ", left by a change that was cut off");
        }
        if (std::string restore = settleCutOffRestore(location_.cardFolder, location_.slot, location_.backupsFolder);
            !restore.empty()) {
            say(std::move(restore));
        }
        return true;
    }

    bool rereadAndPlan(const zrvsave::SpecDb* specDb, const GameNames* names) {
        std::string unread;
        // A folder that cannot be read gives an empty set, which the checks below refuse. These
        // bytes are what the backup is compared with and what a rollback writes back.
        oldFiles_ = readSaveFolder(location_.saveFolder, nullptr, &unread).value_or(SaveFiles{});
        // A file that another program holds is no change of the save's.
        if (!unread.empty()) return refuse("Nothing was changed: " + unread + ".");
        // The fingerprint is that of the save which the user was shown. Comparing it only now,
        // with the locks held, catches a write made between the showing and this run.
        if (oldFiles_.empty() || bytesFingerprints(oldFiles_) != expectedFingerprint_) {
            return refuse("Your save changed after this was shown (ZRV may have saved), so nothing was changed. Look "
                          "at it again and retry.");
        }
        // This reads the folder a second time, after oldFiles_. The plan's fingerprint and
        // loadedEveryFile() below make sure that both readings saw the same save.
        reference_ = zrvsave::loadSaveFolder(location_.saveFolder, specDb);
        plan_ = planGarageChange(reference_, location_.saveFolder, change_, names);
        if (!plan_.ok) return refuse(plan_.message);
        if (plan_.fingerprint != expectedFingerprint_ || !loadedEveryFile()) {
            return refuse("Your save changed while it was read, so nothing was changed. Try again.");
        }
        // Only reported: failing the load checks does not refuse the change at this point.
        return say(
            format("the save loads and passes ZRV's load checks: %s", reference_.passesLoadChecks() ? "yes" : "no"));
    }

    // The loader passes over an optional file that it cannot see; a change must not be built on half a save.
    bool loadedEveryFile() const {
        // A name missing from oldFiles_ passes, since the save has no such file. One that is there
        // must have been loaded with the same bytes, or the change would be built on other data
        // than the backup is checked against.
        return std::ranges::all_of(zrvsave::kSaveFileNames, [this](const char* name) {
            return !oldFiles_.contains(name) ||
                   (reference_.files.contains(name) && reference_.files.at(name) == oldFiles_.at(name));
        });
    }

    bool buildRepairedFiles() {
        zrvsave::RepairReport report;
        std::string error;
        if (!zrvsave::repairSave(reference_, newFiles_, error, report)) {
            return refuse("Nothing was changed: " + error + ".");
        }
        // repairSave() has read the save as it was loaded. From here on reference_ is only what
        // the written save is compared with, so it takes the matched header now and not earlier.
        reference_ = zrvsave::matchGarageHeader(reference_);
        const auto garage = newFiles_.find(zrvsave::kGarageFileName);
        return say(format(
            "repair: GAMEDATA copies %u -> 1; garage %llu -> %zu bytes; appended headers %d (%s), car records %d",
            report.gameDataCopies, report.garageSizeBefore, garage == newFiles_.end() ? 0 : garage->second.size(),
            report.appendedHeaders, headerRepairText(report.header), report.appendedRecords));
    }

    bool buildEditedFiles() {
        // The edit works on a copy, because passesChecks() later compares the written save with
        // the unedited reference_.
        edited_ = reference_;
        std::string note;
        // The note tells what was edited on success and why it could not be on failure.
        if (!applyGarageChangeInMemory(edited_, change_, note)) {
            return refuse("This change cannot be made to this save (" + note + ").");
        }
        say("edit: " + note);
        std::string error;
        return zrvsave::rebuildGamedata(edited_, newFiles_, error) ||
               refuseUntouched("the changed save could not be built", error);
    }

    bool backUp(std::string_view version) {
        Path backup;
        std::string error;
        if (!backupCardFolder(location_.cardFolder, location_.slot, location_.backupsFolder, version, kBeforeEditSuffix,
                              backup, error)) {
            return refuseUntouched("the backup could not be made", error);
        }
        // Set only once the backup has been made, so a message that names it never names a file
        // that failed.
        result_.backup = backup;
        return say("backup " + pathToUtf8(backup));
    }

    bool verifyBackup() {
        std::vector<ZipEntry> entries;
        std::string error;
        // The zip is read from the disc again, since the later advice to restore it is worth
        // nothing if it does not hold the save.
        if (!readZip(result_.backup, entries, error)) return refuseUntouched("the backup does not read back", error);
        for (const auto& [name, bytes] : oldFiles_) {
            // Entries are named card folder/save folder/file. What else the backup holds is passed
            // over, and each file of the save has to be there byte for byte.
            const std::string entryName =
                format("%s/%s/%s", cardFolderName(location_.slot), zrvsave::kSaveFolderName, name);
            const auto entry = std::ranges::find(entries, entryName, &ZipEntry::name);
            if (entry == entries.end() || entry->bytes != bytes) {
                return refuse("Nothing was changed: the backup does not hold the save's " + name + " as it is.");
            }
        }
        return say(format("backup read back: the save's %zu files byte-identical in it", oldFiles_.size()));
    }

    bool passesChecks(const Path& saveFolder, const char* label) {
        // expectedChanges comes from the plan and tells the checks which differences from
        // reference_ belong to this change. The label shows whether a line is about the staged
        // copy or the card.
        const zrvsave::LoadCheckResult checks = zrvsave::runLoadChecks(reference_, saveFolder, plan_.expectedChanges);
        for (const std::string& line : checks.lines) say(label + line);
        return checks.ok;
    }

    // `staging` gets the folder that it made, for the caller to remove.
    bool stageAndCheck(Path& staging) {
        const char* notWritten =
            isRepair() ? "the repaired save could not be written" : "the changed save could not be written";
        std::string error;
        staging = newGarageStaging(location_, error);
        // An empty path means that no folder was made.
        if (staging.empty()) return refuseUntouched(notWritten, error);
        const Path stagedSave = staging / zrvsave::kSaveFolderName;
        // An edit is staged from edited_, while the card will get newFiles_. That is one reason
        // why checkCard() runs the same checks again on the card itself.
        if (isRepair() ? !zrvsave::writeSaveFiles(newFiles_, stagedSave, error)
                       : !zrvsave::writeSave(edited_, stagedSave, error)) {
            return refuseUntouched(notWritten, error);
        }
        // Has to come before the note and the card writes, which match names exactly. Were
        // "garage" kept beside an old "GARAGE", the note's fingerprint would count both, and a
        // rollback would remove the file instead of putting its old bytes back.
        newFiles_ = spelledAsIn(oldFiles_, std::move(newFiles_));
        return passesChecks(stagedSave, "staged: ") ||
               refuse("Nothing was changed: the changed save did not pass the checks.");
    }

    bool writeNote() {
        // The fingerprint must be that of the whole folder after the change. With old files A and
        // B and a new A, the set is the new A and the old B.
        SaveFiles after = newFiles_;
        after.insert(oldFiles_.begin(), oldFiles_.end());  // adds only those that the change does not name
        const std::string text = pendingGarageChangeText({.title = oneLine(plan_.title),
                                                          .backup = backupName(),
                                                          .slot = location_.slot,
                                                          .save = absolutePath(location_.saveFolder),
                                                          .before = expectedFingerprint_,
                                                          .after = bytesFingerprints(after)});
        const Path path = pendingGarageChangePath(location_.backupsFolder);
        std::string error;
        // The note must be in place before the first file of the save is replaced, or a change cut
        // off in between would leave nothing that points to the backup.
        if (!writeFileAtomically(path, asBytes(text), error)) {
            return refuseUntouched("the launcher could not write its note of the change", error);
        }
        // Kept only after the write succeeded. Removal and rollback get this exact text to tell
        // this change's note by.
        noteText_ = text;
        return say("note of the change written: " + pathToUtf8(path.filename()));
    }

    bool rollBack() {
        return rollBackGarageChange(replaced_, oldFiles_, location_, expectedFingerprint_, noteText_, result_);
    }

    bool replaceFiles() {
        for (const auto& [name, bytes] : newFiles_) {
            // A file that would not change is not written, so it is also missing from replaced_,
            // the rollback and the log.
            if (oldFiles_.contains(name) && oldFiles_.at(name) == bytes) continue;
            std::string error;
            std::error_code failure;
            // The file that fails here is not in replaced_. The rollback relies on the atomic
            // write having left the old one in place, and its check of the folder would show if it
            // had not.
            if (!writeFileAtomically(onCard(name), bytes, error, &failure)) {
                // The card's folder that may not be changed refuses the first new file; its name tells the user
                // nothing.
                if (isNotAllowed(failure) && replaced_.empty() && rollBack()) {
                    return refuse(format("Nothing was changed: %s.", kReadOnlyCard) + uncheckedText());
                }
                if (rollBack()) return refuse(untouchedText("the card could not be written", error) + uncheckedText());
                return refuse("The card could not be written (" + error + ") and was not put back as it was: restore " +
                              backupName() + " on the Saves page.");
            }
            // Added straight after the write, so that at each later failure the list names exactly
            // the files to put back.
            replaced_.push_back(name);
            say("replaced " + name + format(" (CRC-32 %08x -> %08x)", oldCrc(name), crc32(bytes)));
        }
        return true;
    }

    bool checkCard() {
        // newFiles_ also holds the files that replaceFiles() skipped, so these are read back and
        // compared as well.
        const auto readsBack = [this](const auto& file) {
            Bytes bytes;
            return readFile(onCard(file.first), bytes) && bytes == file.second;
        };
        if (passesChecks(location_.saveFolder, "card: ") && std::ranges::all_of(newFiles_, readsBack)) return true;
        // Both answers refuse the change, but only a successful rollback may say that the save is
        // as it was. Otherwise the user is sent to the backup.
        if (rollBack()) {
            return refuse("The change did not check out on the card, so your save was put back as it was." +
                          uncheckedText());
        }
        return refuse("The change did not check out on the card and could not be undone: restore " + backupName() +
                      " on the Saves page.");
    }

    std::string logLine() const {
        // The parts are the time, the slot, the title and the backup, two spaces apart, and then
        // the files, such as "garage 0012ab34->9f00c1d2".
        std::string line = nowText() + format("  slot %d  ", location_.slot) + oneLine(plan_.title) + "  backup " +
                           backupName() + "  files:";
        for (const std::string& name : replaced_) {
            // at() finds each name, because replaced_ is filled only from the names in newFiles_.
            line += format(" %s %08x->%08x", name, oldCrc(name), crc32(newFiles_.at(name)));
        }
        return line;
    }

    // The log line comes after the note, as ever: should the note stay, the line tells that this change finished.
    void finish() {
        const NoteRemoval removal = removePendingGarageChange(location_.backupsFolder, noteText_);
        say(removal.removed() ? "the note of the change removed (the card checked out)"
                              : "the card checked out, but the note of the change " + noteLeftText(removal));
        // A log line that cannot be added is reported in logOk and does not undo the change, which
        // has already checked out on the card.
        result_.logOk = appendGarageChangeLog(location_.backupsFolder, logLine());
        say(format("%s%s", result_.logOk ? "recorded in " : "the change is done, but its line could not be added to ",
                   kGarageChangeLogName));
        result_.message = garageChangeDoneMessage(change_, result_.backup);
        result_.ok = true;
        say("done");
    }

    // These three refer to the caller's arguments, so a Commit must not outlive the call that made
    // it.
    const CardSaveLocation& location_;
    const GarageChange& change_;
    const std::string& expectedFingerprint_;

    GarageChangePreview plan_;
    SaveData reference_;  // what the written save is compared with
    // Filled for an edit only. A repair goes straight from reference_ to newFiles_.
    SaveData edited_;
    SaveFiles oldFiles_;
    SaveFiles newFiles_;
    // Names of the files written to the card so far, in that order.
    std::vector<std::string> replaced_;
    std::string noteText_;  // as written
    GarageChangeResult result_;
    FileLock cardLock_;
    FileLock noteLock_;
};

}  // namespace

GarageChangeResult applyGarageChange(const CardSaveLocation& location, const GarageChange& change,
                                     const std::string& expectedFingerprint, int gameState,
                                     const zrvsave::SpecDb* specDb, const GameNames* names,
                                     std::string_view launcherVersion) {
    // The Commit is a temporary, so it and the locks in it last until this statement ends, with
    // the result already moved out.
    return Commit{location, change, expectedFingerprint}.run(gameState, specDb, names, launcherVersion);
}

namespace {

// Whether the save folder holds the old files and no others. A file that cannot be read is named in `unchecked`, and
// the others are compared all the same.
bool holdsOldFiles(const CardSaveLocation& location, const SaveFiles& oldFiles, std::vector<std::string>& unchecked) {
    const auto entries = tryListFolder(location.saveFolder);
    // A folder that cannot be listed counts as not restored.
    if (!entries) return false;
    // Counts the old files that are found, because the loop alone cannot notice a missing one. If
    // two of three are there and nothing else, `same` stays true, but 2 is not 3.
    std::size_t seen = 0;
    bool same = true;
    for (const FolderEntry& entry : *entries) {
        // Folders and temporary files are no part of the save, so they do not make it differ.
        if (entry.kind != PathKind::File || isTemporaryFile(entry.path)) continue;
        const auto old = oldFiles.find(entry.name);
        Bytes bytes;
        bool held = false;
        const ReadResult read = readWaitingOutHolds(entry.path, bytes, kCardImageBytes, &held);
        // Such a file leaves `same` as it is, so the answer can be true with names in `unchecked`.
        // Callers have to pass those on.
        if (read == ReadResult::Unreadable) {
            unchecked.push_back(format("could not check %s: %s; check again once it is closed", entry.name,
                                       held ? "another program has it open" : whyUnreadable(entry.path, read)));
        } else {
            same = same && read == ReadResult::Ok && old != oldFiles.end() && old->second == bytes;
        }
        // A file that could not be read is counted too, or it would pass for a missing one.
        seen += old != oldFiles.end() ? 1 : 0;
    }
    return same && seen == oldFiles.size();
}

}  // namespace

bool rollBackGarageChange(const std::vector<std::string>& replaced, const SaveFiles& oldFiles,
                          const CardSaveLocation& location, const std::string& expectedFingerprint,
                          std::string_view noteText, GarageChangeResult& result) {
    // Every byte that the change wrote is gone again once each of its files is put back, whatever a check can read.
    bool restored = true;
    for (const std::string& name : replaced) {
        const Path file = location.saveFolder / utf8ToPath(name);
        const auto old = oldFiles.find(name);
        std::string error;
        // "&=" does not stop at a failure, so each of the files is still tried. A file that the
        // old save did not have is removed, and the others get their old bytes back.
        restored &= old == oldFiles.end() ? !removeFile(file) : writeFileAtomically(file, old->second, error);
    }
    std::vector<std::string> unchecked;
    // Three things must hold in turn: each file was put back, the old bytes are those of the save
    // that was shown, and the folder holds them. The folder is not looked at once one of the first
    // two has failed, so `unchecked` is then empty.
    restored =
        restored && bytesFingerprints(oldFiles) == expectedFingerprint && holdsOldFiles(location, oldFiles, unchecked);

    // Tells that a rollback was tried, not that it worked. leftHalfChanged has the outcome.
    result.rolledBack = true;
    result.leftHalfChanged = !restored;
    result.unchecked = unchecked;
    for (const std::string& line : unchecked) result.lines.push_back("rolled back, but " + line);
    if (restored) {
        result.lines.emplace_back(replaced.empty() ? "rolled back: nothing had been written, the save is as it was"
                                                   : "rolled back: the save is as it was");
        // The note goes only on this branch. After a failed rollback it has to stay, as it names
        // the backup to restore.
        const NoteRemoval removal = removePendingGarageChange(location.backupsFolder, noteText);
        if (!removal.removed()) result.lines.push_back("the note of the change " + noteLeftText(removal));
    } else {
        // The note is read again, so that the line promises the offer at the next start only if
        // this change's own note is still there. An empty noteText never counts as found.
        const PendingGarageChange note = classifyPendingGarageChange(location.backupsFolder);
        result.lines.emplace_back(note.text == noteText && !noteText.empty()
                                      ? "rolled back: FAILED (the note stays: the launcher offers the backup at its "
                                        "next start)"
                                      : "rolled back: FAILED, and the note of the change is not there to lead back "
                                        "to the backup");
    }
    return restored;
}

}  // namespace zrvstock
