/*
 * Reads the save on a card slot again only when a key made from the card's path and write time
 * differs from the stored one. saveDayAsk gathers what the last scan knows, then lookAtSlotDay
 * inspects the card and may load the save. refreshExtraCarSlot keeps a separate key and looks at
 * the game-data file itself. Both store the new key before loading, so a save that fails to load
 * is not retried on every call.
 */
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

SaveDayAsk saveDayAsk(const CardSlot& slot, const CardScan& scan) {
    // Slot numbers start at 1 and the arrays of the scan at 0.
    const auto index = static_cast<std::size_t>(slot.number - 1);
    return {.slot = slot,
            .scanned = lastChangeOf(scan.slotFolderCards[index]) + "|" + lastChangeOf(scan.slotCardFiles[index]),
            .hasZrvSave = savesOnSlot(scan, slot).hasZrvSave};
}

SaveDay lookAtSlotDay(SaveDay day, const SaveDayAsk& ask, bool force) {
    const CardSlot& slot = ask.slot;
    const Path& card = slot.usesCardFile ? slot.cardFile : slot.folder;
    const PathInfo info = inspectPath(card);
    // A folder's own write time counts as 0, so a change inside it shows only through the scan's
    // text.
    std::string key =
        format("%s|%lld|%s", pathToUtf8(card), info.kind == PathKind::Folder ? 0 : writeStamp(info), ask.scanned);
    if (!force && key == day.key) return day;

    day = {.key = std::move(key)};
    if (!ask.hasZrvSave) return day;
    const zrvsave::SaveData save = loadSlotSave(slot);
    day.state = save.loaded ? SaveDayState::Read : SaveDayState::Unreadable;
    // A negative day becomes 0, which keeps -1 for a day that was not read.
    if (save.loaded) day.dayIndex = std::max<std::int64_t>(save.dayIndex, 0);
    return day;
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
