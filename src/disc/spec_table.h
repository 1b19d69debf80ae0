// The files of the spec database: tables of fixed-size rows (".dbt") and the labels of their rows (".idi").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace zrvsave {

struct ZrvDisc;

struct RowLabel {
    std::uint32_t rowId = 0;
    std::string label;

    bool operator==(const RowLabel&) const = default;
};

using NameIndex = std::vector<RowLabel>;

// Appends the labels in file order. False for any damage.
bool parseNameIndex(ByteSpan file, NameIndex& index);

}  // namespace zrvsave

namespace zrvstock {

struct SpecTable {
    std::uint32_t rowSize = 0;
    bool compressed = false;
    std::vector<std::uint32_t> rowIds;
    std::vector<Bytes> rows;  // each of `rowSize` bytes, or empty

    // The row's position, or -1. The game's tables are sorted by id, and the search relies on that.
    std::int32_t rowIndex(std::uint32_t rowId) const;
};

bool parseSpecTable(ByteSpan file, SpecTable& table, std::string& error);

// The row ids alone, without decoding any row; empty for a file that is no spec table.
std::vector<std::uint32_t> specTableRowIds(ByteSpan file);

// Reads and parses the table of that file name, such as "ENGINE". On failure the table is empty.
bool readSpecTable(const zrvsave::ZrvDisc& disc, std::string_view name, SpecTable& table, std::string& error);

}  // namespace zrvstock
