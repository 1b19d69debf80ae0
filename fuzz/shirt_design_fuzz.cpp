/*
 * Unpacks arbitrary bytes as a shirt design, and draws the preview of whatever came out.
 */
#include "devices/shirt_design.h"
#include "fuzz_target.h"
#include "support/disc/shirt_block.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() { return {shirtBlock(sampleShirtFile())}; }

void fuzzOne(ByteSpan input) {
    ShirtDesign design;
    std::string error;
    const bool read = unpackShirtDesign(input, std::nullopt, design, error);
    demand(read == error.empty() && read != design.pixels.empty(), "there is either a design or a reason");
    // Runs after a refusal too, so the preview must also cope with a design without pixels.
    const ShirtPicture picture = shirtPreviewPixels(design, 100);
    demand(picture.height <= 8 * picture.width, "the picture's size is bounded");
}

}  // namespace zrvtest
