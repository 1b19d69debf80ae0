// The CRC-32 of zip files and PNG pictures (reflected polynomial 0xEDB88320).
#pragma once

#include "util/types.h"

namespace zrvstock {

// Pass the result of one call as `previous` to checksum data in pieces.
std::uint32_t crc32(ByteSpan bytes, std::uint32_t previous = 0);

}  // namespace zrvstock
