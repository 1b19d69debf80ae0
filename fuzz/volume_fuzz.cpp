#include "fuzz_target.h"
#include "support/disc/disc_image.h"

namespace zrvtest {
namespace {

void readTable(ByteSpan toc) {
    std::string error;
    const auto files = zrvsave::readVolumeTable(readerOf(toc), 0, error);
    demand(files ? !files->empty() && error.empty() : !error.empty(), "there are files, or there is a message");
    if (!files) return;
    for (const auto& [path, file] : *files)
        demand(!path.starts_with('.') && !path.starts_with('/'), "paths are relative");
}

}  // namespace

std::vector<Bytes> fuzzSeeds() {
    const std::vector<TocRecord> records{
        {0, ".", 0, {1}}, {1, "data", 0, {2}}, {2, "a.bin", 1, {0, 0, 9}}, {2, "b.bin", 2, {1, 0, 9, 20}}};
    const Bytes page = tocPage(records);
    return {tocOfPages({page, page}), tocOfPages({page}, {.keys = {12345, 67}, .gapBeforePages = 8}), page};
}

// As a whole table, and as one page: few changes to a table survive its compression.
void fuzzOne(ByteSpan input) {
    readTable(input);
    readTable(tocOfPages({Bytes(input.begin(), input.end())}));
}

}  // namespace zrvtest
