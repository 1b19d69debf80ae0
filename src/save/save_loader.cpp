/*
 * Finds a save in a card folder, a save folder or a card image and turns it into one SaveData. The
 * entry points differ in how they choose the card and the folder; reading the files and decoding
 * them is shared. Failures are returned as a save that is not loaded and carries the error text,
 * so callers must look at `loaded` first.
 */
#include "save/save_loader.h"

#include <utility>

#include "cards/card_files.h"
#include "cards/card_image.h"
#include "platform/files.h"
#include "save/codec/codec.h"
#include "save/reader_messages.h"
#include "util/format.h"

namespace zrvsave {
namespace {

SaveData notLoaded(std::string error) {
    SaveData save;
    save.error = std::move(error);
    return save;
}

SaveData readAndDecode(const CardFiles& card, const std::string& folder) {
    SaveFiles files;
    // The game data comes first, so its failure is the one reported when several files are bad. It
    // is read without asking whether it exists, to get an error text. A file other than the game
    // data and the garage that cannot be read is left out, unless another program holds it.
    for (const std::string name : kSaveFileNames) {
        if (name != kGameDataFileName && !card.hasFile(folder, name)) continue;
        Bytes bytes;
        std::string error;
        if (card.readFile(folder, name, bytes, error)) {
            files[name] = std::move(bytes);
        } else if (error.ends_with(zrvstock::kOpenElsewhere)) {
            // Neither missing nor broken: it is read once that program has let go of it.
            SaveData save = notLoaded(heldSaveFileText(name));
            save.heldFile = name;
            return save;
        } else if (name == kGameDataFileName) {
            // A file that is there but locked must not be reported as a card without a save.
            return notLoaded(card.hasFile(folder, name) ? error : "no ZRV save data: " + error);
        } else if (name == kGarageFileName) {
            // The card's text names the file again: the reason after it is what tells.
            const std::string named = "cannot read " + name + ": ";
            // "cannot read NAME: reason" becomes "cannot read the garage file: reason". The text
            // must go on beginning with "cannot read ", because unreadForNow() looks for those
            // words.
            return notLoaded("cannot read the garage file: " +
                             (error.starts_with(named) ? error.substr(named.size()) : error));
        }
    }
    return decodeSave(std::move(files));
}

}  // namespace

std::string heldSaveFileText(std::string_view name) {
    return format("another program has %s open; try again once it is closed", name);
}

SaveData decodeSave(SaveFiles files) {
    // A missing name is inserted here with no bytes, so a save without game data is still put to
    // the recogniser, as an empty file.
    const Bytes& gameData = files[kGameDataFileName];
    const codec::Format kind = codec::recogniseGameData(gameData);
    if (kind == codec::Format::NotASave) {
        return notLoaded(format("%s is not a ZRV save file (%llu bytes)", kGameDataFileName, gameData.size()));
    }
    if (kind == codec::Format::Unsupported) {
        SaveData save = notLoaded("this launcher cannot decode saves that ZRV itself has written");
        save.unsupported = true;
        return save;
    }

    SaveData save;
    save.loaded = true;
    // The game data goes first, because the garage header is judged by the stamp found in it.
    codec::decodeGameData(gameData, save);
    if (const auto garage = files.find(kGarageFileName); garage != files.end()) {
        codec::decodeGarage(garage->second, save);
    }
    // The files can be moved only after decoding, which still reads them, and must be in place
    // before the messages are made, which look them up in the save.
    save.files = std::move(files);
    save.messages = readerMessages(save);
    return save;
}

SaveData loadFullSave(const CardFiles& card, const std::string& folder) {
    SaveData save = readAndDecode(card, folder);
    // Set for a failed load too, so an error can be shown with its source.
    save.source = folder.empty() ? card.describe() : card.describe() + " / " + folder;
    return save;
}

SaveData loadSave(const CardFiles& card, const std::string& folder, const SpecDb* specDb) {
    SaveData save = loadFullSave(card, folder);
    // The full load may fill in the progress; without a spec database it is dropped again.
    if (!specDb) save.progress.reset();
    return save;
}

SaveData loadCardFolderSave(const Path& cardFolder, const SpecDb* specDb) {
    return loadSave(FolderCard{cardFolder}, kSaveFolderName, specDb);
}

SaveData loadSaveFolder(const Path& saveFolder, const SpecDb* specDb) {
    return loadSave(FolderCard{saveFolder}, "", specDb);
}

SaveData loadCardImageSave(const Path& cardFile, const SpecDb* specDb) {
    std::string error;
    const auto image = openCardFile(cardFile, error);
    return image ? loadSave(*image, kSaveFolderName, specDb) : notLoaded(std::move(error));
}

SaveData loadSaveAt(const Path& source, const SpecDb* specDb) {
    // A file is taken as a card image. For folders the test must be for a file, not just for the
    // name: in a card folder the same name belongs to the save folder, which holds the game data
    // one level down.
    if (zrvstock::isFile(source)) return loadCardImageSave(source, specDb);
    if (zrvstock::isFile(source / kGameDataFileName)) return loadSaveFolder(source, specDb);
    return loadCardFolderSave(source, specDb);
}

}  // namespace zrvsave
