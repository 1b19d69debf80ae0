// Turning a save in memory back into files.
#pragma once

#include <optional>
#include <string>

#include "save/save_data.h"
#include "util/types.h"

namespace zrvsave {

// The files of `base` with the save's fields written over them, unchecked. None when a value does not fit its field.
std::optional<SaveFiles> encodeSave(const SaveData& save, const SaveFiles& base);

// Every file of an edited save. Refuses a save that was not sound when it was read: a fresh checksum would hide that.
bool rebuildGamedata(const SaveData& save, SaveFiles& files, std::string& error);

// Writes the rebuilt save into a new or empty folder, and never onto a memory card.
bool writeSave(const SaveData& save, const Path& folder, std::string& error);

// Creates the folder and writes each file durably, in name order.
bool writeSaveFiles(const SaveFiles& files, const Path& folder, std::string& error);

}  // namespace zrvsave
