/*
 * Parses the input as a pack of extra cars and, if it is accepted, checks it against a disc whose
 * content is the input itself. Each file that the pack lists is then read through a disc made from
 * the pack. A pack that is refused must come with a message.
 */
#include "disc/zrv_disc.h"
#include "fuzz_target.h"
#include "support/disc/disc_image.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    const DiscImage image{.files = {{"cars/table.bin", storedFile(toBytes("old"))}}};
    return {extraCarsPackFile(image, {{"cars/table.bin", storedFile(toBytes("new"))}, {"cars/added.bin", {}}})};
}

// Sealed anew, or no change would get past the digest.
void fuzzOne(ByteSpan input) {
    std::string error;
    const auto pack = zrvsave::ExtraCarsPack::parse(resealedPack({input.begin(), input.end()}), error);
    demand((pack != nullptr) == error.empty(), "there is a pack, or there is a message");
    if (!pack) return;
    // The answer does not matter here: the check only has to survive a disc of arbitrary bytes.
    pack->checkDisc(pack->imageSize, readerOf(input), error);

    zrvsave::ZrvDisc disc{.imageSize = pack->imageSize, .pack = pack};
    for (const auto& file : pack->files) {
        Bytes bytes(file.newSize);
        demand(disc.readRange(InputFile(), file.newSector * zrvsave::kSectorSize, bytes),
               "a listed file lies in the pack");
    }
}

}  // namespace zrvtest
