// Card files are backed up as plain copies.
#include "cards/backup.h"
#include "cards/backups_folder.h"
#include "cards/card_files.h"
#include "cards/card_format.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

// Reads the whole card into memory, writes it as a new backup, then reads that file again and
// compares all bytes. When the comparison fails, the file stays in the folder and backupPath names
// it.
bool backupCardImage(const Path& cardFile, int slot, const Path& backupsFolder, std::string_view suffix,
                     Path& backupPath, std::string& error) {
    Bytes card;
    if (!zrvsave::readWholeFile(cardFile, card)) {
        error = "cannot read " + pathToUtf8(cardFile);
        return false;
    }
    if (!writeNewBackup(backupsFolder, slot, format("%s.ps2", suffix), card, backupPath, error)) return false;
    if (Bytes copy; zrvsave::readWholeFile(backupPath, copy) && copy == card) return true;
    error = "the copy does not read back the same";
    return false;
}

// The backup is read and its size checked before anything is written, so an unfit one leaves
// neither a changed card nor a needless extra copy.
bool restoreCardImage(const Path& backupFile, const Path& cardFile, int slot, const Path& backupsFolder,
                      std::string& message, std::string& error) {
    Bytes card;
    const ReadResult result = readWholeFile(backupFile, card, kCardImageBytes);
    if (result == ReadResult::Missing || result == ReadResult::Unreadable) {
        error = "cannot read " + pathToUtf8(backupFile);
        return false;
    }
    // Also catches results other than Ok that were let through above: a file of the wrong length
    // is told apart from one that cannot be read.
    if (card.size() != kCardImageBytes) {
        error = "the backup is not an 8 MB PS2 card";
        return false;
    }

    message.clear();
    // A card that is there, or whose state is unclear, must be copied first, and a failed copy
    // ends the restore. With no card there is nothing to keep.
    if (!isMissing(cardFile)) {
        Path copy;
        if (!backupCardImage(cardFile, slot, backupsFolder, kBeforeRestoreSuffix, copy, error)) {
            error = format("nothing was changed: the copy of the card as it is failed (%s)", error);
            return false;
        }
        message = format("Backed up the card as it was to %s. ", pathToUtf8(copy.filename()));
    }
    // Written where the card file really is: a link to it stays a link, and the card it leads to gets the bytes.
    if (!writeFileAtomic(resolvedPath(cardFile), card, error)) return false;
    // Added to the sentence about the copy, if one was made; that sentence is already in message
    // when the write above fails.
    message += format("Restored %s from %s.", pathToUtf8(cardFile.filename()), pathToUtf8(backupFile.filename()));
    return true;
}

}  // namespace zrvstock
