/*
 * Builds a zip archive in memory and, through writeZip, puts it in a file. For each entry packZip
 * adds the local header and data to one buffer and the directory record to another, then joins the
 * two and closes with the end record. The caller's archive is replaced only at the end.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "cards/zip.h"
#include "cards/zip_format.h"
#include "platform/compress.h"
#include "platform/file_changes.h"
#include "util/bytes.h"
#include "util/crc32.h"
#include "util/dates.h"

namespace zrvstock {
namespace {

constexpr std::uint16_t kZipVersion = 20;
constexpr std::uint32_t kFolderAttribute = 0x10;
constexpr std::uint32_t kArchiveAttribute = 0x20;
constexpr std::size_t kSmallestDeflated = 65;
constexpr std::size_t kArchiveLimit = std::size_t{1} << 31;  // keeps every offset and size within its 32-bit field

// Nothing when the entry is better stored.
std::optional<Bytes> deflated(const ZipEntry& entry) {
    if (entry.isFolder() || entry.bytes.size() < kSmallestDeflated) return std::nullopt;
    auto packed = deflateRaw(entry.bytes);
    // Data that does not shrink is stored, so packing never makes an entry larger.
    if (!packed || packed->size() >= entry.bytes.size()) return std::nullopt;
    return packed;
}

void writeDosStamp(ByteWriter& out, FileTime time) {
    const std::tm local = localTime(time == FileTime{} ? std::time(nullptr) : fileTimeToTime(time));
    // The year has 7 bits counted from 1980, so 1975 is written as 1980 and 2024 as 44. Seconds
    // are kept in steps of two: 31 becomes 15, which reads back as 30.
    const int years = std::clamp(local.tm_year + 1900 - 1980, 0, 127);
    out.u16(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
    out.u16(years << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
}

// The run of fields that the local header and the directory record have in common.
Bytes commonFields(const ZipEntry& entry, std::uint16_t method, std::size_t packedSize) {
    // These are 26 bytes: with the signature they make the local header of 30, and with the
    // record's other fields the directory record of 46.
    Bytes fields;
    ByteWriter out{fields};
    out.u16(kZipVersion).u16(zip::kUtf8NameFlag).u16(method);
    writeDosStamp(out, entry.time);
    out.u32(crc32(entry.bytes)).u32(packedSize).u32(entry.bytes.size());
    out.u16(entry.name.size()).u16(0);  // no extra field
    return fields;
}

void appendEntry(const ZipEntry& entry, Bytes& archive, Bytes& directory) {
    const auto packed = deflated(entry);
    const Bytes& data = packed ? *packed : entry.bytes;
    const Bytes fields = commonFields(entry, packed ? zip::kDeflated : zip::kStored, data.size());

    ByteWriter record{directory};
    record.u32(zip::kDirectorySignature).u16(kZipVersion).bytes(fields);
    record.u16(0).u16(0).u16(0);  // no comment, disk 0, no internal attributes
    // The archive's size is the offset of this entry's local header, so the record must be written
    // before the local part is appended below.
    record.u32(entry.isFolder() ? kFolderAttribute : kArchiveAttribute).u32(archive.size()).text(entry.name);

    ByteWriter{archive}.u32(zip::kLocalSignature).bytes(fields).text(entry.name).bytes(data);
}

}  // namespace

bool packZip(const std::vector<ZipEntry>& entries, Bytes& archive, std::string& error) {
    Bytes packed;
    Bytes directory;
    for (const ZipEntry& entry : entries) {
        // The reader applies the same test, so a name that it would refuse is never written.
        if (!isSafeZipName(entry.name)) {
            error = "bad name " + entry.name;
            return false;
        }
        appendEntry(entry, packed, directory);
        if (packed.size() >= kArchiveLimit) {
            error = "the backup is too large";
            return false;
        }
    }
    // Taken before the directory is appended, while the size still is the directory's start.
    const std::size_t directoryOffset = packed.size();
    ByteWriter out{packed};
    out.bytes(directory).u32(zip::kEndSignature).u16(0).u16(0);  // all on disk 0
    // The count goes in twice, for this disk and for the whole archive; the last 0 is the length
    // of the comment.
    out.u16(entries.size()).u16(entries.size()).u32(directory.size()).u32(directoryOffset).u16(0);
    archive = std::move(packed);
    return true;
}

bool writeZip(const Path& path, const std::vector<ZipEntry>& entries, std::string& error) {
    Bytes archive;
    return packZip(entries, archive, error) && writeFileAtomic(path, archive, error);
}

}  // namespace zrvstock
