/*
 * Reads one input as a spec table, as a bare list of row ids and as a name index, and checks that
 * no result outgrows the input.
 */
#include "fuzz_target.h"
#include "support/disc/game_files.h"
#include "support/test_files.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    std::vector<TableRow> rows{{1, noise(20, 1)}, {2, noise(20, 1)}, {3, noise(20, 2)}, {4, noise(20, 3)}};
    // Leaves the second row one bit away from the first.
    rows[1].bytes[9] ^= 1;
    return {plainSpecTable(20, rows), codedSpecTable(20, rows), nameIndexFile({{1, "first"}, {2, "second"}})};
}

void fuzzOne(ByteSpan input) {
    SpecTable table;
    std::string error;
    if (parseSpecTable(input, table, error)) {
        demand(table.rowIds.size() == table.rows.size(), "every row has an id");
        for (const Bytes& row : table.rows)
            demand(row.empty() || row.size() == table.rowSize, "a row is whole or empty");
    } else {
        demand(!error.empty(), "a refusal has a message");
    }
    // Checked after a refusal too: at 8 bytes an id, 80 bytes give at most 10.
    demand(specTableRowIds(input).size() <= input.size() / 8, "the ids come from the file");
    zrvsave::NameIndex index;
    zrvsave::parseNameIndex(input, index);
    demand(index.size() <= input.size() / 8, "the labels come from the file");
}

}  // namespace zrvtest
