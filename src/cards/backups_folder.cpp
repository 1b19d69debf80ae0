/*
 * Names, lists and writes the files of the backups folder. The name carries the slot and the local
 * time, so the listing, the demo rows and the slot lookup share one name test and one function
 * that builds an entry. Writing goes the other way: it builds a base name from slot and time, puts
 * the bytes under a temporary name, and renames that to the first numbered name still free. A name
 * whose state cannot be read stops the search instead of being skipped.
 */
#include "cards/backups_folder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <functional>
#include <optional>
#include <utility>

#include "cards/card_places.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::string_view kPrefix = "ZRV-mc";

struct DemoBackup {
    std::string_view name;
    std::uint64_t size;
};

constexpr std::array<DemoBackup, 5> kDemoBackups{{
    {"ZRV-mc0-2026-10-04_1912-48-before-edit.zip", 1'153'519},
    {"ZRV-mc0-2026-10-04_1830-12.zip", 1'153'433},
    {"ZRV-mc1-2026-10-04_1702-33.ps2", 8'650'752},
    {"ZRV-mc0-2026-10-03_2215-40.zip", 1'149'021},
    {"ZRV-mc0-2026-10-03_1544-03-before-restore.zip", 1'101'004},
}};

// Case is ignored. A name that passes has at least ten characters, so backupEntry can read the one
// after the prefix. A temporary name ends in ".tmp" and fails, which keeps half-written backups
// out of the listing.
bool isBackupName(std::string_view name) {
    const std::string lower = toLower(name);
    return lower.starts_with(toLower(kPrefix)) && (lower.ends_with(".zip") || lower.ends_with(".ps2"));
}

// The name must be longer than kPrefix, as the character after it is read unchecked. Names count
// cards from 0 and slots from 1, so "mc0" gives slot 1; a character that is no digit gives 0.
BackupEntry backupEntry(const Path& path, std::uint64_t size, FileTime time) {
    const std::string name = pathToUtf8(path.filename());
    const char cardDigit = name[kPrefix.size()];
    return {.path = path,
            .slot = isDigit(cardDigit) ? cardDigit - '0' + 1 : 0,
            .size = size,
            .time = time,
            .beforeRestore = containsNoCase(name, "before-restore"),
            .cardFile = isCardFileBackup(path)};
}

// The local time in "ZRV-mc0-2026-10-04_1912-48".
FileTime timeInName(std::string_view name) {
    // Reads at fixed offsets with no length check, so the name must go on past the seconds at 24
    // and 25. The example gives 2026 - 1900 = 126 for the year and 10 - 1 = 9 for the month, as
    // std::tm counts them.
    const auto numberAt = [name](std::size_t at, std::size_t digits) {
        int number = 0;
        std::from_chars(&name[at], &name[at + digits], number);
        return number;
    };
    std::tm local{};
    local.tm_year = numberAt(8, 4) - 1900;
    local.tm_mon = numberAt(13, 2) - 1;
    local.tm_mday = numberAt(16, 2);
    local.tm_hour = numberAt(19, 2);
    local.tm_min = numberAt(21, 2);
    local.tm_sec = numberAt(24, 2);
    // Lets mktime work out whether summer time applied on that date.
    local.tm_isdst = -1;
    return timeToFileTime(std::mktime(&local));
}

constexpr int kLastNumber = 99;

// Number 1 is the plain name. The number goes before the whole ending, suffix included: number 2
// with "-before-edit.zip" gives "<base>-2-before-edit.zip".
Path numberedPath(const Path& base, int number, std::string_view ending) {
    Path path = base;
    return path += utf8ToPath(number == 1 ? std::string{ending} : format("-%d%s", number, ending));
}

std::string cannotTell(const Path& path) { return format("cannot tell whether %s exists", pathToUtf8(path)); }

std::string noFreeName(const Path& base, std::string_view ending) {
    return format("no free name for %s%s", pathToUtf8(base), ending);
}

std::string notWritten(const Path& path, std::error_code code) {
    return format("cannot write %s: %s", pathToUtf8(path), whyNotWritten(path, FileReplacement{code}));
}

// A backup's bytes are written first under a name of this writer's own, "<name>.<process>-<count>.tmp", which tells
// which process left it should that one die, and then renamed to a name that is still free: a rename never goes over a
// file, so of two launchers that back up in the same second, each takes a name of its own.
std::optional<OwnName> backupClaim(std::string_view name) {
    // The stem must itself be a backup's name, so temporary files that others left in the folder
    // are not claimed for clearing.
    std::optional<OwnName> left = writeLeftover(name);
    return left && isBackupName(left->stem) ? left : std::nullopt;
}

}  // namespace

std::vector<BackupEntry> listBackups(const Path& folder, KeptListing* kept) {
    std::vector<BackupEntry> backups;
    // Stands in when the caller keeps no listing; being empty, it has nothing to reuse.
    KeptListing none;
    for (const FolderEntry& entry : listFolderAgain(folder, kept ? *kept : none)) {
        if (entry.kind != PathKind::File || !isBackupName(entry.name)) continue;
        backups.push_back(backupEntry(entry.path, entry.size, entry.writeTime));
    }
    // Stable, so that backups with equal times keep the order of the listing.
    std::ranges::stable_sort(backups, std::greater{}, &BackupEntry::time);
    return backups;
}

std::vector<BackupEntry> demoBackups(const Path& folder) {
    std::vector<BackupEntry> backups;
    for (const auto& [name, size] : kDemoBackups) backups.push_back(backupEntry(folder / name, size, timeInName(name)));
    return backups;
}

int slotInBackupName(const Path& backup) {
    const std::string name = pathToUtf8(backup.filename());
    // The name is tested first because backupEntry indexes into it. Other digits can come out of
    // it, such as slot 8 for "mc7", and the next line turns them into 0.
    const int slot = isBackupName(name) ? backupEntry(backup, 0, {}).slot : 0;
    return slot == 1 || slot == 2 ? slot : 0;
}

bool isCardFileBackup(const Path& backup) { return equalsNoCase(pathToUtf8(backup.extension()), ".ps2"); }

Path unusedPath(const Path& base, std::string_view ending, std::string& error) {
    for (int number = 1; number <= kLastNumber; ++number) {
        Path path = numberedPath(base, number, ending);
        const PathKind kind = inspectPath(path).kind;
        if (kind == PathKind::Missing) return path;
        if (kind == PathKind::Unknown) {
            error = cannotTell(path);
            return {};
        }
    }
    error = noFreeName(base, ending);
    return {};
}

std::string backupsFolderProblem(const Path& backupsFolder) {
    const PathInfo info = inspectPath(backupsFolder);
    const std::string name = pathToUtf8(backupsFolder.filename());
    if (info.kind == PathKind::File || info.kind == PathKind::Other) {
        return format("a file named %s is in the way of the backups folder (%s)", name, pathToUtf8(backupsFolder));
    }
    if (info.kind == PathKind::Unknown && info.isLink) {
        return format("a link named %s that leads to nothing is in the way of the backups folder (%s)", name,
                      pathToUtf8(backupsFolder));
    }
    return {};
}

bool writeNewBackup(const Path& backupsFolder, int slot, std::string_view ending, ByteSpan bytes, Path& backupPath,
                    std::string& error) {
    const std::error_code notMade = createFolders(backupsFolder);
    // Asked before the error of createFolders is looked at, because a file or dead link in the way
    // explains more than the system's code does. That error counts only if there is still no
    // folder afterwards.
    if (std::string problem = backupsFolderProblem(backupsFolder); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    if (notMade && !isFolder(backupsFolder)) {
        error = format("cannot make the backups folder %s: %s", pathToUtf8(backupsFolder),
                       whyNotWritten(backupsFolder, FileReplacement{notMade}));
        return false;
    }
    // What backups that were cut off left goes first: a card file's is as large as the card.
    clearLeftovers(backupsFolder, backupClaim);
    // The time is taken once, so all numbered names tried below share the same stamp.
    const Path base = backupsFolder / format("ZRV-%s-%s", cardFolderName(slot), fileStampNow());
    Path written;  // this backup's bytes, under this writer's own name until one is free
    // Removes the temporary file, if there is one, on the way out. An empty path leaves backupPath
    // as the caller had it, for when no name was chosen.
    const auto fail = [&](const Path& path, std::string text) {
        if (!written.empty()) removeFile(written);
        if (!path.empty()) backupPath = path;
        error = std::move(text);
        return false;
    };
    for (int number = 1; number <= kLastNumber; ++number) {
        const Path path = numberedPath(base, number, ending);
        if (const PathKind kind = inspectPath(path).kind; kind != PathKind::Missing) {
            if (kind == PathKind::Unknown) return fail(path, cannotTell(path));
            continue;
        }
        // The bytes are written once, when the first free name turns up. If another launcher then
        // takes that name, the same temporary file is renamed to a later one: written for "-2", it
        // may end up as "-3".
        if (written.empty()) {
            if (const std::error_code code = writeOwnFile(Path{path} += ".", ".tmp", bytes, written)) {
                written.clear();
                return fail(path, notWritten(path, code));
            }
        }
        const std::error_code code = movePath(written, path);
        if (!code) {
            backupPath = path;
            return true;
        }
        // The rename failed, yet nothing has the name, so the cause lies elsewhere and further
        // numbers would not help. If the name is now present, the loop goes on to the next.
        if (!isPresent(path)) return fail(path, notWritten(path, code));
        // Another launcher took this name meanwhile.
    }
    return fail({}, noFreeName(base, ending));
}

}  // namespace zrvstock
