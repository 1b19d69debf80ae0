/*
 * Unpacks arbitrary bytes as an archive; a refusal must leave no entries, and whatever is read
 * must survive being packed and unpacked again.
 */
#include <algorithm>

#include "cards/zip.h"
#include "fuzz_target.h"
#include "support/zlib_reference.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    Bytes archive;
    std::string error;
    // A folder without bytes, a short file and one that compresses well.
    demand(packZip({{"mc0/SAVE/"}, {"mc0/SAVE/a", toBytes("stored")}, {"mc0/SAVE/b", compressibleBytes(300)}}, archive,
                   error),
           "the seed can be packed");
    return {archive};
}

void fuzzOne(ByteSpan input) {
    std::vector<ZipEntry> entries;
    std::string error;
    if (!unpackZip(input, entries, error)) {
        demand(!error.empty() && entries.empty(), "a refusal gives a reason and no entries");
        return;
    }
    Bytes repacked;
    std::vector<ZipEntry> again;
    const auto same = [](const ZipEntry& a, const ZipEntry& b) { return a.name == b.name && a.bytes == b.bytes; };
    // The order matters: `repacked` and `again` are filled from left to right before the entries
    // are compared.
    demand(packZip(entries, repacked, error) && unpackZip(repacked, again, error) &&
               std::ranges::equal(entries, again, same),
           "what was read can be written and read again");
}

}  // namespace zrvtest
