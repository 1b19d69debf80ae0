/*
 * Turns the results of a scan into the words and the used share that the page shows. The functions
 * work only on the listings they are given; otherSavesText is called while the scan is being made,
 * the others read what it left. Whether a slot uses its card file decides which of its two
 * listings is read.
 */
#include "cards/card_texts.h"

#include <vector>

#include "util/numbers.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using enum CardStatus::Kind;

// The used share is what the free space leaves of this: 2,000 KB free gives 1 - 2000 / 8000 =
// 0.75.
constexpr float kCardFileKb = 8000;
// In bytes, 8,388,608, since the folder listing gives its size in bytes: 4,194,304 used gives a
// share of 0.5.
constexpr float kFolderCardBytes = 8 << 20;

std::size_t indexOf(const CardSlot& slot) { return slot.number < 2 ? 0 : 1; }

CardStatus cardFileStatus(const CardImageListing& card) {
    if (!card.exists) return {Unusable, "The card file was not found"};
    if (!card.ok) return {Unusable, "Not usable: " + card.error + ". ZRV will not use it"};
    return {Ready, format("PS2 card (PCSX2 format) · %s KB free of 8,000", formatThousands(card.freeKb)),
            1 - static_cast<float>(card.freeKb) / kCardFileKb};
}

CardStatus folderCardStatus(const FolderCardListing& card) {
    if (!card.exists) return {Absent, "Folder card · made at ZRV's first save"};
    // Comes before the test for no files, so that a folder that could not be listed is not told as
    // an empty one.
    if (!card.unlisted.empty()) {
        return {Unusable, format("Folder card · what it holds cannot be told: %s. It is looked at again every few "
                                 "seconds",
                                 card.unlisted)};
    }
    if (card.files == 0) return {Absent, "Folder card · empty"};
    return {Ready, format("Folder card · %s of 8 MB · %zu files", formatBytes(card.size), card.files),
            static_cast<float>(card.size) / kFolderCardBytes};
}

}  // namespace

CardStatus cardStatus(const CardScan& scan, const CardSlot& slot) {
    if (slot.usesCardFile) return cardFileStatus(scan.slotCardFiles[indexOf(slot)]);
    CardStatus status = folderCardStatus(scan.slotFolderCards[indexOf(slot)]);
    // For slot 2 only the text changes; kind and used share stay. An Unusable folder thus keeps
    // its kind under the text "No card in this slot", and its reason is still to be had from
    // unlistedCardReason.
    if (slot.number < 2) return status;

    // The game takes only a card file in slot 2. A folder that lies there all the same can be read and backed up.
    status.text = status.kind == Ready ? status.text + " · ZRV does not use it" : "No card in this slot";
    return status;
}

std::string unlistedCardReason(const CardScan& scan, const CardSlot& slot) {
    return slot.usesCardFile ? "" : scan.slotFolderCards[indexOf(slot)].unlisted;
}

// The result refers into `scan`, so it must not outlive it, and a temporary scan must not be
// passed.
const CardSaves& savesOnSlot(const CardScan& scan, const CardSlot& slot) {
    if (slot.usesCardFile) return scan.slotCardFiles[indexOf(slot)];
    return scan.slotFolderCards[indexOf(slot)];
}

std::string zrvSaveText(const CardSaveEntry& save) {
    return format("%s · %s · changed %s", kZrvSaveFolder, formatBytes(save.size), save.when);
}

std::string otherSavesText(const CardSaves& card) {
    // A line shows a few dozen titles; a card may hold thousands of save folders.
    constexpr std::size_t kLongest = 4096;
    std::vector<std::string> titles;
    std::size_t length = 0;
    for (const CardSaveEntry& save : card.saves) {
        if (save.isZrvSave) continue;
        // Tested before a title is added, so the last one may run past the limit, and "..."
        // appears only when a further save would have followed. The 2 added below for each title
        // counts the ", " that joins it to the next.
        if (length > kLongest) {
            titles.emplace_back("...");
            break;
        }
        titles.push_back((save.title.empty() ? save.name : save.title) +
                         (save.isEarlierGameSave ? " (ZRV reads it)" : ""));
        length += titles.back().size() + 2;
    }
    return titles.empty() ? "" : "Also on this card: " + join(titles, ", ");
}

std::string backupKindText(const BackupEntry& backup) {
    std::string text = backup.slot == 1 || backup.slot == 2 ? format("Slot %d", backup.slot) : "Unknown slot";
    text += backup.cardFile ? " · card file" : " · folder card";
    // Comes first, so a backup made before a restore is told as that whatever its file name holds.
    // A backup made before a change is known by the suffix in its name.
    if (backup.beforeRestore) return text + " · before a restore";
    return contains(pathToUtf8(backup.path.filename()), kBeforeEditSuffix) ? text + " · before a change" : text;
}

std::string photosText(const PhotoFolderInfo& photos) {
    if (photos.count == 0) return "No photos yet";
    return format("%zu photo%s · %s%s", photos.count, plural(photos.count), formatBytes(photos.bytes),
                  photos.newestName.empty() ? "" : " · newest " + photos.newestName);
}

}  // namespace zrvstock
