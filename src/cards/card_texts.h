// The words in which the Saves page tells what a card scan has found.
#pragma once

#include <string>

#include "cards/card_scan.h"

namespace zrvstock {

struct CardStatus {
    enum class Kind { Ready, Absent, Unusable };

    Kind kind = Kind::Absent;
    std::string text;
    float usedShare = 0;  // of the card's 8 MB
};

CardStatus cardStatus(const CardScan& scan, const CardSlot& slot);

// Why what the slot's folder card holds is not known, as the scan could not list it; empty when it is known.
std::string unlistedCardReason(const CardScan& scan, const CardSlot& slot);

// The listing of whichever kind of card the slot is set to.
const CardSaves& savesOnSlot(const CardScan& scan, const CardSlot& slot);

std::string zrvSaveText(const CardSaveEntry& save);
// Empty when the game's own save is the only one. Made by the scan, once for each listing.
std::string otherSavesText(const CardSaves& card);

// "Slot 1 · folder card · before a change"
std::string backupKindText(const BackupEntry& backup);

std::string photosText(const PhotoFolderInfo& photos);

}  // namespace zrvstock
