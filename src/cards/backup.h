// Backing a card up and restoring it.
//
// A backup counts as made only once it has been read back. A restore first backs up what it replaces and never writes
// into the live card, so wherever it fails or is cut off, the old card or the new one exists whole. Nothing here
// deletes a backup or a card.
#pragma once

#include <string>
#include <string_view>

#include "util/types.h"

namespace zrvstock {

// Zips the folder. `backupPath` is set as soon as the name is chosen, even when the call then fails.
bool backupCardFolder(const Path& cardFolder, int slot, const Path& backupsFolder, std::string_view version,
                      std::string_view suffix, Path& backupPath, std::string& error);

// Unpacks the zip beside the card and swaps the folders; the old one is kept in the backups folder's "replaced".
bool restoreCardFolder(const Path& zipPath, const Path& cardFolder, int slot, const Path& backupsFolder,
                       std::string_view version, std::string& message, std::string& error);

// A restore of a folder card writes a note before it moves the first folder, and removes it once the card folder is
// whole again, restored or as it was: a launcher cut off in between leaves the note for the next one.
Path cardRestoreNotePath(const Path& backupsFolder, int slot);
// With the card's lock held: finishes the swap of a restore of the slot's card that was cut off, or puts the previous
// card back, and says which, naming both folders. Then removes the staging folders beside the card that restores
// which died left, except one that a note still names. Empty when there was nothing to tell.
std::string settleCutOffRestore(const Path& cardFolder, int slot, const Path& backupsFolder);

// Copies the card file. `backupPath` is set as soon as the name is chosen, even when the call then fails.
bool backupCardImage(const Path& cardFile, int slot, const Path& backupsFolder, std::string_view suffix,
                     Path& backupPath, std::string& error);

bool restoreCardImage(const Path& backupFile, const Path& cardFile, int slot, const Path& backupsFolder,
                      std::string& message, std::string& error);

}  // namespace zrvstock
