/*
 * Lays files out as a disc image, as a bare volume or as a pack that adds files to a disc. Layout
 * first settles where everything lies, and the writers then copy the bytes there. The table of
 * contents is made in three steps: recordsOf() lists folders and files, pagesOf() groups the
 * records, and tocOfPages() scrambles and packs the pages. A Layout keeps pointers and path views
 * into its DiscImage, so the image has to outlive it.
 */
#include "support/disc/disc_image.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "disc/sha256.h"
#include "support/sparse_file.h"
#include "support/zlib_reference.h"
#include "util/bytes.h"

namespace zrvtest {
namespace {

using zrvsave::kSectorSize;
using zrvsave::sha256;

constexpr std::size_t kRecordsPerPage = 48;
constexpr std::uint32_t kSpareTocSectors = 2;  // a pack's table has to fit into the room of the disc's

// Rounds up: one byte more than a sector takes 2 sectors. An empty file takes none and so shares
// its first sector with the file after it.
constexpr std::uint32_t sectorsFor(std::uint64_t size) {
    return static_cast<std::uint32_t>((size + kSectorSize - 1) / kSectorSize);
}

// A file and its first sector, counted from the end of the table's room.
struct PlacedFile {
    const VolumeFile* file;
    std::uint32_t sector;
};
using PlacedFiles = std::map<std::string_view, PlacedFile>;

std::vector<TocRecord> recordsOf(const PlacedFiles& files) {
    std::vector<TocRecord> records{{.parent = 0, .name = ".", .kind = 0, .values = {1}}};
    std::map<std::string_view, std::uint32_t> folderIds;
    for (const auto& [path, place] : files) {
        std::uint32_t parent = 1;
        std::size_t nameAt = 0;
        for (std::size_t slash; (slash = path.find('/', nameAt)) != path.npos; nameAt = slash + 1) {
            // Ids count from 2, as 1 is the root. Folders are known by their whole path, so equal
            // names in different places stay apart. For "a/b/c", "a" gets id 2 under 1, "a/b" gets
            // id 3 under 2, and the file "c" has parent 3. A folder's record is added before
            // anything inside it.
            const auto [folder, isNew] = folderIds.try_emplace(path.substr(0, slash), folderIds.size() + 2);
            if (isNew) records.push_back({parent, std::string(folder->first.substr(nameAt)), 0, {folder->second}});
            parent = folder->second;
        }
        const auto size = static_cast<std::uint32_t>(place.file->bytes.size());
        TocRecord record{parent, std::string(path.substr(nameAt)), 1, {place.sector, 0, size}};
        if (place.file->compressed) {
            record.kind = 2;
            // A compressed file carries its unpacked size negated at offset 4, as compressedFile()
            // writes it; subtracting from 0 brings it back.
            record.values.push_back(0 - ByteReader(place.file->bytes).u32(4));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<Bytes> pagesOf(const PlacedFiles& files) {
    std::vector<Bytes> pages{{1, 0, 0, 0, 0, 0, 0, 0}};  // not a page of records
    const std::vector<TocRecord> records = recordsOf(files);
    // 100 records fill three pages with 48, 48 and 4. The root record is there even without files,
    // so there is at least one such page.
    for (std::size_t first = 0; first < records.size(); first += kRecordsPerPage) {
        pages.push_back(tocPage(std::span(records).subspan(first, std::min(kRecordsPerPage, records.size() - first))));
    }
    return pages;
}

// Where everything of an image lies.
struct Layout {
    PlacedFiles files;
    Bytes toc;  // with its spare room
    std::uint32_t tocSector = 0;
    std::uint32_t dataSector = 0;
    std::uint32_t volumeEndSector = 0;
    std::uint32_t imageSectors = 0;

    // File sectors are counted from the start of the data, because the table that lists them must
    // be built before its own size is known, and that size decides where the data starts. Raw
    // bytes can lengthen the image but not the volume.
    explicit Layout(const DiscImage& image) : tocSector(image.volumeSector + zrvsave::kTocSectorInVolume) {
        std::uint32_t dataSectors = 0;
        for (const auto& [path, file] : image.files) {
            files[path] = {&file, dataSectors};
            dataSectors += sectorsFor(file.bytes.size());
        }
        toc = tocOfPages(pagesOf(files), image.toc);
        const std::uint32_t tocSectors = sectorsFor(toc.size()) + kSpareTocSectors;
        ByteWriter{toc}.at(12).u32(tocSectors);
        toc.resize(tocSectors * kSectorSize);
        dataSector = tocSector + tocSectors;
        imageSectors = volumeEndSector = dataSector + dataSectors;
        for (const auto& [offset, bytes] : image.rawBytes)
            imageSectors = std::max(imageSectors, sectorsFor(offset + bytes.size()));
    }

    std::uint32_t tocSectors() const { return dataSector - tocSector; }
};

// What is never written stays a hole in the file.
class SparseFile {
public:
    SparseFile(const Path& path, std::uint64_t size) {
        std::filesystem::create_directories(path.parent_path());
        makeSparseFile(path, size);
        stream_.exceptions(std::ios::failbit | std::ios::badbit);
        // Opening with `in` as well keeps the file just made; an output stream opened without it
        // would cut it to nothing. Exceptions are switched on before this, so a failed open throws
        // too.
        stream_.open(path, std::ios::binary | std::ios::in);
    }

    void write(std::uint64_t offset, ByteSpan bytes) {
        // Flushing here makes a failed write throw at once, instead of being lost when the stream
        // is destroyed.
        stream_.seekp(static_cast<std::streamoff>(offset)).write(asText(bytes).data(), std::ssize(bytes)).flush();
    }

private:
    std::ofstream stream_;
};

// `firstSector` is the sector of the image with which the output begins.
void writeVolume(SparseFile& out, const Layout& layout, std::uint32_t firstSector) {
    out.write((layout.tocSector - firstSector) * kSectorSize, layout.toc);
    for (const auto& [path, place] : layout.files)
        out.write((layout.dataSector + place.sector - firstSector) * kSectorSize, place.file->bytes);
}

// ISO 9660 writes its numbers twice, in both byte orders.
void writeBothOrders(ByteWriter& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.u8(value >> (8 * i));
    for (int i = size - 1; i >= 0; --i) out.u8(value >> (8 * i));
}

Bytes directoryRecord(std::string_view name, std::uint64_t sector, std::uint64_t size, bool isFolder) {
    // The two bytes at the front are the length, filled in at the end, and an unused one. The name
    // starts at 33 and the record is padded to an even length: 34 bytes for a name of one byte, 42
    // for "ZRV.VOL;1".
    Bytes record(2);
    ByteWriter out{record};
    writeBothOrders(out, sector, 4);
    writeBothOrders(out, size, 4);
    out.fill(7).u8(isFolder ? 2 : 0).u16(0);
    writeBothOrders(out, 1, 2);
    out.u8(name.size()).text(name).alignTo(2).at(0).u8(record.size());
    return record;
}

// ISO 9660 names a folder itself with a zero byte and its parent with a one, and the root is its
// own parent, so both records point to the same sector. The zero byte has to be passed with its
// length, as a plain literal would end before it.
Bytes rootRecord(std::string_view name) {
    return directoryRecord(name, kRootFolderOffset / kSectorSize, kSectorSize, true);
}

Bytes volumeDescriptors(const Layout& layout) {
    Bytes sectors;
    ByteWriter out{sectors};
    out.u8(1).text("CD001").u16(1).fill(64, ' ').at(40).text("ZORVANEVOL01").at(80);
    writeBothOrders(out, layout.imageSectors, 4);
    writeBothOrders(out.at(128), kSectorSize, 2);
    out.at(156).bytes(rootRecord({"\0", 1}));
    out.at(kSectorSize).u8(255).text("CD001").u8(1);
    return sectors;
}

void appendPackRecord(Bytes& list, const std::string& path, const Layout& disc, const PlacedFile& added) {
    const auto own = disc.files.find(path);
    const bool replaces = own != disc.files.end();
    const ByteSpan ownBytes = replaces ? ByteSpan(own->second.file->bytes) : ByteSpan();
    ByteWriter out{list};
    // For a path that the disc lacks, the first sector and size are 0 and the hash is that of no
    // bytes. Sectors in the list count from the start of the image, unlike those in PlacedFile.
    out.u32(replaces ? disc.dataSector + own->second.sector : 0).u32(ownBytes.size()).bytes(sha256(ownBytes));
    out.u32(disc.dataSector + added.sector).u32(added.file->bytes.size()).u32(0);
    out.u8(added.file->compressed ? 2 : 1).u8(0).u16(path.size()).text(path);
}

}  // namespace

VolumeFile compressedFile(ByteSpan content) {
    VolumeFile file{.compressed = true};
    ByteWriter{file.bytes}.u32(zrvsave::kCompressedFileMagic).u32(0 - content.size()).bytes(zlibDeflate(content));
    return file;
}

std::uint64_t tocOffset(const DiscImage& image) {
    return (image.volumeSector + zrvsave::kTocSectorInVolume) * kSectorSize;
}

Path writeDiscImage(const Path& path, const DiscImage& image) {
    const Layout layout(image);
    SparseFile out(path, layout.imageSectors * kSectorSize);
    out.write(kDescriptorOffset, volumeDescriptors(layout));
    Bytes root = rootRecord({"\0", 1});
    const std::uint64_t volumeSize = (layout.volumeEndSector - image.volumeSector) * kSectorSize;
    ByteWriter{root}.bytes(rootRecord("\1")).bytes(directoryRecord("ZRV.VOL;1", image.volumeSector, volumeSize, false));
    out.write(kRootFolderOffset, root);
    writeVolume(out, layout, 0);
    // Raw bytes go last, so they overwrite whatever the layout put in the same place.
    for (const auto& [offset, bytes] : image.rawBytes) out.write(offset, bytes);
    return path;
}

Path writeVolumeFile(const Path& path, const DiscImage& image) {
    const Layout layout(image);
    SparseFile out(path, (layout.volumeEndSector - image.volumeSector) * kSectorSize);
    writeVolume(out, layout, image.volumeSector);
    return path;
}

Bytes extraCarsPackFile(const DiscImage& image, const VolumeFiles& files) {
    const Layout disc(image);
    PlacedFiles placed = disc.files;
    Bytes list, added;
    std::size_t count = 0;
    for (const auto& [path, file] : files) {
        if (image.files.contains(path) && image.files.at(path) == file) continue;
        // Added files lie behind the end of the image. With 1000 image sectors and 3 already
        // added, the next file begins at sector 1003, less dataSector here. The sector has to be
        // taken before the file's own bytes are appended, and the padding of each file keeps the
        // count exact.
        placed[path] = {&file, disc.imageSectors + sectorsFor(added.size()) - disc.dataSector};
        appendPackRecord(list, path, disc, placed[path]);
        ByteWriter{added}.bytes(file.bytes).alignTo(kSectorSize);
        ++count;
    }
    // The new table lists the disc's files and the added ones together and takes the place of the
    // disc's table, so it may not be larger; what is left is filled with zeros. The data still
    // starts where it did, hence the disc's own sector count.
    Bytes toc = tocOfPages(pagesOf(placed), image.toc, static_cast<std::int32_t>(disc.tocSectors()));
    if (toc.size() > disc.toc.size()) throw std::length_error("the pack adds too many files");
    toc.resize(disc.toc.size());

    Bytes pack;
    ByteWriter out{pack};
    out.text("ZRVXCAR1").u32(1).u32(count).text("reza", 16).u64(disc.imageSectors * kSectorSize);
    out.u32(disc.tocSector).u32(disc.tocSectors()).bytes(sha256(disc.toc));
    out.u32(disc.imageSectors).u32(sectorsFor(added.size())).u32(list.size()).u32(0);
    out.bytes(list).bytes(toc).bytes(added).fill(32);
    return resealedPack(std::move(pack));
}

Bytes resealedPack(Bytes pack) {
    // The last 32 bytes are the hash of everything before them, so it can be renewed after a
    // change. Anything shorter than 32 bytes is returned as it is.
    if (pack.size() >= 32) ByteWriter{pack}.at(pack.size() - 32).bytes(sha256(ByteSpan(pack).first(pack.size() - 32)));
    return pack;
}

Bytes tocPage(std::span<const TocRecord> records) {
    Bytes page, slots(8 * records.size());
    ByteWriter out{page};
    out.u16(0).u16(2 * records.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        const TocRecord& record = records[k];
        const std::size_t nameAt = page.size();
        out.u8(record.parent >> 24).u8(record.parent >> 16).u8(record.parent >> 8).u8(record.parent).text(record.name);
        const std::size_t dataAt = page.size();
        out.u8(record.kind);
        for (const std::uint32_t value : record.values) out.u32(value);
        // Slots are filled from the end of the page backwards, record 0 in the last. The name's
        // range includes the 4 bytes of the parent: the root record "." has its name at 4 with
        // length 5 and its data at 9 with length 5. The offsets have 16 bits, which limits the
        // size of a page.
        ByteWriter{slots}
            .at(slots.size() - 8 * (k + 1))
            .u16(nameAt)
            .u16(dataAt - nameAt)
            .u16(dataAt)
            .u16(page.size() - dataAt);
    }
    out.bytes(slots);
    return page;
}

Bytes tocOfPages(const std::vector<Bytes>& pages, const TocLayout& layout, std::int32_t base) {
    Bytes toc;
    ByteWriter{toc}.u32(zrvsave::kTocMagic).at(12).u32(base).at(18).u16(pages.size());
    toc.resize(64 + 4 * (pages.size() + 1) + layout.gapBeforePages);
    for (std::size_t i = 0; i <= pages.size(); ++i) {
        // There is one offset more than pages: the last marks the end, so the length of a page is
        // the difference of two. With 2 pages and no gap the first lies at 64 + 4 * 3 = 76. The
        // offset is taken before its page is appended, and the bytes are scrambled before they are
        // compressed, so a reader has to inflate first.
        ByteWriter{toc}.at(64 + 4 * i).u32(toc.size() ^ ((i + 1) * layout.keys.offsetMultiplier));
        if (i == pages.size()) break;
        Bytes scrambled = pages[i];
        for (std::uint8_t& byte : scrambled) byte ^= layout.keys.pageByte;
        ByteWriter{toc}.bytes(zlibDeflate(scrambled));
    }
    return toc;
}

zrvsave::ImageReader readerOf(ByteSpan image) {
    // The reader holds a view and not the bytes, so the image has to outlive it. A range that does
    // not fit leaves the destination untouched.
    return [image](std::uint64_t offset, std::span<std::uint8_t> destination) {
        if (!zrvsave::rangeFits(offset, destination.size(), image.size())) return false;
        std::ranges::copy(image.subspan(offset, destination.size()), destination.begin());
        return true;
    };
}

}  // namespace zrvtest
