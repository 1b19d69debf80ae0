// Where the two memory cards, their backups and the photos are, given the install and the settings.
#pragma once

#include <array>
#include <string>

#include "util/types.h"

namespace zrvstock {

struct Settings;

// "mc0" for slot 1, "mc1" for slot 2: the name of the slot's folder card, and part of the names of its backups.
inline std::string cardFolderName(int slot) { return slot < 2 ? "mc0" : "mc1"; }

struct CardSlot {
    int number = 1;
    Path folder;    // the slot's folder card
    Path cardFile;  // the card file that the settings name, whether or not the slot uses it
    bool usesCardFile = false;

    bool operator==(const CardSlot&) const = default;
};

struct CardPlaces {
    std::array<CardSlot, 2> slots;
    Path backupsFolder;
    Path photosFolder;  // the root of the game's USB stick

    // Numbers below 2 mean slot 1, the others slot 2.
    const CardSlot& slot(int number) const { return slots[number < 2 ? 0 : 1]; }

    bool operator==(const CardPlaces&) const = default;
};

CardPlaces cardPlaces(const Path& root, const Path& gameFolder, const Settings& settings);

}  // namespace zrvstock
