/*
 * Chooses the save to show, and builds a key from write stamps and load serials that can be
 * compared with an earlier one.
 */
#include "save/summary/save_source.h"

#include "disc/car_catalogue.h"
#include "disc/game_names.h"
#include "save/summary/write_stamps.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {

SaveSource saveSource(const CardSlot& slot, const Path& testCopy, const Path& root) {
    if (!testCopy.empty()) return {testCopy, "Test copy of a save · " + relativePathUtf8(testCopy, root)};
    const std::string slotText = format("Memory card slot %d", slot.number);
    if (slot.usesCardFile) return {slot.cardFile, slotText + " · card file " + pathToUtf8(slot.cardFile.filename())};
    return {slot.folder, slotText + " · folder card " + relativePathUtf8(slot.folder, root)};
}

std::string saveSourceKey(const Path& source, const GameNames* names, const CarCatalogue* catalogue) {
    // The game data file is stamped besides the source, because rewriting a file inside a folder
    // need not change the folder's own time. Names or a catalogue not loaded count as 0.
    return format("%s|%lld|%lld|%llu|%llu", pathToUtf8(source), writeStamp(inspectPath(source)),
                  writeStamp(inspectPath(gameDataFileOf(source))), names ? names->serial : 0,
                  catalogue ? catalogue->serial : 0);
}

}  // namespace zrvstock
