/*
 * Unpacks a zip archive, from memory or from a file, into a list of entries. The Unpacker finds
 * the end record, takes the place of the directory and the number of entries from it, then reads
 * each entry's directory record, follows it to the data, and unpacks and checks that data. These
 * steps share a cursor in the directory and two running totals, so they depend on their order and
 * one Unpacker serves one archive once. The caller's list is replaced only when the last entry has
 * passed.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "cards/zip.h"
#include "cards/zip_format.h"
#include "platform/files.h"
#include "util/bytes.h"
#include "util/crc32.h"
#include "util/format.h"
#include "util/inflate.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::size_t kLocalHeaderBytes = 30;
constexpr std::size_t kDirectoryRecordBytes = 46;
constexpr std::size_t kEndRecordBytes = 22;
// The comment's length is a 16-bit field, which bounds how far back the end record can start.
constexpr std::size_t kLongestComment = 65'535;
constexpr std::size_t kLongestName = 512;
constexpr std::string_view kTooLarge = "the zip is larger than a memory card could be";

struct DirectoryRecord {
    std::string name;
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint64_t localHeader = 0;
};

// Takes an archive apart. Everything is read from the central directory; a local header only leads to its data.
class Unpacker {
public:
    Unpacker(ByteSpan archive, std::string& error) : archive_{archive}, error_{error} {}

    // On failure the list is left partly filled, which is why unpackZip passes a list of its own.
    bool unpack(std::vector<ZipEntry>& entries) {
        std::size_t count = 0;
        if (!findDirectory(count)) return false;
        entries.resize(count);
        for (ZipEntry& entry : entries) {
            DirectoryRecord record;
            ByteSpan data;
            if (!readRecord(record) || !findData(record, data) || !extract(record, data, entry.bytes)) return false;
            entry.name = std::move(record.name);
        }
        return true;
    }

private:
    bool fail(std::string_view reason) {
        error_ = reason;
        return false;
    }
    bool damaged(std::string_view what) { return fail(format("damaged zip file (%s)", what)); }

    bool startsRecord(std::uint64_t at, std::size_t size, std::uint32_t signature) const {
        // The range is tested before the signature is read, so offsets taken from the archive can
        // be passed in unchecked.
        return archive_.has(at, size) && archive_.u32(at) == signature;
    }

    std::optional<std::uint64_t> findEndRecord() const {
        // Needs at least 22 bytes, or the subtraction wraps; findDirectory tests that first. In an
        // archive of 100 bytes the search tries offset 78, for no comment, then 77 and so on down
        // to 0.
        const std::size_t last = archive_.size() - kEndRecordBytes;
        for (std::size_t comment = 0; comment <= std::min(last, kLongestComment); ++comment) {
            if (archive_.u32(last - comment) == zip::kEndSignature) return last - comment;
        }
        return std::nullopt;
    }

    bool findDirectory(std::size_t& count) {
        if (archive_.size() < kEndRecordBytes) return fail("not a zip file");
        const auto end = findEndRecord();
        if (!end) return fail("not a zip file (no end record)");
        count = archive_.u16(*end + 10);
        nextRecord_ = archive_.u32(*end + 16);
        // Offset 10 holds the number of entries, 12 the directory's size and 16 its start. The
        // count is limited here, before unpack sizes the list by it.
        if (count > kZipMaxEntries || !archive_.has(nextRecord_, archive_.u32(*end + 12))) return damaged("directory");
        return true;
    }

    bool readRecord(DirectoryRecord& record) {
        if (!startsRecord(nextRecord_, kDirectoryRecordBytes, zip::kDirectorySignature)) return damaged("entry");
        const ByteReader fields{archive_.bytes(nextRecord_, kDirectoryRecordBytes)};
        const std::uint64_t nameAt = nextRecord_ + kDirectoryRecordBytes;
        const std::size_t nameLength = fields.u16(28);
        if (!archive_.has(nameAt, nameLength)) return damaged("name");
        // Backslashes become slashes before isSafeZipName sees the name, as it refuses a
        // backslash; ".." parts written with either are then caught alike.
        record = {.name = replaceAll(asText(archive_.bytes(nameAt, nameLength)), "\\", "/"),
                  .flags = fields.u16(8),
                  .method = fields.u16(10),
                  .crc = fields.u32(16),
                  .packedSize = fields.u32(20),
                  .size = fields.u32(24),
                  .localHeader = fields.u32(42)};
        // A record with a name of 8 bytes and nothing else moves the cursor by 46 + 8 = 54. The
        // new position may lie past the end; the next readRecord tests it.
        nextRecord_ = nameAt + nameLength + fields.u16(30) + fields.u16(32);  // past the extra field and the comment

        if (record.flags & zip::kEncryptedFlag) return fail(record.name + " is encrypted");
        if (!isSafeZipName(record.name)) return fail("unsafe name in the zip: " + record.name);
        return true;
    }

    bool findData(const DirectoryRecord& record, ByteSpan& data) {
        const std::uint64_t header = record.localHeader;
        if (!startsRecord(header, kLocalHeaderBytes, zip::kLocalSignature)) return damaged(record.name);
        // The local header's own name and extra lengths are used, as its extra field may differ
        // from the directory's. With the header at 0, a name of 8 bytes and no extra field, the
        // data starts at 38.
        const std::uint64_t at = header + kLocalHeaderBytes + archive_.u16(header + 26) + archive_.u16(header + 28);
        // The sum catches entries that share their data, which could keep the decoder busy for hours.
        packedTotal_ += record.packedSize;
        if (!archive_.has(at, record.packedSize) || packedTotal_ > archive_.size()) {
            return damaged(record.name + " data");
        }
        data = archive_.bytes(at, record.packedSize);
        return true;
    }

    bool extract(const DirectoryRecord& record, ByteSpan data, Bytes& bytes) {
        // The size that the record declares is counted before anything is unpacked, so the limit
        // holds for all entries together. At most 8192 sizes of 32 bits are added, which a 64-bit
        // total holds without overflow.
        unpackedTotal_ += record.size;
        if (unpackedTotal_ > kZipMaxUnpackedBytes) return fail(kTooLarge);
        if (record.method == zip::kStored) {
            if (data.size() != record.size) return damaged(record.name + " size");
            bytes.assign(data.begin(), data.end());
        } else if (record.method != zip::kDeflated) {
            // A deflated entry of size 0 skips the decoder and stays empty, so it passes only if
            // its recorded CRC is 0, that of no bytes.
            return fail(
                format("%s uses compression method %u (only stored and deflate are read)", record.name, record.method));
        } else if (record.size > 0 && (!zrvsave::inflateRaw(data, bytes, record.size) || bytes.size() != record.size)) {
            return damaged(record.name + " does not unpack");
        }
        if (crc32(bytes) != record.crc) return fail("CRC error in " + record.name);
        return true;
    }

    ByteReader archive_;
    std::string& error_;
    std::uint64_t nextRecord_ = 0;
    std::uint64_t packedTotal_ = 0;
    std::uint64_t unpackedTotal_ = 0;
};

}  // namespace

bool isSafeZipName(std::string_view name) {
    // Taken as unsigned, so the bytes of UTF-8 letters, from 0x80 up, do not count as control
    // characters.
    const auto forbidden = [](unsigned char byte) { return byte < 0x20 || byte == ':' || byte == '\\'; };
    // Only a whole part equal to ".." is refused: "a/../b" fails, "a..b" passes. A slash at the
    // end is allowed, as it marks a folder.
    return !name.empty() && name.size() <= kLongestName && name.front() != '/' &&
           std::ranges::none_of(name, forbidden) && std::ranges::count(split(name, '/'), "..") == 0;
}

bool unpackZip(ByteSpan archive, std::vector<ZipEntry>& entries, std::string& error) {
    std::vector<ZipEntry> unpacked;
    if (!Unpacker{archive, error}.unpack(unpacked)) return false;
    entries = std::move(unpacked);
    return true;
}

bool readZip(const Path& path, std::vector<ZipEntry>& entries, std::string& error) {
    Bytes archive;
    // Twice 64 MiB lets a file of up to 128 MiB be read; the limit on the unpacked bytes is
    // applied later, in extract.
    const ReadResult result = readWholeFile(path, archive, 2 * kZipMaxUnpackedBytes);  // room for the headers
    if (result == ReadResult::Ok) return unpackZip(archive, entries, error);
    error = result == ReadResult::TooLarge
                ? std::string{kTooLarge}
                : format("cannot read %s (%s)", pathToUtf8(path), whyUnreadable(path, result));
    return false;
}

}  // namespace zrvstock
