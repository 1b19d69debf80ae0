// What the reader has to say about a decoded save: failed checks, and values that the game itself never writes.
#pragma once

#include <vector>

#include "save/save_data.h"

namespace zrvsave {

// The save summary recognises several of these by their first words.
std::vector<ReaderMessage> readerMessages(const SaveData& save);

}  // namespace zrvsave
