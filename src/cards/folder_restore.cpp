// A folder card is restored by unpacking the zip beside it and swapping the two folders.
#include <algorithm>
#include <array>
#include <utility>

#include "cards/backup.h"
#include "cards/backups_folder.h"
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

bool nothingChanged(std::string reason, std::string& error) {
    error = "nothing was changed: " + std::move(reason);
    return false;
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
    if (const auto reason = movePath(swap.card, swap.kept)) return refuse("the card folder is in use", reason);
    return true;
}

bool swapFolders(const Swap& swap, std::string& error) {
    if (!swap.kept.empty() && !moveOldCardAside(swap, error)) return false;
    const std::error_code reason = movePath(swap.staging, swap.card);
    if (!reason) return true;
    error = format("the restored card could not be put in place (%s); ", reason.message());
    if (swap.kept.empty() || !movePath(swap.kept, swap.card)) {
        error += "the card is as it was";
    } else {
        error += "the previous card folder could not be moved back and is in " + pathToUtf8(swap.kept);
    }
    return false;
}

// What a failed restore unpacked goes again: the zip still holds it.
bool removeStaging(const Swap& swap, std::string& error) {
    if (removeTree(swap.staging)) error += "; the unpacked files are left in " + pathToUtf8(swap.staging);
    return false;
}

}  // namespace

bool restoreCardFolder(const Path& zipPath, const Path& cardFolder, int slot, const Path& backupsFolder,
                       std::string_view version, std::string& message, std::string& error) {
    std::vector<ZipEntry> card;
    if (!readCardEntries(zipPath, slot, card, error)) return false;
    const std::string stamp = fileStampNow();
    message.clear();

    const PathInfo old = inspectPath(cardFolder);
    if (old.kind != PathKind::File && mayHoldData(cardFolder, old)) {
        Path backup;
        if (!backupCardFolder(cardFolder, slot, backupsFolder, version, kBeforeRestoreSuffix, backup, error)) {
            return nothingChanged(format("the backup of the card as it is failed (%s)", error), error);
        }
        message = format("Backed up the card as it was to %s. ", pathToUtf8(backup.filename()));
    }

    Swap swap{.card = cardFolder, .staging = unusedPath(Path{cardFolder} += ".restore-" + stamp, "", error)};
    if (swap.staging.empty()) return nothingChanged(error, error);
    if (old.kind != PathKind::Missing) {
        swap.kept = unusedPath(backupsFolder / "replaced" / format("%s-%s", cardFolderName(slot), stamp), "", error);
        if (swap.kept.empty()) return nothingChanged(error, error);
    }
    if (!stage(card, swap.staging, error)) return removeStaging(swap, error);
    // Names that the file system takes for one, such as two that differ only in case, make one file.
    std::uint64_t files = 0;
    folderSize(swap.staging, &files);
    if (!swapFolders(swap, error)) return removeStaging(swap, error);

    message += format("Restored %d files from %s.", files, pathToUtf8(zipPath.filename()));
    if (!swap.kept.empty()) {
        message +=
            format(" The previous card folder is kept in backups\\replaced\\%s.", pathToUtf8(swap.kept.filename()));
    }
    return true;
}

}  // namespace zrvstock
