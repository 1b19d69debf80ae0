#include "cards/card_scan.h"

#include <utility>

namespace zrvstock {

CardScan scanCardPlaces(const CardPlaces& places, bool demo, CardScan* last) {
    CardScan scan;
    if (last) scan.folderCardWalks = std::move(last->folderCardWalks);
    for (std::size_t index = 0; index < places.slots.size(); ++index) {
        const CardSlot& slot = places.slots[index];
        scan.slotFolderCards[index] = listFolderCardSaves(slot.folder, slot.number, &scan.folderCardWalks[index]);
        if (slot.usesCardFile) scan.slotCardFiles[index] = checkCardImage(slot.cardFile);
    }
    scan.backups = listBackups(places.backupsFolder);
    scan.backupsProblem = backupsFolderProblem(places.backupsFolder);
    if (demo && scan.backups.empty()) scan.backups = demoBackups(places.backupsFolder);
    scan.photos = scanPhotoFolder(places.photosFolder);
    return scan;
}

}  // namespace zrvstock
