/*
 * Draws a grey test picture cell by cell, with one byte for each pixel behind a 16-byte header,
 * and packs such a file into a block of fixed size.
 */
#include "support/disc/shirt_block.h"

#include <stdexcept>

#include "devices/shirt_design.h"
#include "support/disc/disc_image.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 112;
constexpr int kCell = 16;

int greyAt(int column, int row) {
    const bool onFrame = column == 0 || row == 0 || column == kWidth / kCell - 1 || row == kHeight / kCell - 1;
    if (onFrame) return 255;
    if (column < 8) return (column + row) % 2 == 0 ? 0 : 255;
    // Rows 1, 3 and 5 give the greys 36, 108 and 180; column 8 stays white.
    return column > 8 && row % 2 == 1 ? 36 * row : 255;
}

}  // namespace

Bytes sampleShirtFile() {
    Bytes file;
    ByteWriter writer{file};
    writer.text("ZRSH").u32(kWidth).u32(kHeight).u32(0);
    for (int y = 0; y < kHeight; ++y) {
        for (int column = 0; column < kWidth / kCell; ++column) {
            writer.fill(kCell, static_cast<std::uint8_t>(greyAt(column, y / kCell)));
        }
    }
    return file;
}

Bytes shirtBlock(ByteSpan file) {
    Bytes block = compressedFile(file).bytes;
    // Checked before the resize, which would otherwise cut off packed data without notice.
    if (block.size() > kShirtBlockSize) throw std::length_error("the shirt design does not fit its block");
    block.resize(kShirtBlockSize);
    return block;
}

}  // namespace zrvtest
