// zlib as the independent opinion on CRC-32 and DEFLATE.
#pragma once

#include "support/test_paths.h"

namespace zrvtest {

std::uint32_t zlibCrc32(ByteSpan bytes);

// Raw streams. Level 0 gives stored blocks; `fixedCodes` forbids dynamic ones.
Bytes zlibDeflate(ByteSpan bytes, int level = 6, bool fixedCodes = false);
Bytes zlibInflate(ByteSpan packed, std::size_t size);

// Repeatable text-like bytes, which give literals and matches of every length.
Bytes compressibleBytes(std::size_t size);

}  // namespace zrvtest
