// The shirt design that the game's camera screen looks for, read from the disc image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/types.h"

namespace zrvstock {

// Where the packed design lies in the image file, and its size there and unpacked.
inline constexpr std::uint64_t kShirtBlockOffset = 0x125C1800;
inline constexpr std::size_t kShirtBlockSize = 1074;
inline constexpr std::size_t kShirtFileSize = 28688;

struct ShirtDesign {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Bytes pixels;  // grey levels, row by row; empty when there is no design
};

// A failure leaves `design` empty. Without `expectedCrc`, any well-formed design is taken.
bool readShirtDesign(const Path& discImage, std::optional<std::uint32_t> expectedCrc, ShirtDesign& design,
                     std::string& error);
bool unpackShirtDesign(ByteSpan block, std::optional<std::uint32_t> expectedCrc, ShirtDesign& design,
                       std::string& error);

struct ShirtPicture {
    int width = 0;
    int height = 0;
    Bytes rgb;
};

// The design at that width, inside the black border that the game needs to see around it.
ShirtPicture shirtPreviewPixels(const ShirtDesign& design, std::uint32_t width);

}  // namespace zrvstock
