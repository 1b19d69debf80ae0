// The backups folder: how its files are named, and its listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Newest first.
std::vector<BackupEntry> listBackups(const Path& folder);

// Rows that fill an empty list in the demo; no such files exist.
std::vector<BackupEntry> demoBackups(const Path& folder);

// The kind of a backup is told by its extension alone.
bool isCardFileBackup(const Path& backup);

// The first free one of `base`, `base`-2 ... `base`-99, each with `ending` appended. Empty, with `error` set, when
// all are taken or the state of one cannot be read: what might exist is never handed out to be written over.
Path unusedPath(const Path& base, std::string_view ending, std::string& error);

// A free name for a backup made now, such as "ZRV-mc0-2026-10-04_1912-48" and `ending`. Fails as `unusedPath` does.
Path newBackupPath(const Path& backupsFolder, int slot, std::string_view ending, std::string& error);

}  // namespace zrvstock
