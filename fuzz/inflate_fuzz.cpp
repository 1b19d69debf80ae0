/*
 * Inflates the input with a limit on the output, and compares the result with zlib's when the
 * decoder says that the stream was complete. Refused and unfinished streams only have to respect
 * the limit.
 */
#include "fuzz_target.h"
#include "support/zlib_reference.h"
#include "util/inflate.h"

namespace zrvtest {

std::vector<Bytes> fuzzSeeds() {
    const Bytes plain = compressibleBytes(2000);
    // Level 0 makes zlib store the data uncompressed, so stored blocks are among the seeds.
    return {zlibDeflate(plain), zlibDeflate(plain, 6, true), zlibDeflate(plain, 0)};
}

void fuzzOne(ByteSpan input) {
    constexpr std::size_t kLimit = 100'000;
    Bytes output;
    bool complete = false;
    const bool accepted = zrvsave::inflateRaw(input, output, kLimit, &complete);
    demand(output.size() <= kLimit, "the output stays within its limit");
    demand(!complete || (accepted && output == zlibInflate(input, kLimit)), "zlib reads a complete stream alike");
}

}  // namespace zrvtest
