// Joins a fuzz target to libFuzzer. The last argument is the corpus folder, which receives the seeds.
#include <raylib.h>

#include "fuzz_target.h"
#include "support/test_files.h"
#include "util/format.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    SetTraceLogLevel(LOG_NONE);
    const zrvtest::Path corpus = (*argv)[*argc - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const auto& seed : zrvtest::fuzzSeeds()) zrvtest::putFile(corpus / zrvtest::format("seed-%d", ++number), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zrvtest::fuzzOne({data, size});
    return 0;
}
