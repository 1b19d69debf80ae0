// The records on the pages of the volume's table of contents, and the tree of files that they describe.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "disc/byte_budget.h"
#include "disc/volume_table.h"
#include "util/types.h"

namespace zrvsave {

enum class VolRecordKind : std::uint8_t { Folder = 0, StoredFile = 1, CompressedFile = 2 };

struct VolRecord {
    std::uint32_t parent = 0;  // a folder's id
    std::string name;
    VolRecordKind kind = VolRecordKind::Folder;
    // A folder: its id. A file: first sector, a value that is not read, stored size and (compressed) unpacked size.
    std::array<std::uint32_t, 4> values{};
};

// Appends the records of one unscrambled page. Slots that do not fit the page and records of another kind or with too
// few values are passed over, and so is a page that is not a page of records.
void collectRecords(ByteSpan page, std::vector<VolRecord>& records, zrvstock::ByteBudget& budget);

// The files by path. Their sectors count from `baseSector`; of two records with one path the later sector wins.
VolFiles listFiles(const std::vector<VolRecord>& records, std::int64_t baseSector, zrvstock::ByteBudget& budget);

}  // namespace zrvsave
