// A shirt design of our own, in the form in which the disc keeps one.
#pragma once

#include "support/test_paths.h"

namespace zrvtest {

// The unpacked file, 256 by 112 pixels: a chequered flag on the left and three grey stripes on the right.
Bytes sampleShirtFile();

// What lies at kShirtBlockOffset for that file. Throws when it packs too badly to fit.
Bytes shirtBlock(ByteSpan file);

}  // namespace zrvtest
