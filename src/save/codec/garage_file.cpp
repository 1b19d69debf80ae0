// The garage file: a header and one car record for each slot. An old memory-card bug appended later headers and
// records instead of writing them to their places; each carries a tag, so they can be told apart and put back.
#include <algorithm>
#include <cstdint>

#include "save/codec/codec.h"
#include "save/codec/layout.h"

namespace zrvsave::codec {
namespace {

constexpr std::string_view kHeaderTag = "ZRVL-GARAGE-1";
constexpr TextPlace kHeaderTagPlace{0, 16};
constexpr std::size_t kHeaderSize = 64;

constexpr std::string_view kRecordTag = "ZRVL-CAR";
constexpr TextPlace kRecordTagPlace{1268, 8};
constexpr std::size_t kRecordSlotAt = 1276;

constexpr std::size_t recordOffset(int slot) { return kHeaderSize + static_cast<std::size_t>(slot) * kCarRecordSize; }

// The last record ends exactly where the proper file does; anything beyond that was appended.
static_assert(recordOffset(kGarageSlots) == kGarageFileSize);

// Serves the header at the start of the file and the appended ones alike, for reading and for
// writing.
void headerLayout(auto io, auto& header) {
    stampLayout(io.from(16), header.stamp);
    io.field(24, header.credits);
}

bool hasHeaderAt(ByteSpan file, std::size_t at) {
    // The size is tested first, so the reader never goes past the end.
    return at + kHeaderSize <= file.size() && FieldReader{file}.from(at).text(kHeaderTagPlace) == kHeaderTag;
}

// The slot that the record at `at` says it belongs to; none when no record lies there.
std::optional<int> recordSlotAt(ByteSpan file, std::size_t at) {
    if (at + kCarRecordSize > file.size()) return std::nullopt;
    const FieldReader record = FieldReader{file}.from(at);
    const auto slot = record.get<std::int32_t>(kRecordSlotAt);
    // Both the tag and a slot in range are needed, because the slot is later used to work out a
    // file offset.
    if (record.text(kRecordTagPlace) != kRecordTag || slot < 0 || slot >= kGarageSlots) return std::nullopt;
    return slot;
}

// Stops at the first bytes that are neither a header nor a record.
void findAppended(ByteSpan file, GaragePart& garage) {
    // Needs no size test of its own: in a file that is not longer than its proper size neither
    // check finds anything. With one header and one record appended, they are found at 1,280,064
    // and 1,280,128, and the walk ends at 1,281,408.
    for (std::size_t at = kGarageFileSize;;) {
        if (hasHeaderAt(file, at)) {
            AppendedHeader& header = garage.appendedHeaders.emplace_back();
            header.fileOffset = at;
            headerLayout(FieldReader{file}.from(at), header);
            at += kHeaderSize;
        } else if (const auto slot = recordSlotAt(file, at)) {
            garage.appendedRecords.push_back({.slot = *slot, .fileOffset = at});
            at += kCarRecordSize;
        } else {
            return;
        }
    }
}

}  // namespace

void decodeGarage(ByteSpan file, SaveData& save) {
    // Replaces any garage part decoded before, so no appended entries are left over from it.
    GaragePart& garage = save.garage.emplace();
    garage.actualSize = file.size();
    if (hasHeaderAt(file, 0)) {
        headerLayout(FieldReader{file}, garage);
        // Compares with the stamp from the game data, which is why that has to be decoded first.
        garage.headerMatches = garage.stamp == save.stamp;
    }
    findAppended(file, garage);

    save.garageRecords.clear();
    for (const GarageEntry& entry : save.garageIndex) {
        const std::size_t at = recordOffset(entry.slot);
        // The index must say that a car with a kept record is there, and the record must name this
        // very slot. Otherwise the slot gets no entry in garageRecords.
        if (entry.holdsCar() && entry.recordKept && recordSlotAt(file, at) == entry.slot) {
            carRecordLayout(FieldReader{file}.from(at), save.garageRecords[entry.slot]);
        }
    }
}

std::optional<Bytes> encodeGarage(const SaveData& save, ByteSpan base) {
    // A base keeps its length, so data appended to it stays in the result; foldGarage is what
    // takes it out.
    Bytes file = base.empty() ? Bytes(kGarageFileSize) : Bytes(base.begin(), base.end());
    if (!save.garage || file.size() < kHeaderSize) return std::nullopt;

    bool fits = true;
    const FieldWriter writer{file, fits};
    writer.field(kHeaderTagPlace, kHeaderTag);
    headerLayout(writer, *save.garage);
    for (const auto& [slot, car] : save.garageRecords) {
        // The offset of the next slot is the end of this record: for slot 2 it lies at 2,624 and
        // must end by 3,904. A base too short for a record is refused, not extended.
        if (slot < 0 || slot >= kGarageSlots || recordOffset(slot + 1) > file.size()) return std::nullopt;
        const FieldWriter record = writer.from(recordOffset(slot));
        carRecordLayout(record, car);
        record.field(kRecordTagPlace, kRecordTag);
        record.field(kRecordSlotAt, slot);
    }
    if (!fits) return std::nullopt;
    return file;
}

std::optional<Bytes> foldGarage(ByteSpan file, const GaragePart& garage, const AppendedHeader* header) {
    const std::size_t understood =
        kGarageFileSize + garage.appendedHeaders.size() * kHeaderSize + garage.appendedRecords.size() * kCarRecordSize;
    // The walk in findAppended stops at the first bytes it does not know, so a longer file holds
    // something that cutting would lose. `garage` must come from this same file for the sum to
    // hold.
    if (file.size() > understood) return std::nullopt;

    const ByteSpan proper = file.first(std::min<std::size_t>(file.size(), kGarageFileSize));
    Bytes folded(proper.begin(), proper.end());
    if (header) std::ranges::copy(file.subspan(header->fileOffset, kHeaderSize), folded.data());
    // Records are copied in file order, so when two belong to the same slot the later one stays.
    for (const AppendedRecord& record : garage.appendedRecords) {
        std::ranges::copy(file.subspan(record.fileOffset, kCarRecordSize), folded.data() + recordOffset(record.slot));
    }
    return folded;
}

}  // namespace zrvsave::codec
