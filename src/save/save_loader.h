// Loading a save from a card. No loader fails as a call: a save that cannot be read comes back with `loaded` false.
#pragma once

#include <string>
#include <string_view>

#include "save/save_data.h"
#include "util/types.h"

namespace zrvsave {

class CardFiles;
struct SpecDb;

// `folder` is empty when the card is a lone save folder. Without `specDb` the save gets no progress part.
SaveData loadSave(const CardFiles& card, const std::string& folder, const SpecDb* specDb = nullptr);

SaveData loadCardFolderSave(const Path& cardFolder, const SpecDb* specDb = nullptr);
SaveData loadSaveFolder(const Path& saveFolder, const SpecDb* specDb = nullptr);
SaveData loadCardImageSave(const Path& cardFile, const SpecDb* specDb = nullptr);

// Whichever of the three fits what lies at `source`.
SaveData loadSaveAt(const Path& source, const SpecDb* specDb = nullptr);

// What the user is told of a save's file that another program holds open, on a page and of a change alike.
std::string heldSaveFileText(std::string_view name);

// These two always give the progress part.
SaveData loadFullSave(const CardFiles& card, const std::string& folder);
SaveData decodeSave(SaveFiles files);

}  // namespace zrvsave
