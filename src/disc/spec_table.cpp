#include "disc/spec_table.h"

#include <algorithm>

#include "disc/byte_budget.h"
#include "disc/fail.h"
#include "disc/row_decoder.h"
#include "disc/spec_code.h"
#include "disc/zrv_disc.h"
#include "util/bytes.h"

namespace zrvstock {
namespace {

// Both kinds of file begin with a header and an index of one pair of numbers for each row.
constexpr std::uint64_t kHeaderSize = 16;
constexpr std::uint64_t indexEntryAt(std::uint64_t row) { return kHeaderSize + 8 * row; }

constexpr std::size_t kFlagsAt = 4;
constexpr std::size_t kRowCountAt = 8;
constexpr std::size_t kRowSizeAt = 12;
constexpr std::uint32_t kMaxRows = 1'000'000;
constexpr std::uint32_t kMaxRowSize = 4096;

bool isSpecTable(ByteReader file) { return file.size() >= kHeaderSize && file.text(0, 4) == "ZRDB"; }
std::uint32_t rowOffset(ByteReader file, std::size_t row) { return file.u32(indexEntryAt(row) + 4); }

bool readPlainRows(ByteReader file, ByteReader data, SpecTable& table, std::string& error) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::uint32_t offset = rowOffset(file, i);
        if (!data.has(offset, table.rowSize)) return fail(error, "a spec table row is past the end of the file");
        const ByteSpan row = data.bytes(offset, table.rowSize);
        table.rows[i].assign(row.begin(), row.end());
    }
    return true;
}

bool readCodedRows(ByteReader file, ByteSpan data, SpecTable& table, std::string& error) {
    auto decoder = RowDecoder::read(data, table.rowSize, error);
    if (!decoder) return false;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (!decoder->decodeRow(rowOffset(file, i), table.rows[i], error)) return false;
    }
    return true;
}

}  // namespace

std::int32_t SpecTable::rowIndex(std::uint32_t rowId) const {
    const auto row = std::ranges::lower_bound(rowIds, rowId);
    return row != rowIds.end() && *row == rowId ? static_cast<std::int32_t>(row - rowIds.begin()) : -1;
}

std::vector<std::uint32_t> specTableRowIds(ByteSpan bytes) {
    const ByteReader file(bytes);
    if (!isSpecTable(file) || file.size() < indexEntryAt(file.u32(kRowCountAt))) return {};
    std::vector<std::uint32_t> ids(file.u32(kRowCountAt));
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = file.u32(indexEntryAt(i));
    return ids;
}

bool parseSpecTable(ByteSpan bytes, SpecTable& table, std::string& error) {
    table = {};
    const ByteReader file(bytes);
    if (!isSpecTable(file)) return fail(error, "not a ZRV spec table");
    const std::uint32_t rowCount = file.u32(kRowCountAt);
    table.rowSize = file.u32(kRowSizeAt);
    if (table.rowSize == 0 || table.rowSize > kMaxRowSize || rowCount > kMaxRows ||
        file.size() < indexEntryAt(rowCount) || std::uint64_t{rowCount} * table.rowSize > kMaxTableBytes) {
        return fail(error, "the spec table's header is damaged");
    }
    table.compressed = (file.u8(kFlagsAt) & 1) != 0;
    table.rowIds = specTableRowIds(bytes);
    table.rows.resize(rowCount);
    const ByteSpan data = bytes.subspan(indexEntryAt(rowCount));
    return table.compressed ? readCodedRows(file, data, table, error)
                            : readPlainRows(file, ByteReader(data), table, error);
}

bool readSpecTable(const zrvsave::ZrvDisc& disc, std::string_view name, SpecTable& table, std::string& error) {
    Bytes file;
    if (disc.readFile(zrvsave::specFilePath(name, ".dbt"), file, error) && parseSpecTable(file, table, error))
        return true;
    table = {};
    return false;
}

}  // namespace zrvstock

namespace zrvsave {

bool parseNameIndex(ByteSpan bytes, NameIndex& index) {
    using zrvstock::indexEntryAt;
    const ByteReader file(bytes);
    const std::uint32_t count = file.u32(4);
    const std::uint64_t namesAt = indexEntryAt(count);
    if (file.size() < namesAt || file.text(0, 4) != "ZRID") return false;
    zrvstock::ByteBudget budget(zrvstock::kMaxTableBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t at = namesAt + file.u32(indexEntryAt(i));
        if (!file.has(at, 2) || !file.has(at + 2, file.u16(at))) return false;
        const std::string_view label = file.text(at + 2, file.u16(at));
        if (!budget.spend(sizeof(RowLabel) + label.size())) return false;
        index.push_back({file.u32(indexEntryAt(i) + 4), std::string(label)});
    }
    return true;
}

}  // namespace zrvsave
