// The input is read twice: as a small card of its own, and as a list of changes to the tables of an 8 MB card, the
// only size that the listing reader looks into.
#include <algorithm>
#include <ranges>

#include "cards/card_image.h"
#include "cards/card_listing.h"
#include "fuzz_target.h"
#include "support/card_builder.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

// One folder with two files, which gives the changes below entries and cluster chains to spoil.
const std::vector<CardSave> kSaves{{"SAVE", {{"garage", Bytes(2500, 7)}, {"icon.sys", buildIconSys("ZRV", "Data")}}}};

void readAsSmallCard(ByteSpan input) {
    // Caps the work of one input at 8 folders of 8 files, 64 reads, however many entries a damaged
    // card claims to have.
    constexpr std::size_t kMostEntries = 8;
    std::string error;
    const auto card = zrvsave::Ps2CardImage::fromBytes({input.begin(), input.end()}, error);
    demand(card || !error.empty(), "a refusal gives a reason");
    if (!card) return;
    const auto folders = card->rootFolders();
    for (const auto& folder : folders | std::views::take(kMostEntries)) {
        const auto files = card->folderFiles(folder.name);
        for (const auto& file : files | std::views::take(kMostEntries)) {
            Bytes bytes;
            demand(card->hasFile(folder.name, file.name), "a listed file is found");
            // The result is ignored, since a damaged file may be refused. What counts is that no
            // chain of clusters yields more bytes than the card has.
            card->readFile(folder.name, file.name, bytes, error);
            demand(bytes.size() <= input.size(), "no file is larger than its card");
        }
    }
}

// A change is a byte that picks one of these 32-bit fields, and its new value.
std::vector<std::size_t> fieldsOf(const CardBuilder& card) {
    // Eight fields of the card as a whole come first, then four of each entry followed by the
    // links of its cluster chain. A change picks by position in this list, so a new field in the
    // middle alters what the seeds and saved inputs mean.
    std::vector<std::size_t> fields{0x28, 0x34, 0x38, 0x3C, 0x50, 0x54, 0xD0, card.indirectFatOffset()};
    for (const char* key : {"", "SAVE", "SAVE/garage", "SAVE/icon.sys"}) {
        for (const std::size_t field : {0x00, 0x04, 0x10, 0x1C}) fields.push_back(card.entryOffset(key) + field);
        for (const std::uint32_t cluster : card.chain(key)) fields.push_back(card.fatOffset(cluster));
    }
    return fields;
}

void readAsChangesToFullCard(ByteSpan input) {
    constexpr std::size_t kChangeBytes = 5;
    constexpr std::size_t kMostChanges = 8;
    // Built on the first call and kept, as building a full card for each input would be slow.
    // `image` is the copy that gets changed, and it must equal `sound` again when the call ends.
    static const CardBuilder sound{kSaves};
    static const std::vector<std::size_t> fields = fieldsOf(sound);
    static Bytes image = sound.bytes();

    // At most 40 bytes are used. An input of 12 bytes makes two changes, and its last two bytes
    // are left unread.
    ByteReader changes{input.first(std::min(input.size(), kMostChanges * kChangeBytes))};
    while (changes.remaining() >= kChangeBytes) {
        // The remainder keeps the index in range, so that no byte value is wasted.
        const std::size_t field = fields[changes.u8() % fields.size()];
        ByteWriter{image}.at(field).u32(changes.u32());
    }
    const CardImageListing listing = readCardImageSaves(image);
    demand(listing.ok == listing.error.empty() && listing.freeKb <= 8001, "a card is usable or says why not");
    // Puts back each field that a change can reach, which is enough because changes land nowhere
    // else, and far cheaper than copying the card. Without it one input would affect the next, and
    // a crash could not be repeated from its input alone.
    for (const std::size_t field : fields) ByteWriter{image}.at(field).u32(ByteReader{sound.bytes()}.u32(field));
}

}  // namespace

std::vector<Bytes> fuzzSeeds() {
    Bytes changes;
    // Three changes of five bytes each. The first picks field 9, the one at 0x04 in the root's
    // entry.
    ByteWriter{changes}.u8(9).u32(4096).u8(12).u32(0x80000000).u8(17).u32(1);
    return {CardBuilder{kSaves, {.pageSize = 256, .clusters = 64}}.bytes(), changes};
}

void fuzzOne(ByteSpan input) {
    readAsSmallCard(input);
    readAsChangesToFullCard(input);
}

}  // namespace zrvtest
