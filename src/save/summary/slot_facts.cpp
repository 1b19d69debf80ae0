#include "save/summary/slot_facts.h"

#include <algorithm>

#include "cards/card_scan.h"
#include "cards/card_texts.h"
#include "save/save_loader.h"
#include "save/summary/write_stamps.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

zrvsave::SaveData loadSlotSave(const CardSlot& slot) {
    return slot.usesCardFile ? zrvsave::loadCardImageSave(slot.cardFile) : zrvsave::loadCardFolderSave(slot.folder);
}

std::string lastChangeOf(const CardSaves& listing) { return listing.hasZrvSave ? listing.zrvSave.when : ""; }

}  // namespace

void refreshSlotDay(SaveDay& day, const CardSlot& slot, const CardScan& scan, bool force) {
    const auto index = static_cast<std::size_t>(slot.number - 1);
    const CardSaves& folderCard = scan.slotFolderCards[index];
    const CardSaves& cardFile = scan.slotCardFiles[index];
    const Path& card = slot.usesCardFile ? slot.cardFile : slot.folder;
    const PathInfo info = inspectPath(card);
    const std::string key =
        format("%s|%lld|%s|%s", pathToUtf8(card), info.kind == PathKind::Folder ? 0 : writeStamp(info),
               lastChangeOf(folderCard), lastChangeOf(cardFile));
    if (!force && key == day.key) return;

    day = {.key = key};
    if (!savesOnSlot(scan, slot).hasZrvSave) return;
    const zrvsave::SaveData save = loadSlotSave(slot);
    day.state = save.loaded ? SaveDayState::Read : SaveDayState::Unreadable;
    if (save.loaded) day.dayIndex = std::max<std::int64_t>(save.dayIndex, 0);
}

void refreshExtraCarSlot(ExtraCarSlot& extraCars, const CardSlot& slot) {
    const Path file = slot.usesCardFile ? slot.cardFile : gameDataFileOf(slot.folder);
    const PathInfo info = inspectPath(file);
    const bool present = info.kind == PathKind::File;
    const std::string key = pathToUtf8(file) + (present ? format("|%lld", writeStamp(info)) : "|-");
    if (key == extraCars.key) return;

    extraCars = {.key = key};
    if (!present) return;
    const zrvsave::SaveData save = loadSlotSave(slot);
    if (!save.loaded) return;
    for (const zrvsave::GarageEntry& entry : save.garageIndex) {
        if (!entry.holdsCar() || entry.carId != kExtraCarId) continue;
        extraCars.garageSlots.push_back(entry.slot);
        extraCars.driving |= entry.slot == save.ridingSlot;
    }
}

}  // namespace zrvstock
