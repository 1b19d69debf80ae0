#include "hud/picture_bytes.h"

#include <string_view>

namespace zrvstock {
namespace {

std::uint32_t bigEndian(ByteSpan field) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : field) number = number << 8 | byte;
    return number;
}

// The marks of a JPEG file. Each but those that stand alone opens a segment whose first two bytes give its length;
// the image data of a scan follows its segment, in which a mark byte is followed by a zero or a restart mark.
namespace jpeg {
constexpr std::uint8_t kMark = 0xFF;
constexpr std::uint8_t kStuffedZero = 0x00;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

bool isRestart(std::uint8_t code) { return code >= 0xD0 && code <= 0xD7; }
bool standsAlone(std::uint8_t code) { return isRestart(code) || code == kStartOfImage || code == 0x01; }
// Baseline, progressive, lossless and arithmetic-coded frames; the other codes of that row are tables.
bool isFrameHeader(std::uint8_t code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// Where the mark that ends a scan's image data stands, or the file's end.
std::size_t endOfScanData(ByteSpan file, std::size_t at) {
    for (; at + 1 < file.size(); ++at) {
        if (file[at] != kMark) continue;
        const std::uint8_t next = file[at + 1];
        if (next != kStuffedZero && next != kMark && !isRestart(next)) return at;
    }
    return file.size();
}

enum class WalkEnd { Image, FileEnd, Damaged };

struct Walk {
    WalkEnd end = WalkEnd::Damaged;
    std::size_t at = 0;
    std::optional<PictureSize> size;  // from the first frame header
};

Walk walk(ByteSpan file) {
    if (file.size() < 2 || file[0] != kMark || file[1] != kStartOfImage) return {};
    Walk walked{.end = WalkEnd::FileEnd, .at = 2};
    std::size_t& at = walked.at;
    bool stray = false;  // bytes where a mark should stand
    while (at + 1 < file.size()) {
        // Where no mark stands, the next one is looked for, as a decoder does.
        if (file[at] != kMark || file[at + 1] == kMark) {
            stray = stray || file[at] != kMark;
            ++at;
            continue;
        }
        stray = false;
        const std::uint8_t code = file[at + 1];
        at += 2;
        if (code == kEndOfImage) return {WalkEnd::Image, at, walked.size};
        if (standsAlone(code)) continue;
        if (file.size() - at < 2) return walked;
        const std::size_t length = bigEndian(file.subspan(at, 2));
        if (length < 2) return {WalkEnd::Damaged, at, walked.size};
        if (length > file.size() - at) return walked;
        if (isFrameHeader(code) && length >= 7 && !walked.size)
            walked.size = PictureSize{bigEndian(file.subspan(at + 5, 2)), bigEndian(file.subspan(at + 3, 2))};
        at += length;
        if (code == kStartOfScan) at = endOfScanData(file, at);
    }
    if (stray) walked.end = WalkEnd::Damaged;
    return walked;
}
}  // namespace jpeg

std::optional<PictureSize> pngSizeOf(ByteSpan file) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t kHeaderEnd = 24;  // the signature, then the header chunk's length, type, width and height
    if (file.size() < kHeaderEnd || asText(file.first(kSignature.size())) != kSignature) return std::nullopt;
    if (asText(file.subspan(12, 4)) != "IHDR") return std::nullopt;
    return PictureSize{bigEndian(file.subspan(16, 4)), bigEndian(file.subspan(20, 4))};
}

}  // namespace

std::optional<PictureSize> pictureSizeOf(ByteSpan file) {
    if (const std::optional<PictureSize> png = pngSizeOf(file)) return png;
    return jpeg::walk(file).size;
}

std::optional<std::size_t> jpegImageEnd(ByteSpan file) {
    const jpeg::Walk walked = jpeg::walk(file);
    if (walked.end != jpeg::WalkEnd::Image) return std::nullopt;
    return walked.at;
}

bool jpegStopsShort(ByteSpan file) { return jpeg::walk(file).end == jpeg::WalkEnd::FileEnd; }

}  // namespace zrvstock
