// The game-data file: an envelope around the plaintext, which opens with an inner header.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "save/codec/codec.h"
#include "save/codec/layout.h"
#include "util/crc32.h"

namespace zrvsave::codec {
namespace {

constexpr std::string_view kFileTag = "ZRVL-GAMEDATA-1";
constexpr TextPlace kFileTagPlace{0, 16};
constexpr std::size_t kEnvelopeCrcAt = 16;
constexpr std::size_t kEnvelopeSize = 64;

constexpr std::string_view kInnerMagic = "ZRVP";
constexpr TextPlace kInnerMagicPlace{0, 4};
constexpr std::size_t kInnerLengthAt = 4;
constexpr std::size_t kInnerCrcAt = 8;

// The envelope and the plaintext fill a copy exactly: 64 + 237,696 = 237,760 bytes.
static_assert(kEnvelopeSize + kPlaintextSize == kGameDataFileSize);

// Both checksums cover everything that follows them.
std::uint32_t crcAfter(ByteSpan bytes, std::size_t crcAt) {
    // The checksum's own four bytes are skipped. For the envelope the cover starts at 16 + 4 = 20,
    // for the inner header at 8 + 4 = 12, so the tag and the magic in front are not covered and
    // are compared separately.
    return zrvstock::crc32(bytes.subspan(crcAt + sizeof(std::uint32_t)));
}

std::size_t countCopies(ByteSpan file) {
    // A file of 713,280 bytes holds three copies. A size that is no exact multiple counts as one
    // copy, whatever follows it.
    return file.size() % kGameDataFileSize == 0 ? file.size() / kGameDataFileSize : 1;
}

ByteSpan plaintextOf(ByteSpan copy) { return copy.subspan(kEnvelopeSize, kPlaintextSize); }

// Needs at least kGameDataFileSize bytes, since the inner header is read whatever the size. The
// size test in the first flag makes a single copy with extra bytes fail there, while the inner
// flags can still hold.
Integrity checkIntegrity(ByteSpan copy) {
    const FieldReader envelope{copy};
    const FieldReader inner{plaintextOf(copy)};
    return {
        .envelopeCrcOk = copy.size() == kGameDataFileSize && envelope.text(kFileTagPlace) == kFileTag &&
                         envelope.get<std::uint32_t>(kEnvelopeCrcAt) == crcAfter(copy, kEnvelopeCrcAt),
        .innerMagicOk = inner.text(kInnerMagicPlace) == kInnerMagic,
        .innerLengthOk = inner.get<std::uint32_t>(kInnerLengthAt) == kPlaintextSize,
        .innerCrcOk = inner.get<std::uint32_t>(kInnerCrcAt) == crcAfter(plaintextOf(copy), kInnerCrcAt),
    };
}

ProgressPart decodeProgress(FieldReader plaintext) {
    ProgressPart progress;
    // progressLayout indexes the licences by position, so all of them must exist before it runs.
    for (const std::string_view id : kLicenceIds) progress.licences.emplace_back().id = id;
    progressLayout(plaintext.from(kProgressAt), progress);
    // Has to follow the layout, which fills in the results.
    for (Licence& licence : progress.licences) licence.countResults();
    return progress;
}

void encodePlaintext(FieldWriter plaintext, const SaveData& save) {
    const auto hasPlace = [](const GarageEntry& entry) { return entry.slot >= 0 && entry.slot < kGarageSlots; };
    constexpr std::int64_t kLastDayIndex = std::numeric_limits<std::uint32_t>::max() - kFirstDayNumber;
    // The slot gives the place an entry is written to, so a bad one must be stopped before
    // plaintextLayout. The day must fit an unsigned 32-bit number once kFirstDayNumber is added.
    // On failure nothing is written here and the cleared `fits` makes encodeGameData return none.
    if (!plaintext.require(std::ranges::all_of(save.garageIndex, hasPlace) && save.dayIndex >= -kFirstDayNumber &&
                           save.dayIndex <= kLastDayIndex)) {
        return;
    }
    plaintextLayout(plaintext, save);
    plaintext.field(kDayNumberAt, static_cast<std::uint32_t>(save.dayIndex + kFirstDayNumber));
    plaintext.field(kChampionship, save.championship.value_or(""));
    // Without a progress part the bytes of the base stay. The count is checked because the layout
    // indexes one licence for each id.
    if (save.progress && plaintext.require(save.progress->licences.size() == kLicenceIds.size())) {
        progressLayout(plaintext.from(kProgressAt), *save.progress);
    }
}

}  // namespace

Format recogniseGameData(ByteSpan file) {
    if (file.size() < kGameDataFileSize) return Format::NotASave;
    return FieldReader{file}.text(kFileTagPlace) == kFileTag ? Format::Supported : Format::Unsupported;
}

ByteSpan newestGameDataCopy(ByteSpan file) {
    const std::size_t copies = countCopies(file);
    if (copies == 1) return file;
    // Later copies are newer, so the search runs from the end and the first intact one wins.
    for (std::size_t i = copies; i-- > 0;) {
        const ByteSpan copy = file.subspan(i * kGameDataFileSize, kGameDataFileSize);
        if (checkIntegrity(copy).intact()) return copy;
    }
    return file.last(kGameDataFileSize);
}

void decodeGameData(ByteSpan file, SaveData& save) {
    const ByteSpan copy = newestGameDataCopy(file);
    save.gameDataCopies = static_cast<std::uint32_t>(countCopies(file));
    save.integrity = checkIntegrity(copy);

    const FieldReader plaintext{plaintextOf(copy)};
    save.garageIndex.resize(kGarageSlots);
    // The stored entry has no slot number; its position is the slot, and plaintextLayout needs it
    // to find the entry.
    for (int slot = 0; GarageEntry & entry : save.garageIndex) entry.slot = slot++;
    plaintextLayout(plaintext, save);
    // The stored 2,453,470 becomes day index 8. The subtraction is done in 64 bits, so an earlier
    // day gives a negative index.
    save.dayIndex = plaintext.get<std::uint32_t>(kDayNumberAt) - kFirstDayNumber;
    if (const std::string_view id = plaintext.text(kChampionship); !id.empty()) save.championship = id;
    save.progress = decodeProgress(plaintext);
}

std::optional<Bytes> encodeGameData(const SaveData& save, ByteSpan base) {
    Bytes file(base.begin(), base.end());
    // Cuts a base of several copies to its first one and pads a short one with zeros. It must come
    // before the writers, which keep a view of these bytes.
    file.resize(kGameDataFileSize);

    bool fits = true;
    const FieldWriter envelope{file, fits};
    const FieldWriter plaintext = envelope.from(kEnvelopeSize);
    encodePlaintext(plaintext, save);
    plaintext.field(kInnerMagicPlace, kInnerMagic);
    plaintext.field(kInnerLengthAt, std::uint32_t{kPlaintextSize});
    // The inner checksum needs the finished plaintext, and the envelope's covers the inner header
    // too, so it is written last.
    plaintext.field(kInnerCrcAt, crcAfter(plaintextOf(file), kInnerCrcAt));
    envelope.field(kFileTagPlace, kFileTag);
    envelope.field(kEnvelopeCrcAt, crcAfter(file, kEnvelopeCrcAt));
    if (!fits) return std::nullopt;
    return file;
}

}  // namespace zrvsave::codec
