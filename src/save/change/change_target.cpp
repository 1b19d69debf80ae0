#include "save/change/change_target.h"

#include <algorithm>

#include "platform/files.h"

namespace zrvstock {

int slotOfSource(const CardPlaces& places, const Path& source) {
    for (const CardSlot& slot : places.slots) {
        if (source == (slot.usesCardFile ? slot.cardFile : slot.folder)) return slot.number;
    }
    return 0;
}

CardSaveLocation findChangeTarget(const CardPlaces& places, const Path& source) {
    const int slot = slotOfSource(places, source);
    const bool isSaveFolder = source.filename() == zrvsave::kSaveFolderName;
    CardSaveLocation location =
        findCardSave(isSaveFolder ? source.parent_path() : source, std::max(slot, 1), places.backupsFolder);
    if (isFile(source) || (slot != 0 && places.slot(slot).usesCardFile)) {
        location.found = false;
        location.message = "The launcher changes saves on folder cards only, not on card files.";
    } else if (!location.found && slot == 0) {
        location.message = "No ZRV save on a folder card there.";
    }
    return location;
}

std::string pendingChangeObstacle(const PendingGarageChange& note) {
    if (note.state == PendingState::Half) return "An earlier Garage change was cut off: restore its backup first.";
    if (note.state == PendingState::Unreadable) return "The note of an earlier Garage change cannot be read.";
    return {};
}

}  // namespace zrvstock
