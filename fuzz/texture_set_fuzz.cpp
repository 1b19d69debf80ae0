/*
 * Decodes arbitrary bytes as a texture set, and greys the picture when there is one.
 */
#include "disc/car_facts.h"
#include "disc/car_picture.h"
#include "fuzz_target.h"
#include "support/disc/game_files.h"
#include "support/test_files.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    using Palette = std::vector<IndexedPicture::Colour>;
    // Covers both palette sizes, 16 and 256 colours, with one index for each pixel.
    return {textureSetFile({3, 3, Bytes(9, 5), Palette(16, {9, 8, 7, 128})}),
            textureSetFile({8, 4, noise(32), Palette(256, {1, 2, 3, 64})})};
}

void fuzzOne(ByteSpan input) {
    RgbaPicture picture;
    std::string error;
    demand(decodeTexSet(input, picture, error) == error.empty(), "there is a picture, or there is a message");
    if (!error.empty()) return;
    // Four bytes a pixel: the 3 by 3 seed gives 36.
    demand(!picture.rgba.empty() && std::ssize(picture.rgba) == 4 * picture.width * picture.height,
           "the picture is whole");
    greyPicture(picture.rgba, 31);
}

}  // namespace zrvtest
