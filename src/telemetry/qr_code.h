// A QR Code encoder (ISO/IEC 18004, model 2) for short texts: byte mode, error-correction level M, versions 1 to 10.
#pragma once

#include <string_view>

#include "util/types.h"

namespace zrvstock {

// The symbol alone; whoever draws it leaves four light modules around it.
struct QrCode {
    int size = 0;  // modules a side; 0: no symbol
    int version = 0;
    int mask = 0;
    Bytes modules;  // row by row, 1 for dark

    bool isDark(int row, int column) const { return modules[static_cast<std::size_t>(row * size + column)] != 0; }
};

// No symbol for a text of more than 213 bytes.
QrCode makeQrCode(std::string_view text);

// How hard the symbol is to scan. The mask with the lowest score is used.
int qrPenalty(const QrCode& code);

}  // namespace zrvstock
