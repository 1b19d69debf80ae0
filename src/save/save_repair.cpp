/*
 * Turns a loaded save whose files carry appended data into a plain set of files, working on copies
 * so that the caller's save stays as it was. repairSave asks whyNotRepairable first, builds the
 * new files next, and fills its outputs last. matchGarageHeader skips those checks and decodes the
 * folded garage into a copy of the save. Both paths and the report pick the garage header through
 * newestMatchingHeader, so they agree on which one counts.
 */
#include "save/save_repair.h"

#include <optional>
#include <ranges>
#include <set>
#include <utility>

#include "save/codec/codec.h"

namespace zrvsave {
namespace {

// Searches from the back because later saves were appended later, so the first hit is the newest.
// Needs `garage` to be set; the result points into it, and null means that no appended header
// matches.
const AppendedHeader* newestMatchingHeader(const SaveData& save) {
    for (const AppendedHeader& header : save.garage->appendedHeaders | std::views::reverse) {
        if (header.stamp == save.stamp) return &header;
    }
    return nullptr;
}

std::optional<Bytes> foldedGarage(const SaveData& save) {
    return codec::foldGarage(save.files.at(kGarageFileName), *save.garage, newestMatchingHeader(save));
}

RepairReport describeRepair(const SaveData& save) {
    RepairReport report;
    report.gameDataCopies = save.gameDataCopies;
    if (!save.garage) return report;

    const GaragePart& garage = *save.garage;
    const AppendedHeader* moved = newestMatchingHeader(save);
    report.garageSizeBefore = garage.actualSize;
    report.appendedHeaders = static_cast<int>(garage.appendedHeaders.size());
    report.appendedRecords = static_cast<int>(garage.appendedRecords.size());
    if (report.appendedHeaders > 0) report.header = moved ? HeaderRepair::NewestMoved : HeaderRepair::StartKept;
    // The set sorts the slots and drops repeats: records for slots 7, 3 and 7 give movedSlots {3,
    // 7}, while appendedRecords is 3.
    std::set<int> slots;
    for (const AppendedRecord& record : garage.appendedRecords) slots.insert(record.slot);
    report.movedSlots.assign(slots.begin(), slots.end());
    report.creditsBefore = garage.credits;
    report.creditsAfter = moved ? moved->credits : garage.credits;
    return report;
}

std::string whyNotRepairable(const SaveData& save) {
    if (!save.loaded) return "the save was not read";
    if (!save.needsRepair()) return std::string{kNothingToRepair} + ": the save's files hold no appended data";
    if (!save.integrity.intact()) return "no copy of the save data has a valid checksum";
    // A matching header at the start is enough by itself; the appended ones matter here once that
    // one does not match.
    if (save.garage && !save.garage->headerMatches && !newestMatchingHeader(save)) {
        return "no garage header matches the save data (key, counter)";
    }
    return {};
}

}  // namespace

bool repairSave(const SaveData& save, SaveFiles& repaired, std::string& error, RepairReport& report) {
    if (std::string reason = whyNotRepairable(save); !reason.empty()) {
        error = std::move(reason);
        return false;
    }
    SaveFiles files = save.files;
    // The span comes from the save's own files, not from the copy, so the assign does not read the
    // buffer it overwrites.
    const ByteSpan newest = codec::newestGameDataCopy(save.files.at(kGameDataFileName));
    files[kGameDataFileName].assign(newest.begin(), newest.end());
    if (save.garage) {
        std::optional<Bytes> garage = foldedGarage(save);
        if (!garage) {
            error = "the garage file ends in data that is neither a header nor a car record";
            return false;
        }
        files[kGarageFileName] = std::move(*garage);
    }
    repaired = std::move(files);
    report = describeRepair(save);
    return true;
}

SaveData matchGarageHeader(const SaveData& save) {
    SaveData matched = save;
    if (std::optional<Bytes> garage = save.garage ? foldedGarage(save) : std::nullopt) {
        // The decode has to come before the move, which takes the bytes away. Without a garage, or
        // when folding fails, the copy is returned unchanged.
        codec::decodeGarage(*garage, matched);
        matched.files[kGarageFileName] = std::move(*garage);
    }
    return matched;
}

}  // namespace zrvsave
