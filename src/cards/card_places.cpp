/*
 * Works out the paths of both cards, the backups and the photos from the install root, the game
 * folder and the settings. A relative card file is taken under the game folder, a relative USB
 * folder under the root.
 */
#include "cards/card_places.h"

#include <string_view>

#include "settings/settings.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// "C:\cards" or a network path, which the standard library does not know on every system.
bool isAbsoluteText(std::string_view text) {
    const auto separatorAt = [text](std::size_t at) {
        return at < text.size() && (text[at] == '\\' || text[at] == '/');
    };
    // "C:\cards" passes by its colon and the separator at 2, "\\server\share" by its two leading
    // separators; "C:cards" fails. separatorAt(2) comes first, as it proves that text[1] exists.
    return (separatorAt(2) && text[1] == ':') || (text.size() > 2 && separatorAt(0) && separatorAt(1));
}

Path takenUnder(const Path& base, std::string_view setting) {
    return isAbsoluteText(setting) ? utf8ToPath(setting) : base / utf8ToPath(setting);
}

// With an empty path, cardFile is no more than the game folder, so the slot then counts as using
// its folder card whatever the settings choose.
CardSlot cardSlot(int number, const Path& gameFolder, const MemoryCardChoice& choice) {
    return {.number = number,
            .folder = gameFolder / cardFolderName(number),
            .cardFile = takenUnder(gameFolder, choice.path),
            .usesCardFile = choice.usesFile && !choice.path.empty()};
}

}  // namespace

CardPlaces cardPlaces(const Path& root, const Path& gameFolder, const Settings& settings) {
    return {.slots = {cardSlot(1, gameFolder, settings.card1), cardSlot(2, gameFolder, settings.card2)},
            .backupsFolder = root / "backups",
            .photosFolder = settings.usbRoot.empty() ? gameFolder / "usb0" : takenUnder(root, settings.usbRoot)};
}

}  // namespace zrvstock
