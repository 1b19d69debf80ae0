// PDF 1.4 files in which every page is one picture.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "util/types.h"

namespace zrvstock {

struct Paper {
    int width = 0;  // pixels, 300 to the inch
    int height = 0;
    float widthInPoints = 0;
    float heightInPoints = 0;
    std::string_view name;
};

constexpr Paper paperSize(bool letter) {
    return letter ? Paper{2550, 3300, 612, 792, "Letter"} : Paper{2480, 3508, 595.28F, 841.89F, "A4"};
}

// The picture is stretched over the whole page.
struct PdfPage {
    int width = 0;
    int height = 0;
    ByteSpan pixels;  // red, green, blue; rows from the top, not padded
    float widthInPoints = 0;
    float heightInPoints = 0;
};

// The whole file. Nothing when a page lacks its pixels or cannot be compressed.
std::optional<Bytes> writePdf(std::span<const PdfPage> pages, std::string_view title);

}  // namespace zrvstock
