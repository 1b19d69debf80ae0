/*
 * Unpacks the rows of a spec table, which are stored as variable-length bit codes and mostly as
 * differences from a few model rows. read() checks the layout and loads the codes, the dictionary
 * and the coded rows; decodeRow then decodes one row's symbols and builds the row as the first
 * symbol tells. All rows share the buffer symbols_, which decodeSymbols overwrites and patch
 * reads, so the order of these calls matters.
 */
#include "disc/row_decoder.h"
#include "disc/fail.h"

namespace zrvstock {
namespace {

constexpr std::size_t kBlockHeaderSize = 8;  // the block's size and its count
// The short codes are 256 pairs of bytes, so the long codes begin at 8 + 512 = 520.
constexpr std::size_t kLongCodesAt = kBlockHeaderSize + 2 * 256;
constexpr std::size_t kLongCodeSize = 8;
constexpr std::uint32_t kMaxLongCodes = 256;
constexpr std::uint32_t kMaxDictionaryRows = 64;

// The top two bits of a row's first symbol; the other six name a dictionary row.
enum class RowMode { Repeat = 0, Literal = 1, Patch = 2, Empty = 3 };

constexpr const char* kShortRow = "a spec table row is short";

// The length is part of the key, because the same bits may be a different code at another length:
// 5 in 9 bits is not 5 in 10 bits.
constexpr std::uint64_t longCodeKey(std::uint64_t length, std::uint64_t bits) { return length << 32 | bits; }

}  // namespace

std::optional<RowDecoder> RowDecoder::read(ByteSpan bytes, std::uint32_t rowSize, std::string& error) {
    const ByteReader data(bytes);
    const std::uint32_t longCodeCount = data.u32(4);
    const std::uint64_t dictionaryAt = kLongCodesAt + kLongCodeSize * std::uint64_t{longCodeCount};
    // The block's stated size must be exactly its header and codes: with two long codes, 520 + 16
    // = 536. The dictionary's header follows there.
    if (longCodeCount > kMaxLongCodes || data.u32(0) != dictionaryAt || !data.has(dictionaryAt, kBlockHeaderSize)) {
        error = "the spec table's code is damaged";
        return std::nullopt;
    }
    const std::uint32_t dictionaryRows = data.u32(dictionaryAt + 4);
    // Computed in 64 bits so that a damaged count cannot wrap. Three rows of 20 bytes make 8 + 60
    // = 68.
    const std::uint64_t blockSize = kBlockHeaderSize + std::uint64_t{dictionaryRows} * rowSize;
    if (dictionaryRows > kMaxDictionaryRows || data.u32(dictionaryAt) != blockSize ||
        !data.has(dictionaryAt, blockSize)) {
        error = "the spec table's dictionary is damaged";
        return std::nullopt;
    }
    RowDecoder decoder;
    decoder.rowSize_ = rowSize;
    decoder.readCodes(data, longCodeCount);
    // These are views of the caller's bytes, which must outlive the decoder. Row offsets count
    // from the end of the dictionary.
    decoder.dictionary_ = bytes.subspan(dictionaryAt, blockSize).subspan(kBlockHeaderSize);
    decoder.codedRows_ = bytes.subspan(dictionaryAt + blockSize);
    return decoder;
}

void RowDecoder::readCodes(ByteReader data, std::uint32_t longCodeCount) {
    for (std::size_t i = 0; i < shortCodes_.size(); ++i) {
        const std::size_t at = kBlockHeaderSize + 2 * i;
        shortCodes_[i] = {.symbol = data.u8(at), .length = data.u8(at + 1)};
    }
    for (std::size_t i = 0; i < longCodeCount; ++i) {
        const std::size_t at = kLongCodesAt + kLongCodeSize * i;
        longCodes_[longCodeKey(data.u8(at), data.u32(at + 4))] = data.u8(at + 1);
    }
}

// Takes four bytes from the one that holds the position and shifts off the bits already used:
// position 19 starts at byte 2 and drops 3 bits. The low 8 bits index the short codes directly,
// where length 0 means that the code is longer.
std::optional<RowDecoder::Code> RowDecoder::codeAt(std::uint64_t bitPosition) const {
    std::uint64_t word = 0;  // bytes past the end of the file read as 0
    for (std::uint64_t i = 0, at = bitPosition / 8; i < 4 && at + i < codedRows_.size(); ++i) {
        word |= std::uint64_t{codedRows_[at + i]} << (8 * i);
    }
    word >>= bitPosition % 8;
    if (const Code code = shortCodes_[word & 0xFF]; code.length != 0) return code;
    for (std::uint8_t length = 9; length <= 32; ++length) {
        // The mask keeps the lowest `length` bits, 0x1FF for 9. The 64-bit 1 keeps the shift
        // defined at 32.
        const auto code = longCodes_.find(longCodeKey(length, word & ((std::uint64_t{1} << length) - 1)));
        if (code != longCodes_.end()) return Code{code->second, length};
    }
    return std::nullopt;
}

// A coded row is a count of symbols, then their codes as one stream, least significant bit first.
bool RowDecoder::decodeSymbols(std::uint32_t offset, std::string& error) {
    if (offset >= codedRows_.size()) return fail(error, "a spec table row is past the end of the file");
    symbols_.resize(codedRows_[offset]);
    if (symbols_.empty()) return fail(error, "an empty spec table row");
    // The count is charged before any symbol is decoded.
    if (!budget_.spend(symbols_.size())) return fail(error, "the spec table's code is damaged");
    // Skips the count byte: a row at offset 10 has its codes from bit 88 on.
    std::uint64_t bitPosition = (std::uint64_t{offset} + 1) * 8;
    for (std::uint8_t& symbol : symbols_) {
        const auto code = codeAt(bitPosition);
        if (!code) return fail(error, "a spec table row does not decode");
        symbol = code->symbol;
        bitPosition += code->length;
    }
    return true;
}

// After the first symbol comes a bitmap of the bytes that differ from the dictionary row, then those bytes.
bool RowDecoder::patch(Bytes& row) const {
    // For a row of 20 bytes the bitmap takes 3 symbols, so the new bytes begin at symbol 4. Byte
    // 10 is governed by bit 2 of symbol 2.
    std::size_t next = 1 + (row.size() + 7) / 8;
    if (symbols_.size() < next) return false;
    for (std::size_t k = 0; k < row.size(); ++k) {
        if ((symbols_[1 + k / 8] >> (k % 8) & 1) == 0) continue;
        if (next == symbols_.size()) return false;
        row[k] = symbols_[next++];
    }
    return true;
}

// A first symbol of 0x83 has mode 2, Patch, and names dictionary row 3. An Empty row succeeds with
// `row` empty, so callers must tell that from a failure by the return value.
bool RowDecoder::decodeRow(std::uint32_t offset, Bytes& row, std::string& error) {
    row.clear();
    if (!decodeSymbols(offset, error)) return false;
    const auto mode = static_cast<RowMode>(symbols_[0] >> 6);
    if (mode == RowMode::Empty) return true;
    if (mode == RowMode::Literal) {
        // A literal row needs rowSize_ symbols besides the first.
        if (symbols_.size() <= rowSize_) return fail(error, kShortRow);
        row.assign(symbols_.begin() + 1, symbols_.begin() + 1 + rowSize_);
        return true;
    }
    const std::size_t at = std::size_t{symbols_[0] & 0x3Fu} * rowSize_;
    // The dictionary is a whole number of rows and `at` is a multiple of their size, so a start
    // inside it means that the full row is there.
    if (at >= dictionary_.size()) return fail(error, "a spec table row names a missing dictionary row");
    const ByteSpan model = dictionary_.subspan(at, rowSize_);
    row.assign(model.begin(), model.end());
    return mode == RowMode::Repeat || patch(row) || fail(error, kShortRow);
}

}  // namespace zrvstock
