// Everything the Saves page shows about the cards, as the last scan found it. The page itself never reads the disk.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/backups_folder.h"
#include "cards/card_listing.h"
#include "cards/card_places.h"
#include "cards/photo_folder.h"
#include "platform/kept_listing.h"

namespace zrvstock {

struct CardScan {
    std::array<FolderCardListing, 2> slotFolderCards;  // listed whatever kind the slot is set to
    std::array<CardImageListing, 2> slotCardFiles;     // empty for a slot that uses its folder card
    std::vector<BackupEntry> backups;
    std::string backupsProblem;  // what keeps backups from being written, as backupsFolderProblem tells it
    PhotoFolderInfo photos;
};

// What a scan saw of the folders, for the next scan.
struct CardScanMemory {
    std::array<FolderCardMemory, 2> folderCards;
    KeptListing backups;
    KeptListing photos;
};

// With `demo`, made-up rows stand in for an empty list of backups. A scan given `memory` walks and lists again only
// what may have changed since the scan that left it, and leaves its own there.
CardScan scanCardPlaces(const CardPlaces& places, bool demo, CardScanMemory* memory = nullptr);

}  // namespace zrvstock
