// The save's folder on a folder card: where it is, and a fingerprint that tells whether its files have changed.
#pragma once

#include <optional>
#include <string>

#include "save/save_data.h"
#include "util/types.h"

namespace zrvstock {

struct CardSaveLocation {
    bool found = false;   // the game-data file exists
    std::string message;  // why not
    int slot = 0;         // 1 or 2
    Path cardFolder;
    Path saveFolder;
    Path backupsFolder;
};

CardSaveLocation findCardSave(const Path& cardFolder, int slot, const Path& backupsFolder);

// What an interrupted write leaves behind: the name ends in ".tmp", in any letter case.
bool isTemporaryFile(const Path& file);

// Every file directly in the folder but the temporary ones. None when the folder or one of them cannot be read, with
// `unread` telling which and why, and none, with `tooLarge` set, when they are more or larger than a memory card can
// hold: then nothing is read.
std::optional<zrvsave::SaveFiles> readSaveFolder(const Path& folder, bool* tooLarge = nullptr,
                                                 std::string* unread = nullptr);

// "name:size:crc" for each file, sorted and joined with ";".
std::string bytesFingerprints(const zrvsave::SaveFiles& files);
// The same for a folder; empty when it cannot be read.
std::string fileFingerprints(const Path& folder, bool* tooLarge = nullptr);

}  // namespace zrvstock
