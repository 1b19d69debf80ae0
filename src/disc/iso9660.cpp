/*
 * Finds the sector where the game's volume file begins. One descriptor sector is read and checked,
 * the root folder's place and size come from the directory record embedded in it, and the whole
 * folder is then read into memory and searched record by record. Each failure returns nothing and
 * puts its reason in `error`.
 */
#include "disc/iso9660.h"

#include <algorithm>

#include "util/bytes.h"
#include "util/text.h"

namespace zrvsave {
namespace {

constexpr std::uint64_t kDescriptorSector = 16;
constexpr std::size_t kRootRecordAt = 156;
constexpr std::uint32_t kMaxRootFolderSize = 1 << 20;

// A directory record.
constexpr std::size_t kExtentAt = 2;
constexpr std::size_t kDataLengthAt = 10;
constexpr std::size_t kFlagsAt = 25;
constexpr std::size_t kNameLengthAt = 32;
constexpr std::size_t kNameAt = 33;
constexpr std::uint8_t kFolderFlag = 0x02;

bool isVolumeFile(ByteReader record) {
    const std::size_t nameLength = std::min<std::size_t>(record.u8(kNameLengthAt), record.size() - kNameAt);
    // The stored length is cut to what the record holds. The subtraction cannot wrap, because
    // findInFolder passes on only records longer than kNameAt.
    const std::string_view name = asText(record.bytes(kNameAt, nameLength));
    return (record.u8(kFlagsAt) & kFolderFlag) == 0 &&
           (zrvstock::equalsNoCase(name, "ZRV.VOL") || zrvstock::equalsNoCase(name, "ZRV.VOL;1"));
}

std::optional<std::uint32_t> findInFolder(ByteReader folder) {
    for (std::uint64_t at = 0; at < folder.size();) {
        const std::size_t length = folder.u8(at);
        if (length == 0) {  // a record never crosses a sector's end, so the rest of this sector is padding
            // From offset 2000 this goes to 2048, the start of the next sector.
            at = (at / kSectorSize + 1) * kSectorSize;
            continue;
        }
        // A record without room for a name, or one that runs past the folder, ends the search as
        // if the file were absent.
        if (length <= kNameAt || !folder.has(at, length)) break;
        const ByteReader record(folder.bytes(at, length));
        if (isVolumeFile(record)) return record.u32(kExtentAt);
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> findVolumeFile(const zrvstock::InputFile& image, std::string& error) {
    Bytes sector;
    if (!image.read(kDescriptorSector * kSectorSize, kSectorSize, sector) || sector[0] != 1 ||
        ByteReader(sector).text(1, 5) != "CD001") {
        error = "not an ISO 9660 disc image";
        return std::nullopt;
    }
    const ByteReader descriptor(sector);
    const std::uint64_t rootOffset = descriptor.u32(kRootRecordAt + kExtentAt) * kSectorSize;
    const std::uint32_t rootSize = descriptor.u32(kRootRecordAt + kDataLengthAt);
    Bytes root;
    // The size is checked before the read, so a damaged one cannot ask for a huge buffer. An empty
    // folder skips the read and fails in the search below.
    if (rootSize > kMaxRootFolderSize || (rootSize > 0 && !image.read(rootOffset, rootSize, root))) {
        error = "cannot read the disc's root folder";
        return std::nullopt;
    }
    const auto volumeSector = findInFolder(ByteReader(root));
    if (!volumeSector) error = "ZRV.VOL is not on this disc (not the ZRV disc?)";
    return volumeSector;
}

}  // namespace zrvsave
