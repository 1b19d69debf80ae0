/*
 * Looks over a decoded save and lists what is odd about it, without changing the save or stopping
 * the load. The four checks append to one list in a fixed order: game data file, garage file,
 * cars, career. They read the raw files as well as the decoded fields, so the files must already
 * have been moved into the save.
 */
#include "save/reader_messages.h"

#include <cmath>
#include <set>
#include <utility>

#include "save/codec/codec.h"
#include "util/format.h"

namespace zrvsave {
namespace {

using Messages = std::vector<ReaderMessage>;

void unusual(Messages& messages, std::string text) { messages.push_back({MessageKind::Unusual, std::move(text)}); }

void checkGameDataFile(const SaveData& save, Messages& messages) {
    if (save.gameDataCopies > 1) unusual(messages, format("GAMEDATA holds %u copies", save.gameDataCopies));
    const ByteSpan file = save.files.at(kGameDataFileName);
    // The chosen copy is a view into the file, so comparing the addresses of the last bytes tells
    // whether it is the last one. If the view ends earlier, a later copy was passed over. Both
    // must hold at least one byte.
    if (&codec::newestGameDataCopy(file).back() != &file.back()) {
        messages.push_back({MessageKind::Note, "the last save in the file is damaged; the newest intact one is used"});
    }
    if (!save.integrity.envelopeCrcOk) unusual(messages, "GAMEDATA envelope CRC does not match");
    if (!save.integrity.innerMagicOk) unusual(messages, "GAMEDATA inner header has the wrong magic");
    if (!save.integrity.innerLengthOk) unusual(messages, "GAMEDATA inner header has the wrong length");
    if (!save.integrity.innerCrcOk) unusual(messages, "GAMEDATA inner header CRC does not match");
}

void checkGarageFile(const SaveData& save, Messages& messages) {
    if (!save.garage) {
        messages.push_back({MessageKind::Note, "no garage file"});
        return;
    }
    const GaragePart& garage = *save.garage;
    if (!garage.headerMatches) unusual(messages, "garage header does not match the save data (key, counter)");
    if (garage.actualSize != garage.expectedSize) {
        unusual(messages, format("garage file is %llu bytes, not %llu", garage.actualSize, garage.expectedSize));
    }
    // Exactly 99,999,999 credits still pass.
    if (garage.credits > kCreditLimit) unusual(messages, format("credits %llu are above the limit", garage.credits));
}

void checkCars(const SaveData& save, Messages& messages) {
    for (const GarageEntry& entry : save.garageIndex) {
        // Values left in an entry that holds no car say nothing, so they are not judged.
        if (!entry.holdsCar()) continue;
        // A car added today passes.
        if (entry.dayAdded > save.dayIndex) {
            unusual(messages, format("garage entry %d added on day %d, after today (%lld)", entry.slot, entry.dayAdded,
                                     save.dayIndex));
        }
        // A car that has never been driven has no record; that is normal and gives no message.
        const CarRecord* car = save.carRecord(entry.slot);
        if (car && !(std::isfinite(car->oil) && std::isfinite(car->dirt) && std::isfinite(car->bodyWear))) {
            unusual(messages, format("garage entry %d has an oil, dirt or wear value that is no number", entry.slot));
        }
    }
    // -1 stands for no riding slot.
    if (save.ridingSlot != -1 && !save.carRecord(save.ridingSlot)) {
        unusual(messages, format("the car you drive is in garage slot %d, which holds no car", save.ridingSlot));
    }
}

void checkCareer(const SaveData& save, Messages& messages) {
    // A set, because several events may fall on one day and only different days count. Day 0 is
    // the first day, so with a day index of 4 there can be five days with events; a sixth is
    // reported.
    std::set<std::int64_t> eventDays;
    for (const CalendarEntry& entry : save.calendar) eventDays.insert(entry.dayIndex);
    if (save.dayIndex < 0) {
        unusual(messages, format("today is before 2005-04-02 (day %lld)", save.dayIndex));
    } else if (std::ssize(eventDays) > save.dayIndex + 1) {
        unusual(messages, format("calendar holds %u days of events but only %lld days have passed", eventDays.size(),
                                 save.dayIndex));
    }
    for (std::size_t row = 0; row < save.raceRecords.size(); ++row) {
        if (const int type = save.raceRecords[row].type(); type > 3) {
            unusual(messages, format("race record row %zu has type %d (not 0..3): leave it alone", row, type));
        }
    }
}

}  // namespace

std::vector<ReaderMessage> readerMessages(const SaveData& save) {
    Messages messages;
    checkGameDataFile(save, messages);
    checkGarageFile(save, messages);
    checkCars(save, messages);
    checkCareer(save, messages);
    return messages;
}

}  // namespace zrvsave
