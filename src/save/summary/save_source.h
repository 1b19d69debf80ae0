// Which save the garage and progress pages show, and how to tell cheaply that it needs reading again.
#pragma once

#include <string>

#include "cards/card_places.h"
#include "util/types.h"

namespace zrvstock {

struct CarCatalogue;
struct GameNames;

struct SaveSource {
    Path path;         // a card file, a card folder or a save folder
    std::string text;  // the line that describes it
};

// `testCopy` when that is not empty, else the slot's card. Folders are named relative to `root`.
SaveSource saveSource(const CardSlot& slot, const Path& testCopy, const Path& root);

// Changes whenever the summaries of the save at `source` might: with a write to it, or with other disc data.
// Reads no file.
std::string saveSourceKey(const Path& source, const GameNames* names, const CarCatalogue* catalogue);

}  // namespace zrvstock
