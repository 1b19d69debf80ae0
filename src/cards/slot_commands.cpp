#include "cards/slot_commands.h"

#include <optional>
#include <utility>

#include "cards/backup.h"
#include "cards/backups_folder.h"
#include "cards/card_lock.h"
#include "util/format.h"
#include "util/product.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using enum SlotOutcome::Kind;

bool isSlot(int slot) { return slot == 1 || slot == 2; }
SlotOutcome noSuchSlot() { return {Refused, "Choose memory card slot 1 or 2."}; }

enum class CardUse { Backup, Restore };

const Path& cardOf(const CardSlot& slot) { return slot.usesCardFile ? slot.cardFile : slot.folder; }

// A backup or a restore keeps other launchers off the card to its end, so it never copies or replaces a card that a
// change is half-way through. Nothing while the lock is held. A backup, which only reads the card, also goes on where
// the lock cannot be made at all, as beside a card that the user may read but not change.
std::optional<SlotOutcome> lockProblem(const FileLock& lock, int slot, CardUse use) {
    if (lock.held() || (use == CardUse::Backup && lock.outcome() == FileLock::Outcome::Failed)) return std::nullopt;
    return SlotOutcome{lock.outcome() == FileLock::Outcome::Busy ? Refused : Failed,
                       cardLockRefusal(lock, format("memory card slot %d", slot))};
}

}  // namespace

std::string backupMismatch(const CardSlot& slot, const Path& backup) {
    if (isCardFileBackup(backup) == slot.usesCardFile) return {};
    return slot.usesCardFile
               ? format("That backup is a folder card: set slot %d to the folder card first.", slot.number)
               : format("That backup is a card file: set slot %d to a card file first.", slot.number);
}

SlotOutcome backupSlot(const CardPlaces& places, int slot) {
    if (!isSlot(slot)) return noSuchSlot();
    const CardSlot& card = places.slot(slot);
    const FileLock lock = lockCard(cardOf(card));
    if (std::optional<SlotOutcome> problem = lockProblem(lock, slot, CardUse::Backup)) return std::move(*problem);
    Path backup;
    std::string error;
    const bool done = card.usesCardFile ? backupCardImage(card.cardFile, slot, places.backupsFolder, "", backup, error)
                                        : backupCardFolder(card.folder, slot, places.backupsFolder, product::kVersion,
                                                           "", backup, error);
    if (!done) return {Failed, "Backup failed: " + error};
    return {Done, format("Backed up slot %d%s to %s.", slot, card.usesCardFile ? "'s card file" : "",
                         pathToUtf8(backup.filename()))};
}

SlotOutcome restoreSlot(const CardPlaces& places, int slot, const Path& backup) {
    if (!isSlot(slot)) return noSuchSlot();
    const CardSlot& card = places.slot(slot);
    if (const std::string mismatch = backupMismatch(card, backup); !mismatch.empty()) return {Refused, mismatch};
    const FileLock lock = lockCard(cardOf(card));
    if (std::optional<SlotOutcome> problem = lockProblem(lock, slot, CardUse::Restore)) return std::move(*problem);
    const bool cardFile = isCardFileBackup(backup);
    std::string message;
    std::string error;
    const bool done = cardFile ? restoreCardImage(backup, card.cardFile, slot, places.backupsFolder, message, error)
                               : restoreCardFolder(backup, card.folder, slot, places.backupsFolder, product::kVersion,
                                                   message, error);
    if (!done) return {Failed, "Restore failed: " + error};
    return {Done, message};
}

}  // namespace zrvstock
