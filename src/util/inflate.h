// A decoder of raw DEFLATE streams (RFC 1951) that is safe on hostile input.
#pragma once

#include "util/types.h"

namespace zrvsave {

// A bound on the work of unpacking that many calls can share, for a caller that tries streams by the thousand. Each
// byte taken from the input or added to the output costs 1. Each block read to its end costs `kBlockWork` more, and
// one with codes of its own `kOwnCodesWork`, as setting those up costs about that much: a stream may be nothing but
// tiny blocks. A call that needs more than is left stops as refused, and sets `exhausted`.
struct InflateWork {
    static constexpr std::uint64_t kBlockWork = 64;
    static constexpr std::uint64_t kOwnCodesWork = 4096;

    std::uint64_t left = 0;
    bool exhausted = false;
};

// Replaces `output` with the unpacked bytes. False when the stream is malformed or would pass `limit` bytes; `output`
// then holds what came before. A stream that merely ends early succeeds: `complete` tells whether its final block was
// read to the end. With `work`, the call also spends it.
bool inflateRaw(ByteSpan input, Bytes& output, std::uint64_t limit, bool* complete = nullptr,
                InflateWork* work = nullptr);

}  // namespace zrvsave
