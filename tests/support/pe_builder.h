// Small Windows program files to probe. They have the right headers, and no code.
#pragma once

#include "support/test_paths.h"

namespace zrvtest {

struct PeBuilder {
    struct Section {
        std::string name;
        std::string data;
    };

    // Where things lie in a 64-bit file, for tests that damage it.
    static constexpr std::size_t kFileHeaderAt = 64;
    static constexpr std::size_t kOptionalHeaderAt = kFileHeaderAt + 24;
    static constexpr std::size_t kExportEntryAt = kOptionalHeaderAt + 112;
    static constexpr std::size_t kSectionTableAt = kOptionalHeaderAt + 240;

    std::vector<Section> sections;
    std::vector<std::string> exports;  // in a last section of their own, the directory first
    bool is64Bit = true;

    Bytes build() const;
};

// A program that the probe finds every feature in, on either system, except for those with these marker texts.
Bytes programWithout(std::initializer_list<std::string_view> markers = {});

}  // namespace zrvtest
