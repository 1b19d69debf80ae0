// A folder card is restored by unpacking the zip beside it and swapping the two folders.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "cards/backup.h"
#include "cards/backups_folder.h"
#include "cards/card_lock.h"
#include "cards/card_places.h"
#include "cards/zip.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

struct Swap {
    Path card;
    Path staging;
    Path kept;  // where the old card goes; empty when there is none
};

constexpr std::uint64_t kLargestNote = 64 << 10;
constexpr std::string_view kStagingMark = ".restore-";

// The note of a restore in progress: the swap, and the backup that it restores.
struct RestoreNote {
    Swap swap;
    std::string backup;
};

std::string restoreNoteText(const RestoreNote& note) {
    return format("# A Restore of the ZRV Vedezorivavar launcher in progress. If this file is still here, the restore "
                  "was cut off:\r\n# the launcher finishes it, or puts the previous card back, when it starts.\r\n"
                  "card=%s\r\nrestored=%s\r\nprevious=%s\r\nbackup=%s\r\n",
                  pathToUtf8(note.swap.card), pathToUtf8(note.swap.staging), pathToUtf8(note.swap.kept), note.backup);
}

// A note that leads anywhere but a staging folder beside its card and a kept folder in the backups is none.
std::optional<RestoreNote> parseRestoreNote(std::string_view text, const Path& backupsFolder) {
    RestoreNote note;
    for (const std::string& piece : split(text, '\n')) {
        std::string_view line = piece;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == line.npos) continue;
        const std::string_view key = line.substr(0, equals);
        const Path value = utf8ToPath(line.substr(equals + 1));
        if (key == "card") note.swap.card = value;
        if (key == "restored") note.swap.staging = value;
        if (key == "previous") note.swap.kept = value;
        if (key == "backup") note.backup = line.substr(equals + 1);
    }
    const Swap& swap = note.swap;
    const bool besideCard =
        !swap.card.empty() && swap.staging.parent_path() == swap.card.parent_path() &&
        pathToUtf8(swap.staging.filename()).starts_with(pathToUtf8(swap.card.filename()) + std::string{kStagingMark});
    const bool keptInBackups =
        swap.kept.empty() || absolutePath(swap.kept.parent_path()) == absolutePath(backupsFolder / "replaced");
    if (!besideCard || !keptInBackups) return std::nullopt;
    return note;
}

bool nothingChanged(std::string reason, std::string& error) {
    error = "nothing was changed: " + std::move(reason);
    return false;
}

// Where the card folder really is, when it is a link, a junction or another way to a folder that lies elsewhere; empty
// when it lies where its path says. A restore moves the card folder, and a move takes a link's target with it on some
// systems and the link alone on others: either way the card would no longer be where the link leads.
Path linkTarget(const Path& cardFolder, const PathInfo& info) {
    if (info.kind == PathKind::Missing) return {};
    const Path real = resolvedPath(cardFolder);
    const bool inPlace = real.parent_path() == resolvedPath(cardFolder.parent_path()) &&
                         equalsNoCase(pathToUtf8(real.filename()), pathToUtf8(cardFolder.filename()));
    return inPlace && !info.isLink ? Path{} : real;
}

// Windows opens a device for these in any folder, whatever extension follows.
bool isDeviceName(std::string_view part) {
    constexpr std::array<std::string_view, 6> kDevices{"con", "prn", "aux", "nul", "conin$", "conout$"};
    constexpr std::array<std::string_view, 3> kRaisedDigits{"¹", "²", "³"};
    const std::string stem = toLower(trim(part.substr(0, part.find('.'))));
    if (!stem.starts_with("com") && !stem.starts_with("lpt")) return std::ranges::count(kDevices, stem) > 0;
    const std::string port = stem.substr(3);
    return (port.size() == 1 && isDigit(port[0])) || std::ranges::count(kRaisedDigits, port) > 0;
}

// True when the name, taken below a folder, means exactly that file. Windows drops a dot or a space that ends a part;
// a part that is a lone dot stands for its folder, and is dropped alike on every system.
bool isSafeInsideCard(std::string_view name) {
    const auto misleads = [](const std::string& part) {
        return part != "." && (part.ends_with('.') || part.ends_with(' ') || isDeviceName(part));
    };
    return isSafeZipName(name) && !name.ends_with('.') && std::ranges::none_of(split(name, '/'), misleads);
}

// The top folder, such as "mc0", that holds a card in a zip; empty for an entry of no card.
std::string_view cardFolderOf(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos || slash < 3 || !toLower(name).starts_with("mc")) return {};
    return name.substr(0, slash);
}

// The card of a zip is the one below its only top folder. A zip that holds several is of the slot that its name tells,
// or else of the slot that it is restored into, and one that does not hold that slot's card is refused: cards of two
// slots are never mixed into one.
bool chooseCardFolder(const std::vector<ZipEntry>& entries, const Path& zipPath, int slot, std::string& chosen,
                      std::string& error) {
    std::vector<std::string> folders;
    for (const ZipEntry& entry : entries) {
        const std::string folder{cardFolderOf(entry.name)};
        const auto same = [&](const std::string& seen) { return equalsNoCase(seen, folder); };
        if (!folder.empty() && entry.name.size() > folder.size() + 1 && std::ranges::none_of(folders, same)) {
            folders.push_back(folder);
        }
    }
    if (folders.empty()) {
        error = "this zip holds no memory card (no mc0 / mc1 folder)";
        return false;
    }
    const int named = slotInBackupName(zipPath);
    const std::string own = cardFolderName(named != 0 ? named : slot);
    const auto ownFolder =
        std::ranges::find_if(folders, [&](const std::string& folder) { return equalsNoCase(folder, own); });
    if (ownFolder != folders.end() || (named == 0 && folders.size() == 1)) {
        chosen = ownFolder != folders.end() ? *ownFolder : folders.front();
        return true;
    }
    error = named != 0 ? format("this backup is named for slot %d, but it holds no %s folder, only %s", named, own,
                                join(folders, ", "))
                       : format("this zip holds more than one card (%s), and none of them is slot %d's (%s)",
                                join(folders, ", "), slot, own);
    return false;
}

// The entries of the card, under the names they have inside it.
bool readCardEntries(const Path& zipPath, int slot, std::vector<ZipEntry>& card, std::string& error) {
    std::vector<ZipEntry> entries;
    std::string folder;
    if (!readZip(zipPath, entries, error) || !chooseCardFolder(entries, zipPath, slot, folder, error)) return false;
    for (ZipEntry& entry : entries) {
        if (!equalsNoCase(cardFolderOf(entry.name), folder)) continue;
        std::string name = entry.name.substr(folder.size() + 1);
        if (name.empty()) continue;
        if (!isSafeInsideCard(name)) {
            error = "unsafe name in the zip: " + entry.name;
            return false;
        }
        card.push_back({std::move(name), std::move(entry.bytes)});
    }
    return true;
}

// False only when it is certain that there is not one byte to lose.
bool mayHoldData(const Path& path, const PathInfo& info) {
    if (info.kind != PathKind::Folder) return info.kind == PathKind::Unknown || info.size > 0;
    const auto items = tryListFolder(path);
    return !items || std::ranges::any_of(
                         *items, [](const FolderEntry& item) { return item.isLink || mayHoldData(item.path, item); });
}

bool stageEntry(const Path& path, const ZipEntry& entry) {
    if (entry.isFolder()) return !createFolders(path.parent_path());  // its path ends in a separator
    if (isFile(path)) removeFile(path);                               // of two entries with one name, the later counts
    return !createFolders(path.parent_path()) && !writeNewFile(path, entry.bytes);
}

bool stage(const std::vector<ZipEntry>& card, const Path& staging, std::string& error) {
    for (const ZipEntry& entry : card) {
        const Path path = (staging / utf8ToPath(entry.name)).lexically_normal();
        if (!stageEntry(path, entry)) return nothingChanged("cannot write " + pathToUtf8(path), error);
    }
    return true;
}

bool moveOldCardAside(const Swap& swap, std::string& error) {
    const auto refuse = [&](const std::string& what, std::error_code reason) {
        return nothingChanged(format("%s (%s)", what, reason.message()), error);
    };
    const Path replaced = swap.kept.parent_path();
    if (const auto reason = createFolders(replaced)) return refuse("cannot create " + pathToUtf8(replaced), reason);
    if (const auto reason = movePath(swap.card, swap.kept)) {
        // Windows moves no folder that holds a file open in another program, and names neither.
        if (const Path held = openElsewhereBelow(swap.card); !held.empty()) {
            return nothingChanged(format("the card folder is in use (another program has %s open)", pathToUtf8(held)),
                                  error);
        }
        if (isNotAllowed(reason)) return nothingChanged(std::string{kReadOnlyCard}, error);
        return refuse("the card folder is in use", reason);
    }
    return true;
}

// The note goes before the first move and stays until the card folder is whole again, so that a launcher cut off
// between the two moves leaves what the next one needs to make it whole.
bool swapFolders(const Swap& swap, const Path& note, std::string& error) {
    // A restore refused before it moved anything has nothing for a later start to finish.
    if (!swap.kept.empty() && !moveOldCardAside(swap, error)) {
        removeFile(note);
        return false;
    }
    const std::error_code reason = movePath(swap.staging, swap.card);
    if (!reason) {
        removeFile(note);
        return true;
    }
    error = format("the restored card could not be put in place (%s); ", reason.message());
    if (swap.kept.empty() || !movePath(swap.kept, swap.card)) {
        removeFile(note);
        error += "the card is as it was";
    } else {
        error += "the previous card folder could not be moved back and is in " + pathToUtf8(swap.kept) +
                 "; the launcher puts it back when it starts";
    }
    return false;
}

// What a failed restore unpacked goes again: the zip still holds it.
bool removeStaging(const Swap& swap, std::string& error) {
    if (removeTree(swap.staging)) error += "; the unpacked files are left in " + pathToUtf8(swap.staging);
    return false;
}

}  // namespace

Path cardRestoreNotePath(const Path& backupsFolder, int slot) {
    return backupsFolder / utf8ToPath("restore-pending-" + cardFolderName(slot) + ".txt");
}

namespace {

std::string folderText(const Path& folder) { return pathToUtf8(absolutePath(folder)); }

// What comes of a folder that could not be moved into the card's place: another program's hold goes, and the next start
// moves it; any other reason stays, and only the user can.
std::string nextTry(const Path& folder, const Path& card) {
    if (const Path held = openElsewhereBelow(folder); !held.empty()) {
        return format("Another program has %s open: the launcher tries again when it starts.", pathToUtf8(held));
    }
    return format("Move %s to %s by hand while ZRV is closed.", folderText(folder), folderText(card));
}

// What became of a restore that was cut off, and whether its note has done its work.
struct Settled {
    std::string told;
    bool noteDone = true;
};

Settled finishCutOffRestore(const RestoreNote& note) {
    const Swap& swap = note.swap;
    const bool card = !isMissing(swap.card);
    const bool staging = isFolder(swap.staging);
    const bool kept = !swap.kept.empty() && isFolder(swap.kept);
    const std::string restoreOf = "A Restore of " + (note.backup.empty() ? std::string{"a backup"} : note.backup);
    const std::string cardText = folderText(swap.card);
    const std::string keptText = kept ? folderText(swap.kept) : std::string{};
    const auto putBack = [&](const std::string& why) -> Settled {
        if (const std::error_code reason = movePath(swap.kept, swap.card)) {
            return {format("%s was cut off%s, and the card folder %s is missing: the previous card is in %s, and it "
                           "could not be put back (%s). %s",
                           restoreOf, why, cardText, keptText, reason.message(), nextTry(swap.kept, swap.card)),
                    false};
        }
        return {format("%s was cut off%s, so the launcher put the previous card back from %s into %s.", restoreOf, why,
                       keptText, cardText)};
    };
    if (!card && staging) {
        const std::error_code reason = movePath(swap.staging, swap.card);
        if (!reason) {
            return {format("%s was cut off between its two steps, and the launcher has finished it: %s holds the "
                           "restored card%s.",
                           restoreOf, cardText, kept ? ", and the previous card is kept in " + keptText : "")};
        }
        const std::string why = format(" and could not be finished (%s); the restored files are in %s",
                                       reason.message(), folderText(swap.staging));
        if (kept) return putBack(why);
        return {format("%s was cut off%s, and the card folder %s is missing. %s", restoreOf, why, cardText,
                       nextTry(swap.staging, swap.card)),
                false};
    }
    if (!card && kept) return putBack(" after it had moved the card aside");
    if (!card) {
        return {format("%s was cut off, and neither the card folder %s nor the restored card %s is there.", restoreOf,
                       cardText, folderText(swap.staging))};
    }
    if (staging && kept) {
        return {format("%s was cut off between its two steps, and a card folder has been made at %s since (ZRV makes "
                       "an empty one): the restored card is in %s and the previous card in %s. Move that card folder "
                       "away and start the launcher again to put the restored card in place.",
                       restoreOf, cardText, folderText(swap.staging), keptText),
                false};
    }
    if (staging) {
        removeTree(swap.staging);
        return {format("%s was cut off before it changed the card: %s is as it was.", restoreOf, cardText)};
    }
    if (kept || swap.kept.empty()) {
        return {format("%s had finished: %s holds the restored card%s.", restoreOf, cardText,
                       kept ? ", and the previous card is kept in " + keptText : "")};
    }
    // Nothing of this restore is left: it was refused or undone, and only its note stayed.
    return {format("%s did not change the card: %s is as it was.", restoreOf, cardText)};
}

// A restore that died leaves its staging folder beside the card: once no note names it, nothing needs it, and the
// zip that it was unpacked from still holds it all.
void sweepRestoreLeftovers(const Path& cardFolder, const Path& named, std::string& told) {
    const std::string prefix = pathToUtf8(cardFolder.filename()) + std::string{kStagingMark};
    for (const FolderEntry& entry : listFolder(cardFolder.parent_path())) {
        if (entry.kind != PathKind::Folder || entry.isLink || entry.name.size() <= prefix.size() ||
            !equalsNoCase(std::string_view{entry.name}.substr(0, prefix.size()), prefix)) {
            continue;
        }
        if (!named.empty() && absolutePath(entry.path) == absolutePath(named)) continue;
        if (!removeTree(entry.path)) {
            told += std::string{told.empty() ? "" : " "} + "Removed " + folderText(entry.path) +
                    ", left by an earlier Restore.";
        }
    }
}

}  // namespace

std::string settleCutOffRestore(const Path& cardFolder, int slot, const Path& backupsFolder) {
    const Path notePath = cardRestoreNotePath(backupsFolder, slot);
    std::string text;
    const ReadResult read = readWholeFile(notePath, text, kLargestNote);
    std::string told;
    Path named;
    if (read == ReadResult::Ok) {
        if (const std::optional<RestoreNote> note = parseRestoreNote(text, backupsFolder)) {
            const Settled settled = finishCutOffRestore(*note);
            told = settled.told;
            if (settled.noteDone) {
                removeFile(notePath);
            } else {
                named = note->swap.staging;
            }
        } else {
            told = format("The note %s of a Restore that was cut off does not say where the card went; nothing was "
                          "moved.",
                          pathToUtf8(notePath));
            return told;
        }
    } else if (read != ReadResult::Missing) {
        return told;  // a note that cannot be read may name any staging folder
    }
    sweepRestoreLeftovers(cardFolder, named, told);
    return told;
}

bool restoreCardFolder(const Path& zipPath, const Path& cardFolder, int slot, const Path& backupsFolder,
                       std::string_view version, std::string& message, std::string& error) {
    std::vector<ZipEntry> card;
    if (!readCardEntries(zipPath, slot, card, error)) return false;
    if (const Path real = linkTarget(cardFolder, inspectPath(cardFolder)); !real.empty()) {
        return nothingChanged(format("%s is a link to %s, and a Restore would move that card away from there: restore "
                                     "it through the install that keeps it, or copy the backup's files into it while "
                                     "ZRV is closed",
                                     folderText(cardFolder), pathToUtf8(real)),
                              error);
    }
    const std::string stamp = fileStampNow();
    message.clear();
    // An earlier restore of this card that was cut off comes first: what it left is the card that this one replaces.
    if (std::string earlier = settleCutOffRestore(cardFolder, slot, backupsFolder); !earlier.empty()) {
        message = std::move(earlier) + " ";
    }

    const PathInfo old = inspectPath(cardFolder);
    if (old.kind != PathKind::File && mayHoldData(cardFolder, old)) {
        Path backup;
        if (!backupCardFolder(cardFolder, slot, backupsFolder, version, kBeforeRestoreSuffix, backup, error)) {
            return nothingChanged(
                format("the card could not be backed up first (%s); restore again once it can be", error), error);
        }
        message += format("Backed up the card as it was to %s. ", pathToUtf8(backup.filename()));
    }

    // Beside the card, under a name of this restore's own, such as "mc0.restore-812-3".
    Swap swap{.card = cardFolder, .staging = createOwnFolder(Path{cardFolder} += std::string{kStagingMark}, error)};
    if (swap.staging.empty()) return nothingChanged(error, error);
    if (old.kind != PathKind::Missing) {
        swap.kept = unusedPath(backupsFolder / "replaced" / format("%s-%s", cardFolderName(slot), stamp), "", error);
        if (swap.kept.empty()) {
            nothingChanged(error, error);
            return removeStaging(swap, error);
        }
    }
    if (!stage(card, swap.staging, error)) return removeStaging(swap, error);
    // Names that the file system takes for one, such as two that differ only in case, make one file.
    std::uint64_t files = 0;
    folderSize(swap.staging, &files);
    const Path note = cardRestoreNotePath(backupsFolder, slot);
    std::string noteError;
    if (!writeFileAtomic(note, restoreNoteText({.swap = swap, .backup = pathToUtf8(zipPath.filename())}), noteError)) {
        nothingChanged("the launcher could not write its note of the restore (" + noteError + ")", error);
        return removeStaging(swap, error);
    }
    if (!swapFolders(swap, note, error)) return removeStaging(swap, error);

    message += format("Restored %d files from %s.", files, pathToUtf8(zipPath.filename()));
    if (!swap.kept.empty()) {
        message +=
            format(" The previous card folder is kept in backups\\replaced\\%s.", pathToUtf8(swap.kept.filename()));
    }
    return true;
}

}  // namespace zrvstock
