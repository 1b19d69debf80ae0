// The backups folder: how its files are named, and its listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kept_listing.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr std::string_view kBeforeRestoreSuffix = "-before-restore";
inline constexpr std::string_view kBeforeEditSuffix = "-before-edit";

struct BackupEntry {
    Path path;
    int slot = 0;  // 0 when the name does not tell
    std::uint64_t size = 0;
    FileTime time{};
    bool beforeRestore = false;
    bool cardFile = false;  // a ".ps2" copy of a card file, not a zip of a folder card
};

// Newest first. With `kept`, a folder that still holds its last listing there is not listed again.
std::vector<BackupEntry> listBackups(const Path& folder, KeptListing* kept = nullptr);

// Rows that fill an empty list in the demo; no such files exist.
std::vector<BackupEntry> demoBackups(const Path& folder);

// The slot, 1 or 2, that the name of a backup such as "ZRV-mc0-2026-10-04_1912-48.zip" tells; 0 when it tells none.
int slotInBackupName(const Path& backup);

// The kind of a backup is told by its extension alone.
bool isCardFileBackup(const Path& backup);

// The first free one of `base`, `base`-2 ... `base`-99, each with `ending` appended. Empty, with `error` set, when
// all are taken or the state of one cannot be read: what might exist is never handed out to be written over.
Path unusedPath(const Path& base, std::string_view ending, std::string& error);

// Why no backup can be written into the folder, as the Saves page and a failed backup tell it: a file, or a link that
// leads nowhere, in the folder's place. Empty when it is a folder or not there yet.
std::string backupsFolderProblem(const Path& backupsFolder);

// Writes the bytes as a backup made now, under the first free one of "ZRV-mc0-2026-10-04_1912-48" and `ending` and
// its numbered names. The bytes are written first under an own name of this writer (see ownName), "<name>.<process>-
// <count>.tmp", and renamed to the name only if that is still free, so a backup never replaces another: of two
// launchers that back up in the same second, each takes a name of its own. Before it writes, it clears what backups
// that were cut off left (see clearLeftovers). `backupPath` is set once a name is chosen, even when the write then
// fails.
bool writeNewBackup(const Path& backupsFolder, int slot, std::string_view ending, ByteSpan bytes, Path& backupPath,
                    std::string& error);

}  // namespace zrvstock
