// What a card holds, as the Saves page shows it. The listers never fail: problems go into the listing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvstock {

inline constexpr std::string_view kZrvSaveFolder = "BAKVRA-40215GAMEDATA";
inline constexpr std::string_view kEarlierGameSavePrefix = "BAKVRA-40188";

// One save folder of a card.
struct CardSaveEntry {
    std::string when;  // the last change, as display text
    std::string name;
    std::string title;  // from its icon.sys; empty when there is none
    bool isZrvSave = false;
    bool isEarlierGameSave = false;
    std::uint64_t size = 0;
    std::uint64_t files = 0;
    FileTime time{};  // folder cards only: the newest write inside the save
};

struct CardSaves {
    bool hasZrvSave = false;
    CardSaveEntry zrvSave;
    std::vector<CardSaveEntry> saves;  // the game's own first, the others in the card's order
};

struct FolderCardListing : CardSaves {
    int slot = 0;
    Path path;
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t files = 0;
};

struct CardImageListing : CardSaves {
    Path path;
    bool exists = false;
    std::uint64_t size = 0;
    bool ok = false;    // read as an 8 MB card
    std::string error;  // why not, when the file exists
    std::uint32_t freeKb = 0;
};

FolderCardListing listFolderCardSaves(const Path& folder, int slot);
CardImageListing checkCardImage(const Path& path);
CardImageListing readCardImageSaves(ByteSpan bytes);

}  // namespace zrvstock
