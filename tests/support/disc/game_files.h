// Writers of the file formats inside the game's volume.
#pragma once

#include <array>

#include "disc/game_text.h"
#include "disc/spec_table.h"
#include "support/test_paths.h"

namespace zrvtest {

struct TableRow {
    std::uint32_t id = 0;
    Bytes bytes;
};

// Rows shorter than the row size are padded with zeros.
Bytes plainSpecTable(std::uint32_t rowSize, const std::vector<TableRow>& rows);
// Picks a dictionary and, for each row, the shortest way to write it. Rows may have up to 254 bytes.
Bytes codedSpecTable(std::uint32_t rowSize, const std::vector<TableRow>& rows);
// A coded table whose rows are given as the very symbols that they are to decode to.
Bytes specTableOfSymbols(std::uint32_t rowSize, const std::vector<Bytes>& dictionary,
                         const std::vector<TableRow>& symbols);

Bytes nameIndexFile(const zrvsave::NameIndex& labels);
Bytes stringTableFile(const std::vector<std::string>& strings);
Bytes textFile(const TextSections& sections);
// The strings between bytes that stand for a script's instructions.
Bytes scriptFile(const std::vector<std::string>& strings);

struct IndexedPicture {
    using Colour = std::array<std::uint8_t, 4>;  // alpha 128 is opaque

    int width = 0;
    int height = 0;
    Bytes indexes;  // one byte for each pixel
    std::vector<Colour> palette;
};

// With 4-bit indexes for a palette of up to 16 colours, otherwise with 8-bit ones.
Bytes textureSetFile(const IndexedPicture& picture);

}  // namespace zrvtest
