// What a picture file tells of itself before it is decoded: its size in pixels, and whether a JPEG is whole.
#pragma once

#include <cstdint>
#include <optional>

#include "util/types.h"

namespace zrvstock {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const PictureSize&) const = default;
};

// From a PNG's header or a JPEG's frame header. Nothing for another kind of file, or one that stops before it.
std::optional<PictureSize> pictureSizeOf(ByteSpan file);

// Where a JPEG file's image ends: just after the end-of-image mark that follows its last scan, found by walking its
// segments. Phones and cameras may write more after it, such as the video of a motion photo. Nothing when the file
// stops before that mark, or is no JPEG.
std::optional<std::size_t> jpegImageEnd(ByteSpan file);
// One that was cut short decodes all the same, grey below the cut, unless it stops before its image data.
inline bool isWholeJpeg(ByteSpan file) { return jpegImageEnd(file).has_value(); }
// A JPEG that runs on in good order to the very end of its file, which stops before the image's end mark: a file cut
// off early, not one damaged on the way.
bool jpegStopsShort(ByteSpan file);

}  // namespace zrvstock
