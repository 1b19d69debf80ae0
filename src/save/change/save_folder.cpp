/*
 * Locates the save of a memory card slot, reads its files into memory within the limits of a card,
 * and reduces them to a text that can be compared later. readSaveFolder does the reading and gives
 * all files or none; fileFingerprints passes its result to bytesFingerprints, so a folder and a
 * set of files in memory with the same names and bytes give the same text.
 */
#include "save/change/save_folder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "cards/card_files.h"
#include "cards/card_format.h"
#include "platform/files.h"
#include "save/save_loader.h"
#include "util/crc32.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

CardSaveLocation findCardSave(const Path& cardFolder, int slot, const Path& backupsFolder) {
    CardSaveLocation location;
    location.slot = slot;
    location.cardFolder = cardFolder;
    location.saveFolder = cardFolder / zrvsave::kSaveFolderName;
    location.backupsFolder = backupsFolder;
    // The game-data file alone decides whether there is a save; the paths are filled in either
    // way.
    location.found = isFile(location.saveFolder / zrvsave::kGameDataFileName);
    if (!location.found) location.message = format("No ZRV save on memory card slot %d.", slot);
    return location;
}

bool isTemporaryFile(const Path& file) { return toLower(pathToUtf8(file.filename())).ends_with(".tmp"); }

namespace {

bool holdsMoreThanACard(const std::vector<FolderEntry>& files) {
    if (files.size() > kMaxCardDirEntries) return true;
    // Counts down the room left instead of adding up sizes, so that huge sizes cannot overflow the
    // sum. Files that fill the card exactly still pass.
    std::uint64_t room = kCardImageBytes;
    for (const FolderEntry& file : files) {
        if (file.size > room) return true;
        room -= file.size;
    }
    return false;
}

}  // namespace

std::optional<zrvsave::SaveFiles> readSaveFolder(const Path& folder, bool* tooLarge, std::string* unread) {
    std::error_code unlisted;
    auto entries = tryListFolder(folder, &unlisted);
    if (!entries) {
        // `unread` is set for a folder that exists but cannot be listed; a missing path returns
        // none without a reason.
        if (unread && inspectPath(folder).kind == PathKind::Folder) {
            *unread = format("the save's folder cannot be read (%s)", whyUnlisted(folder, unlisted));
        }
        return std::nullopt;
    }
    // Subfolders and temporary files go first, so they count neither towards the limits nor in a
    // fingerprint.
    std::erase_if(*entries,
                  [](const FolderEntry& entry) { return entry.kind != PathKind::File || isTemporaryFile(entry.path); });
    // A path from elsewhere, such as the note of a change, may name any folder at all.
    const bool holdsMore = holdsMoreThanACard(*entries);
    if (tooLarge) *tooLarge = holdsMore;
    if (holdsMore) return std::nullopt;

    zrvsave::SaveFiles files;
    for (const FolderEntry& entry : *entries) {
        // The limit is given again because a file may have grown since it was listed. One failed
        // read discards the whole set, so a partial save is never returned.
        const ReadResult read = readWholeFile(entry.path, files[entry.name], kCardImageBytes);
        if (read == ReadResult::Ok) continue;
        if (unread) {
            const std::string why = whyUnreadable(entry.path, read, kCardImageBytes);
            *unread = why == kOpenElsewhere ? zrvsave::heldSaveFileText(entry.name)
                                            : format("the save's %s cannot be read (%s)", entry.name, why);
        }
        return std::nullopt;
    }
    return files;
}

std::string bytesFingerprints(const zrvsave::SaveFiles& files) {
    std::vector<std::string> entries;
    for (const auto& [name, bytes] : files) entries.push_back(format("%s:%zu:%08x", name, bytes.size(), crc32(bytes)));
    // Sorting makes the text independent of the order in which the container yields the files.
    std::ranges::sort(entries);
    return join(entries, ";");
}

std::string fileFingerprints(const Path& folder, bool* tooLarge) {
    const auto files = readSaveFolder(folder, tooLarge);
    return files ? bytesFingerprints(*files) : std::string{};
}

}  // namespace zrvstock
