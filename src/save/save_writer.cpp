/*
 * Encodes a loaded save back into its files and puts them on disk. encodeSave writes the fields
 * over a base set of files, and rebuildGamedata guards it with checks on how sound the save was
 * when read. writeSave checks the target folder, then rebuilds in memory, and passes the result to
 * writeSaveFiles once that has succeeded, so a refused save leaves the disk untouched.
 */
#include "save/save_writer.h"

#include <algorithm>
#include <utility>

#include "disc/fail.h"
#include "platform/file_changes.h"
#include "platform/files.h"
#include "save/codec/codec.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvsave {
namespace {

using namespace zrvstock;

bool hasCardName(const Path& folder) {
    const std::string name = toLower(pathToUtf8(folder.filename()));
    return name == "mc0" || name == "mc1";
}

bool isOnMemoryCard(const Path& folder) {
    // Appending an empty part ends the path in a separator, and parent_path then removes it: both
    // "cards/mc0" and "cards/mc0/" become "cards/mc0". Without this, filename() of the second
    // would be empty and the card would go unnoticed.
    const Path named = (absolutePath(folder) / "").parent_path();  // without a trailing separator
    return hasCardName(named) || hasCardName(named.parent_path());
}

}  // namespace

std::optional<SaveFiles> encodeSave(const SaveData& save, const SaveFiles& base) {
    SaveFiles files = base;
    Bytes& gameData = files[kGameDataFileName];
    // The newest copy serves as the base when the file holds several. A file that `base` lacks was
    // just created empty by operator[] and is encoded from an empty span. The span may point into
    // gameData, so the result is kept apart until the encoder is done.
    std::optional<Bytes> encoded =
        codec::encodeGameData(save, gameData.empty() ? ByteSpan{} : codec::newestGameDataCopy(gameData));
    if (!encoded) return std::nullopt;
    gameData = std::move(*encoded);

    if (save.garage) {
        Bytes& garage = files[kGarageFileName];
        encoded = codec::encodeGarage(save, garage);
        if (!encoded) return std::nullopt;
        garage = std::move(*encoded);
    }
    return files;
}

bool rebuildGamedata(const SaveData& save, SaveFiles& files, std::string& error) {
    if (!save.loaded || !save.integrity.intact()) {
        return fail(error, "GAMEDATA did not decrypt with a valid checksum; not rebuilding it");
    }
    // Asked before the load checks, so that a save with appended data is told to repair and not
    // that its header fails to match.
    if (save.needsRepair()) return fail(error, "the save still holds appended data; repair it first");
    if (!save.passesLoadChecks()) return fail(error, "the garage header does not match the save data");
    std::optional<SaveFiles> encoded = encodeSave(save, save.files);
    if (!encoded) return fail(error, "a value does not fit its place in the save");
    files = std::move(*encoded);
    return true;
}

bool writeSave(const SaveData& save, const Path& folder, std::string& error) {
    if (isOnMemoryCard(folder)) return fail(error, pathToUtf8(folder) + " is a memory-card folder");
    if (!isMissing(folder)) {
        const auto entries = tryListFolder(folder);
        if (!entries) return fail(error, "cannot list " + pathToUtf8(folder));
        if (!entries->empty()) return fail(error, pathToUtf8(folder) + " is not empty");
    }
    SaveFiles files;
    return rebuildGamedata(save, files, error) && writeSaveFiles(files, folder, error);
}

bool writeSaveFiles(const SaveFiles& files, const Path& folder, std::string& error) {
    createFolders(folder);  // a failure shows in the first write
    // Stops at the first file that fails, so `error` speaks of that one; files written before it
    // stay in the folder.
    return std::ranges::all_of(files, [&](const auto& file) {
        return writeFileAtomically(folder / utf8ToPath(file.first), file.second, error);
    });
}

}  // namespace zrvsave
