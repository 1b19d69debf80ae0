/*
 * Gathers one CardScan from the disk: the cards of both slots, then the backups and the photos.
 * Each listing that can reuse earlier work gets its own part of the memory.
 */
#include "cards/card_scan.h"

#include <initializer_list>
#include <utility>

#include "cards/card_texts.h"

namespace zrvstock {

CardScan scanCardPlaces(const CardPlaces& places, bool demo, CardScanMemory* memory) {
    CardScan scan;
    // Stands in when the caller keeps no memory; it starts empty and is dropped on return, so
    // nothing carries over to another scan.
    CardScanMemory none;
    CardScanMemory& seen = memory ? *memory : none;
    for (std::size_t index = 0; index < places.slots.size(); ++index) {
        const CardSlot& slot = places.slots[index];
        scan.slotFolderCards[index] = listFolderCardSaves(slot.folder, slot.number, &seen.folderCards[index]);
        if (slot.usesCardFile) scan.slotCardFiles[index] = checkCardImage(slot.cardFile);
        for (CardSaves* card :
             std::initializer_list<CardSaves*>{&scan.slotFolderCards[index], &scan.slotCardFiles[index]}) {
            card->othersText = otherSavesText(*card);
        }
    }
    scan.backups = listBackups(places.backupsFolder, &seen.backups);
    scan.backupsProblem = backupsFolderProblem(places.backupsFolder);
    // Made-up rows go into the result alone, not into the memory of the backups folder.
    if (demo && scan.backups.empty()) scan.backups = demoBackups(places.backupsFolder);
    scan.photos = scanPhotoFolder(places.photosFolder, &seen.photos);
    return scan;
}

}  // namespace zrvstock
