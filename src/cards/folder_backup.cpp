// Folder cards are backed up as zip files.
#include <algorithm>
#include <utility>

#include "cards/backup.h"
#include "cards/backups_folder.h"
#include "cards/card_listing.h"
#include "cards/card_places.h"
#include "cards/zip.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The note lies at the top of the zip, outside the card's folder, so a restore does not take it
// for part of the card.
ZipEntry readMe(const Path& cardFolder, int slot, std::string_view version) {
    const std::string top = cardFolderName(slot);
    return {"ZRV-BACKUP.txt",
            toBytes(format("%s launcher %s: backup of memory card slot %d (%s), made %s.\r\n"
                           "Restore it on the launcher's Saves page, or copy the %s folder in this zip over the card "
                           "folder (game\\%s) while ZRV is closed.\r\n",
                           product::kName, version, slot, pathToUtf8(cardFolder), nowText(), top, top))};
}

// The entries of a backup. It holds all of the card or fails, and never grows beyond what a restore would accept.
class BackupContent {
public:
    // `top` ends in "/", as "mc0/" does. The note counts towards the size limit too; its size is
    // taken before the body moves it away.
    BackupContent(ZipEntry readMe, const std::string& top)
        : savePrefix_{top + std::string{kZrvSaveFolder} + "/"}, bytesLeft_{kZipMaxUnpackedBytes - readMe.bytes.size()} {
        entries_.push_back(std::move(readMe));
    }

    const std::vector<ZipEntry>& entries() const { return entries_; }

    // Links are followed, since the game follows them too. `prefix` ends in "/".
    bool addFolder(const Path& folder, const std::string& prefix, std::string& error) {
        std::error_code reason;
        const auto items = tryListFolder(folder, &reason);
        if (!items) {
            error = format("cannot list %s: %s", pathToUtf8(folder), whyUnlisted(folder, reason));
            return false;
        }
        // addFolder and add call each other to walk the tree. The first item that fails ends the
        // whole walk, with `error` already set; an empty folder succeeds.
        return std::ranges::all_of(*items, [&](const FolderEntry& item) { return add(item, prefix, error); });
    }

private:
    bool add(const FolderEntry& item, const std::string& prefix, std::string& error) {
        // These two kinds are left out without failing. Unknown is not among them: it fails
        // further down, as skipping what may be a file would make a backup that lacks part of the
        // card.
        if (item.kind == PathKind::Missing || item.kind == PathKind::Other) return true;
        // Leftovers are skipped only directly in the game's save folder; a file of the same name
        // elsewhere on the card is backed up.
        if (prefix == savePrefix_ && isSaveFileLeftover(item)) return true;
        // Stops before anything is read. The note and the folders count as entries as well, and a
        // file of exactly the bytes left still fits: with 100 left, 100 passes and 101 fails.
        if (entries_.size() == kZipMaxEntries || (item.kind == PathKind::File && item.size > bytesLeft_)) {
            error = "the backup is too large";
            return false;
        }
        if (item.kind == PathKind::Folder) {
            const std::string name = prefix + item.name + "/";
            // The folder gets an entry of its own, ending in "/", ahead of what it holds, so that
            // an empty folder comes back in a restore too.
            entries_.push_back({name, {}, item.writeTime});
            return addFolder(item.path, name, error);
        }
        Bytes bytes;
        bool held = false;
        // The file may have grown since it was listed, so the read is given the bytes left as
        // well.
        if (item.kind == PathKind::Unknown ||
            readWaitingOutHolds(item.path, bytes, bytesLeft_, &held) != ReadResult::Ok) {
            error = "cannot read " + pathToUtf8(item.path) + (held ? ": another program has it open" : "");
            return false;
        }
        // Counts what was read, not the listed size. The counter is unsigned, so a read must not
        // return more than was left.
        bytesLeft_ -= bytes.size();
        entries_.push_back({prefix + item.name, std::move(bytes), item.writeTime});
        return true;
    }

    std::string savePrefix_;  // of the game's save folder
    std::vector<ZipEntry> entries_;
    std::uint64_t bytesLeft_;
};

// Compares names and bytes in order, so a missing, extra or moved entry fails too. Write times are
// not compared.
bool readsBack(const Path& zipPath, const std::vector<ZipEntry>& written, std::string& error) {
    const auto same = [](const ZipEntry& a, const ZipEntry& b) { return a.name == b.name && a.bytes == b.bytes; };
    std::vector<ZipEntry> read;
    std::string reason;
    if (readZip(zipPath, read, reason) && std::ranges::equal(read, written, same)) return true;
    error = "the new backup does not read back: " + reason;
    return false;
}

}  // namespace

bool backupCardFolder(const Path& cardFolder, int slot, const Path& backupsFolder, std::string_view version,
                      std::string_view suffix, Path& backupPath, std::string& error) {
    // Unknown goes on to addFolder, whose listing either works or tells the reason; saying that
    // the folder does not exist could be untrue.
    if (const PathKind kind = inspectPath(cardFolder).kind; kind != PathKind::Folder && kind != PathKind::Unknown) {
        error = format("the card folder %s does not exist", pathToUtf8(cardFolder));
        return false;
    }
    const std::string top = cardFolderName(slot) + "/";
    BackupContent content{readMe(cardFolder, slot, version), top};
    if (!content.addFolder(cardFolder, top, error)) return false;
    Bytes archive;
    // The order matters: the archive is packed whole in memory first, so a card that cannot be
    // read or packed puts no file among the backups. writeNewBackup then provides the path that
    // readsBack opens, and success is reported only once the written zip matches the entries still
    // held in `content`.
    return packZip(content.entries(), archive, error) &&
           writeNewBackup(backupsFolder, slot, format("%s.zip", suffix), archive, backupPath, error) &&
           readsBack(backupPath, content.entries(), error);
}

}  // namespace zrvstock
