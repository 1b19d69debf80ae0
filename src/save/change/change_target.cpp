#include "save/change/change_target.h"

#include "platform/files.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The slot that a card file is set in, or whose folder card this is whether or not the slot uses it; else null.
const CardSlot* slotOfCard(const CardPlaces& places, const Path& card) {
    for (const CardSlot& slot : places.slots) {
        if (card == slot.folder || (slot.usesCardFile && card == slot.cardFile)) return &slot;
    }
    return nullptr;
}

}  // namespace

CardSaveLocation findChangeTarget(const CardPlaces& places, const Path& source) {
    // The slot names the backup, and so decides which card that backup is later restored over.
    const Path card = source.filename() == zrvsave::kSaveFolderName ? source.parent_path() : source;
    const CardSlot* slot = slotOfCard(places, card);
    CardSaveLocation location = findCardSave(card, slot ? slot->number : 1, places.backupsFolder);
    if (isFile(source) || (slot && card != slot->folder)) {
        location.found = false;
        location.message = "The launcher changes saves on folder cards only, not on card files.";
    } else if (!location.found && !slot) {
        location.message = "No ZRV save on a folder card there.";
    }
    return location;
}

std::string pendingChangeObstacle(const PendingGarageChange& note, const Path& backupsFolder,
                                  const std::vector<BackupEntry>& backups) {
    if (note.state == PendingState::Half) {
        if (namesABackupThere(note, backups)) return "An earlier Garage change was cut off: restore its backup first.";
        return "An earlier Garage change was cut off. " + noteWayOut(note, backups, backupsFolder);
    }
    if (note.state != PendingState::Unreadable) return {};
    if (!note.folderProblem.empty()) {
        std::string text = unreadableBackupsFolderText(note, backupsFolder);
        text.front() = 'T';  // it opens the sentence here
        return text;
    }
    return "The note of an earlier Garage change cannot be read. " + noteWayOut(note, backups, backupsFolder);
}

}  // namespace zrvstock
