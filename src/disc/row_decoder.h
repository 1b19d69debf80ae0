// The coded form of a spec table: Huffman-coded rows that repeat or patch the rows of a small dictionary.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "disc/byte_budget.h"
#include "util/bytes.h"

namespace zrvstock {

class RowDecoder {
public:
    // `data` is what follows the table's row index: the code, the dictionary, then the coded rows.
    static std::optional<RowDecoder> read(ByteSpan data, std::uint32_t rowSize, std::string& error);

    bool decodeRow(std::uint32_t offset, Bytes& row, std::string& error);

private:
    struct Code {
        std::uint8_t symbol = 0;
        std::uint8_t length = 0;
    };

    void readCodes(ByteReader data, std::uint32_t longCodeCount);
    std::optional<Code> codeAt(std::uint64_t bitPosition) const;
    bool decodeSymbols(std::uint32_t offset, std::string& error);
    bool patch(Bytes& row) const;

    std::uint32_t rowSize_ = 0;
    std::array<Code, 256> shortCodes_{};                         // by the next eight bits
    std::unordered_map<std::uint64_t, std::uint8_t> longCodes_;  // symbols by length and bits
    ByteSpan dictionary_;
    ByteSpan codedRows_;
    Bytes symbols_;  // of the row being decoded
    ByteBudget budget_{kMaxTableBytes};
};

}  // namespace zrvstock
