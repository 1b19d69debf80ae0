// The feature probe and the export reader.
#include "fuzz_target.h"
#include "launch/pe_file.h"
#include "launch/probe.h"
#include "support/pe_builder.h"
#include "support/test_files.h"
#include "util/text.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end: 1 + 4 + 1 + 8 + 1 = 15.
    const std::string data("\0span\0ZRV_PAD2\0", 15);
    return {programWithout(), PeBuilder{.sections = {{".data", data}}, .exports = {"NvOptimusEnablement", "b"}}.build(),
            PeBuilder{.sections = {{".rdata", data}}, .exports = {"a"}, .is64Bit = false}.build()};
}

void fuzzOne(ByteSpan input) {
    // One folder serves the whole run, and each input takes the place of the last under the same
    // name.
    static const TempFolder folder;
    const Path program = putFile(folder / "ZRV.exe", input);

    const GameProgramFeatures features = probeGameProgram(program);
    demand(features.ok == features.error.empty(), "a program is read, or there is a reason");
    // Compares whole records, so a single feature left set beside the error fails.
    demand(features.ok || features == GameProgramFeatures{.error = features.error}, "an unread program has no feature");
    demand(!features.span || contains(asText(input), std::string_view("\0span\0", 6)), "a found marker is in the file");
    demand(probeGameFeatures(program).read == features.ok, "both probes read the same files");

    std::vector<std::string> names;
    std::string error;
    const bool read = readPeExportNames(program, names, error);
    demand(read == error.empty(), "the exports are read, or there is a reason");
    // A name takes a 4-byte entry in the export table, so 40 bytes of input can give at most 10
    // names, whatever count the header claims.
    demand(names.size() <= input.size() / 4, "every name has an entry in the file");
}

}  // namespace zrvtest
