/*
 * Builds, in memory, the bytes of the file formats that the game's volume holds. Both kinds of
 * spec table end in specTable, which writes the header, index and rows. A plain table only pads
 * its rows first, while a coded one turns each row into symbols, derives one code for the whole
 * table from how often the symbols occur, and puts that code and the dictionary before the rows.
 * The name, string and text writers collect offsets while they append the texts that these point
 * to, so the offset has to be taken before the text is written.
 */
#include "support/disc/game_files.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "util/bytes.h"

namespace zrvtest {
namespace {

std::vector<TableRow> padded(std::vector<TableRow> rows, std::uint32_t rowSize) {
    // A row longer than the row size is cut to it.
    for (TableRow& row : rows) row.bytes.resize(rowSize);
    return rows;
}

// `preamble` lies between the index and the rows.
Bytes specTable(std::uint32_t rowSize, ByteSpan preamble, const std::vector<TableRow>& rows) {
    Bytes file;
    ByteWriter out{file};
    // The flag is 1 when a preamble is present. The row size is that of the decoded rows, also
    // when the rows that follow are coded and differ in length.
    out.text("ZRDB").u32(preamble.empty() ? 0 : 1).u32(rows.size()).u32(rowSize);
    std::size_t offset = 0;
    for (const TableRow& row : rows) {
        // Offsets count from the first row, behind index and preamble, so a longer preamble leaves
        // them unchanged.
        out.u32(row.id).u32(offset);
        offset += row.bytes.size();
    }
    out.bytes(preamble);
    for (const TableRow& row : rows) out.bytes(row.bytes);
    return file;
}

struct Code {
    std::uint32_t bits = 0;  // the first bit of the code is the lowest
    unsigned length = 0;
};
using Codes = std::array<Code, 256>;

// The n-th commonest symbol gets the Elias gamma code of n: 1 to 17 bits, so both of the code tables come into use.
Codes codesFor(const std::vector<TableRow>& rows) {
    std::array<std::size_t, 256> uses{};
    for (const TableRow& row : rows) {
        for (const std::uint8_t symbol : row.bytes) ++uses[symbol];
    }
    std::array<std::size_t, 256> ranking{};
    std::iota(ranking.begin(), ranking.end(), 0);
    // Stable, so that symbols with equal counts rank by value and the same rows give the same file
    // each time.
    std::ranges::stable_sort(ranking, std::greater(), [&](std::size_t symbol) { return uses[symbol]; });
    Codes codes{};
    for (std::uint32_t n = 1; n <= 256 && uses[ranking[n - 1]] > 0; ++n) {
        const unsigned zeros = std::bit_width(n) - 1;
        // For n = 5 there are 2 zeros, the bits are (1 << 1 | 1) << 2 = 12 and the length is 5.
        // Read from the lowest bit that is 0, 0, 1, then the remainder 1 as 1, 0.
        codes[ranking[n - 1]] = {((n - (1u << zeros)) << 1 | 1) << zeros, 2 * zeros + 1};
    }
    return codes;
}

// Codes of up to 8 bits go into a table of 256 pairs, looked up by the next 8 bits of input.
// Longer ones, from rank 16 on, follow the table as a list of 8-byte records.
Bytes codeBlock(const Codes& codes) {
    Bytes block(8 + 2 * 256);
    std::size_t longCodes = 0;
    for (std::size_t symbol = 0; symbol < codes.size(); ++symbol) {
        const auto [bits, length] = codes[symbol];
        if (length > 8) {
            ByteWriter{block}.u8(length).u8(symbol).u16(0).u32(bits);
            ++longCodes;
        } else if (length > 0) {
            // The bits above a short code belong to the next symbol and may be anything, so each
            // slot whose low bits equal the code gets the pair. The 5-bit code 12 fills the 8
            // slots 12, 44, 76 and so on up to 236.
            for (std::size_t i = bits; i < 256; i += 1u << length)
                ByteWriter{block}.at(8 + 2 * i).u8(symbol).u8(length);
        }
    }
    // Written last because the long codes make the block grow.
    ByteWriter{block}.at(0).u32(block.size()).u32(longCodes);
    return block;
}

Bytes encode(const Bytes& symbols, const Codes& codes) {
    // The count is a single byte, so a row may have 255 symbols at most. That is why a row of 254
    // bytes, with its marker, still fits.
    Bytes coded{static_cast<std::uint8_t>(symbols.size())};
    std::uint64_t pending = 0;
    unsigned pendingCount = 0;
    for (const std::uint8_t symbol : symbols) {
        // Codes are joined from the lowest bit up. A 1-bit code 1 followed by the 5-bit code 12
        // gives 1 | 12 << 1 = 25, and the unused high bits of the last byte stay zero.
        pending |= std::uint64_t{codes[symbol].bits} << pendingCount;
        for (pendingCount += codes[symbol].length; pendingCount >= 8; pendingCount -= 8, pending >>= 8) {
            coded.push_back(static_cast<std::uint8_t>(pending));
        }
    }
    if (pendingCount > 0) coded.push_back(static_cast<std::uint8_t>(pending));
    return coded;
}

// A row is written as 0x40 and all its bytes, as the bare number of an equal dictionary row, or as
// 0x80 plus that number, a mask with one bit for each byte, and the bytes that differ. The rows
// must be as long as those of the dictionary.
Bytes shortestSymbols(const Bytes& row, const std::vector<Bytes>& dictionary) {
    Bytes best{0x40};
    ByteWriter{best}.bytes(row);
    for (std::uint8_t entry = 0; entry < dictionary.size(); ++entry) {
        if (row == dictionary[entry]) return {entry};
        Bytes patch(1 + (row.size() + 7) / 8);
        patch[0] = 0x80 | entry;
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (row[k] == dictionary[entry][k]) continue;
            // In a 16-byte row that differs only at byte 9, bit 1 of the second mask byte is set,
            // and the patch takes 4 bytes instead of 17.
            patch[1 + k / 8] |= 1 << (k % 8);
            patch.push_back(row[k]);
        }
        if (patch.size() < best.size()) best = patch;
    }
    return best;
}

}  // namespace

Bytes plainSpecTable(std::uint32_t rowSize, const std::vector<TableRow>& rows) {
    return specTable(rowSize, {}, padded(rows, rowSize));
}

Bytes codedSpecTable(std::uint32_t rowSize, const std::vector<TableRow>& rows) {
    std::vector<TableRow> symbols = padded(rows, rowSize);
    std::vector<Bytes> dictionary;
    // Copied before the loop below overwrites the rows with symbols. The first row therefore
    // becomes the single symbol 0, and a lone row fills both places.
    if (!symbols.empty()) dictionary = {symbols.front().bytes, symbols.back().bytes};
    for (TableRow& row : symbols) row.bytes = shortestSymbols(row.bytes, dictionary);
    return specTableOfSymbols(rowSize, dictionary, symbols);
}

Bytes specTableOfSymbols(std::uint32_t rowSize, const std::vector<Bytes>& dictionary,
                         const std::vector<TableRow>& symbols) {
    const Codes codes = codesFor(symbols);
    Bytes preamble = codeBlock(codes);
    // The size counts its own field and the one after it, so two rows of 16 bytes give 40.
    ByteWriter{preamble}.u32(8 + dictionary.size() * rowSize).u32(dictionary.size());
    for (const Bytes& row : dictionary) ByteWriter{preamble}.bytes(row);
    std::vector<TableRow> coded;
    for (const TableRow& row : symbols) coded.push_back({row.id, encode(row.bytes, codes)});
    return specTable(rowSize, preamble, coded);
}

Bytes nameIndexFile(const zrvsave::NameIndex& labels) {
    Bytes file, names;
    ByteWriter{file}.text("ZRID").u32(labels.size()).u64(0);
    for (const auto& [rowId, label] : labels) {
        // The offset counts from the first name. The stored length includes the closing zero, so
        // the label "ab" has length 3 and takes 5 bytes with its length field.
        ByteWriter{file}.u32(names.size()).u32(rowId);
        ByteWriter{names}.u16(label.size() + 1).text(label).u8(0);
    }
    ByteWriter{file}.bytes(names);
    return file;
}

Bytes stringTableFile(const std::vector<std::string>& strings) {
    Bytes file, texts;
    ByteWriter{file}.text("ZRST").u32(strings.size()).u64(0);
    for (const std::string& text : strings) {
        ByteWriter{file}.u32(texts.size());
        ByteWriter{texts}.u16(text.size() + 1).text(text).u8(0);
    }
    ByteWriter{file}.bytes(texts);
    return file;
}

Bytes textFile(const TextSections& sections) {
    Bytes file;
    // Reserves 16 bytes for each section behind the 16-byte header. They are filled in once the
    // section's texts have their places.
    ByteWriter{file}.text("RT03").u64(0).u32(sections.size()).fill(16 * sections.size());
    const auto append = [&](std::string_view text) {
        const std::size_t offset = file.size();
        ByteWriter{file}.text(text).u8(0);
        return offset;
    };
    std::size_t sectionAt = 16;
    for (const auto& [name, texts] : sections) {
        Bytes entries;
        for (const auto& [key, value] : texts) ByteWriter{entries}.u32(append(key)).u32(append(value));
        const std::size_t nameAt = append(name);
        // The last value is the present end of the file, where the next line puts the entries. All
        // offsets count from the start of the file.
        ByteWriter{file}.at(sectionAt).u32(nameAt).u32(texts.size()).u32(file.size());
        ByteWriter{file}.bytes(entries);
        sectionAt += 16;
    }
    return file;
}

Bytes scriptFile(const std::vector<std::string>& strings) {
    Bytes file;
    for (const std::string& text : strings) ByteWriter{file}.u8(0xE1).u16(0xF0F3).u16(text.size()).text(text);
    return file;
}

Bytes textureSetFile(const IndexedPicture& picture) {
    constexpr std::uint64_t kPaletteAddress = 0x2A0;
    constexpr std::size_t kRegisterAt = 32, kEntriesAt = 40, kPaletteAt = 64;
    const std::size_t colours = picture.palette.size();
    const bool nibbles = colours <= 16;
    const std::uint64_t storage = nibbles ? 20 : 19;

    Bytes file;
    ByteWriter out{file};
    // Storage and palette address appear here and again in the entries below, and must agree. Each
    // of the two entries takes 12 bytes, which puts the palette at 40 + 24 = 64.
    out.text("Tex1").at(22).u16(2).u32(kRegisterAt).u32(kEntriesAt).u64(storage << 20 | kPaletteAddress << 37);
    out.u32(kPaletteAt + 4 * colours).u16(0).u8(0).u8(storage).u16(picture.width).u16(picture.height);
    out.u32(kPaletteAt).u16(kPaletteAddress).u8(0).u8(0).u16(colours).u16(1);
    for (std::size_t i = 0; i < colours; ++i) {
        // In a full palette the second and third eight of every 32 colours change places.
        const std::size_t eighth = colours == 256 ? i / 8 % 4 : 0;
        // Position 8 gets colour 16 and position 16 gets colour 8. Smaller palettes keep their
        // order.
        out.bytes(picture.palette[eighth == 1 ? i + 8 : eighth == 2 ? i - 8 : i]);
    }
    const Bytes& indexes = picture.indexes;
    if (nibbles) {
        // The first pixel of a pair takes the low half, so indexes 3 and 10 give 163. Pairs run on
        // across row ends, and an odd last pixel leaves the high half zero.
        for (std::size_t i = 0; i < indexes.size(); i += 2)
            out.u8(indexes[i] | (i + 1 < indexes.size() ? indexes[i + 1] << 4 : 0));
    } else {
        file.insert(file.end(), indexes.begin(), indexes.end());
    }
    return file;
}

}  // namespace zrvtest
