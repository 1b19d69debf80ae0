// What a card holds, as the Saves page shows it. The listers never fail: problems go into the listing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/kept_listing.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr std::string_view kZrvSaveFolder = "BAKVRA-40215GAMEDATA";
inline constexpr std::string_view kEarlierGameSavePrefix = "BAKVRA-40188";
// The files of the game's save; the first has the name of the folder it lies in.
inline constexpr std::array kZrvSaveFiles{kZrvSaveFolder.data(), "garage", "icon.sys", "icon0.ico"};

// Of the entries of the game's save folder, what a cut-off write of one of the save's files left (see writeLeftover).
// It is no part of the card: a Garage change removes it, and the card's size, its count of files and its backups leave
// it out. The game's files and the user's own are none of these, and neither is anything in another folder.
bool isSaveFileLeftover(const FolderEntry& entry);
// Where nothing holds the card, and so no writer of the save may be under way: removes from the game's save folder on
// the folder card what writes of its files that were cut off left, by the rule of clearLeftovers, so that one of a
// process that still runs, or of the game's own while it may, stays.
void clearSaveFileLeftovers(const Path& cardFolder);
// The same for what writes of a card file that were cut off left beside it.
void clearCardFileLeftovers(const Path& cardFile);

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
    std::string othersText;            // "Also on this card: ...", made once by the scan
};

struct FolderCardListing : CardSaves {
    int slot = 0;
    Path path;
    bool exists = false;
    std::string unlisted;  // why the folder, which is there, could not be listed; what it holds is then not known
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

// One folder of a folder card as a walk found it, kept for the next scan of that card.
struct WalkedFolder {
    Path path;
    std::string name;
    bool isLink = false;  // below a save, such a folder is not walked
    FileLook look;        // of the folder itself
    std::uint64_t entries = 0;
    std::uint64_t size = 0;  // of the files right in it
    std::uint64_t files = 0;
    std::optional<FileTime> newest;     // the newest write among the entries right in it that are not folders
    std::vector<WalkedFolder> folders;  // the folders right in it, in name order
    FileLook iconSysLook;               // a save's: of its icon.sys when the title was read from it
    std::string title;
};

// What the last walk of a folder card saw. Given to the next scan, it saves listing again a folder that holds many
// entries and has not changed since (listingStillHolds), and reading again an icon.sys that looks as it did.
struct FolderCardMemory {
    Path card;
    std::optional<WalkedFolder> root;
};

// Walks the card once. With `memory`, what has not changed since the walk it holds is not walked again, and it then
// holds this walk.
FolderCardListing listFolderCardSaves(const Path& folder, int slot, FolderCardMemory* memory = nullptr);
CardImageListing checkCardImage(const Path& path);
CardImageListing readCardImageSaves(ByteSpan bytes);

}  // namespace zrvstock
