// A QR symbol's content: the text, padded, with its Reed-Solomon codewords, in the order in which it is placed.
#pragma once

#include <string_view>

#include "util/types.h"

namespace zrvstock {

// The smallest version that holds a text of this length, or 0.
int qrVersionFor(std::size_t textBytes);

Bytes qrCodewords(std::string_view text, int version);

}  // namespace zrvstock
