// Raw DEFLATE compression, by raylib. It needs no window.
#pragma once

#include <optional>

#include "util/types.h"

namespace zrvstock {

// Nothing when the bytes could not be packed. What is returned has been unpacked again and compared.
std::optional<Bytes> deflateRaw(ByteSpan bytes);

}  // namespace zrvstock
