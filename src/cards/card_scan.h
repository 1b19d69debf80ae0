// Everything the Saves page shows about the cards, as the last scan found it. The page itself never reads the disk.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/backups_folder.h"
#include "cards/card_listing.h"
#include "cards/card_places.h"
#include "cards/photo_folder.h"

namespace zrvstock {

struct CardScan {
    std::array<FolderCardListing, 2> slotFolderCards;  // listed whatever kind the slot is set to
    std::array<CardImageListing, 2> slotCardFiles;     // empty for a slot that uses its folder card
    std::vector<BackupEntry> backups;
    std::string backupsProblem;  // what keeps backups from being written, as backupsFolderProblem tells it
    PhotoFolderInfo photos;
    std::array<FolderCardMemory, 2> folderCardWalks;  // what the walks of the folder cards saw, for the next scan
};

// With `demo`, made-up rows stand in for an empty list of backups. A scan given the `last` one takes over its walks
// of the folder cards, and walks again only what may have changed since.
CardScan scanCardPlaces(const CardPlaces& places, bool demo, CardScan* last = nullptr);

}  // namespace zrvstock
