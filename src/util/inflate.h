// A decoder of raw DEFLATE streams (RFC 1951) that is safe on hostile input.
#pragma once

#include "util/types.h"

namespace zrvsave {

// Replaces `output` with the unpacked bytes. False when the stream is malformed or would pass `limit` bytes; `output`
// then holds what came before. A stream that merely ends early succeeds: `complete` tells whether its final block was
// read to the end.
bool inflateRaw(ByteSpan input, Bytes& output, std::uint64_t limit, bool* complete = nullptr);

}  // namespace zrvsave
