#include "save/change/save_folder.h"

#include <algorithm>
#include <vector>

#include "cards/card_files.h"
#include "platform/files.h"
#include "util/crc32.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {

CardSaveLocation findCardSave(const Path& cardFolder, int slot, const Path& backupsFolder) {
    CardSaveLocation location;
    location.slot = slot;
    location.cardFolder = cardFolder;
    location.saveFolder = cardFolder / zrvsave::kSaveFolderName;
    location.backupsFolder = backupsFolder;
    location.found = isFile(location.saveFolder / zrvsave::kGameDataFileName);
    if (!location.found) location.message = format("No ZRV save on memory card slot %d.", slot);
    return location;
}

bool isTemporaryFile(const Path& file) { return toLower(pathToUtf8(file.filename())).ends_with(".tmp"); }

std::optional<zrvsave::SaveFiles> readSaveFolder(const Path& folder) {
    const auto entries = tryListFolder(folder);
    if (!entries) return std::nullopt;
    zrvsave::SaveFiles files;
    for (const FolderEntry& entry : *entries) {
        if (entry.kind != PathKind::File || isTemporaryFile(entry.path)) continue;
        if (!zrvsave::readWholeFile(entry.path, files[entry.name])) return std::nullopt;
    }
    return files;
}

std::string bytesFingerprints(const zrvsave::SaveFiles& files) {
    std::vector<std::string> entries;
    for (const auto& [name, bytes] : files) entries.push_back(format("%s:%zu:%08x", name, bytes.size(), crc32(bytes)));
    std::ranges::sort(entries);
    return join(entries, ";");
}

std::string fileFingerprints(const Path& folder) {
    const auto files = readSaveFolder(folder);
    return files ? bytesFingerprints(*files) : std::string{};
}

}  // namespace zrvstock
