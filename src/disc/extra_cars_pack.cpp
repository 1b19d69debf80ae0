/*
 * Parses a pack into memory, checks it against a disc image and holds the one pack in use. Parsing
 * goes through envelope, header and file list in that order, each stage relying on what the one
 * before has established. checkDisc then compares the size, table of contents and replaced files
 * of a disc with what the pack recorded. The active pack is handed out as a shared pointer to
 * constant data, so a holder keeps its pack even after another takes its place.
 */
#include "disc/extra_cars_pack.h"

#include <algorithm>
#include <mutex>

#include "disc/fail.h"
#include "platform/files.h"
#include "util/bytes.h"
#include "util/format.h"
#include "util/unicode.h"

namespace kirx::iop::zrv::extracars {
namespace {

using zrvsave::kSectorSize;
using zrvsave::Sha256Digest;
using zrvstock::ByteReader;
using zrvstock::Bytes;
using zrvstock::fail;

constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 96;
constexpr std::size_t kDigestSize = Sha256Digest{}.size();
constexpr std::size_t kRecordSize = 56;     // without the name
constexpr std::size_t kRoomForRecord = 64;  // what the format asks to be left of the list where a record begins

Sha256Digest digestAt(ByteReader file, std::uint64_t offset) {
    Sha256Digest digest{};
    std::ranges::copy(file.bytes(offset, kDigestSize), digest.begin());
    return digest;
}

// The digest at the end covers everything before it. It is checked before the version, so a
// damaged version number is reported as damage and not as a pack of another version.
bool checkEnvelope(ByteReader file, std::string& error) {
    if (file.size() < kHeaderSize + kDigestSize || file.text(0, 8) != "ZRVXCAR1") {
        return fail(error, "not a ZRV extra-cars pack");
    }
    // Cannot wrap, since the file was just found to hold at least a header and a digest.
    const std::size_t contentSize = file.size() - kDigestSize;
    if (zrvsave::sha256(file.bytes(0, contentSize)) != digestAt(file, contentSize)) {
        return fail(error, "the pack is damaged (its SHA-256 does not match)");
    }
    if (const std::uint32_t version = file.u32(8); version != kVersion) {
        return fail(error, zrvstock::format("pack version %u (this ZRV reads version 1)", version));
    }
    return true;
}

bool readHeader(ByteReader file, Pack& pack, std::string& error) {
    pack.label = file.text(16, 16);
    pack.imageSize = file.u64(32);
    pack.tocSector = file.u32(40);
    pack.tocSectorCount = file.u32(44);
    pack.tocSha256 = digestAt(file, 48);
    pack.packSector = file.u32(80);
    pack.packSectorCount = file.u32(84);
    // The header gives the length of the file list, so a list of 200 bytes puts the table of
    // contents at 296.
    pack.tocDataOffset = kHeaderSize + std::uint64_t{file.u32(88)};
    pack.packDataOffset = pack.tocDataOffset + pack.tocSectorCount * kSectorSize;
    // The parts must fill the file exactly, with no gap or tail: header, file list, table of
    // contents, added sectors, digest. With a list of 200 bytes, 2 sectors of contents and 10
    // added ones, that is 96 + 200 + 12 * kSectorSize + 32 bytes.
    return file.size() == pack.packDataOffset + pack.packSectorCount * kSectorSize + kDigestSize ||
           fail(error, "the pack's sizes do not add up");
}

bool liesInAddedRegion(const PackFile& file, const Pack& pack) {
    // The first test keeps the unsigned subtraction from wrapping. Sector numbers count from the
    // start of the disc image, so a file at packSector + 3 begins 3 sectors into the added region.
    return file.newSector >= pack.packSector && zrvsave::rangeFits((file.newSector - pack.packSector) * kSectorSize,
                                                                   file.newSize, pack.packSectorCount * kSectorSize);
}

bool readFileList(ByteReader file, Pack& pack, std::string& error) {
    // A reader over the list alone, so that no record can reach into the table of contents behind
    // it.
    const ByteReader list(file.bytes(kHeaderSize, pack.tocDataOffset - kHeaderSize));
    std::size_t at = 0;
    for (std::uint32_t left = file.u32(12); left > 0; --left) {
        // Stricter than the record itself: as the list must also end with its last name, that name
        // needs at least 8 bytes to make up the 64.
        if (!list.has(at, kRoomForRecord)) return fail(error, "the pack's file list is cut short");
        const std::size_t nameLength = list.u16(at + 54);
        const PackFile record{.name = std::string(zrvstock::asText(list.bytes(at + kRecordSize, nameLength))),
                              .kind = list.u8(at + 52),
                              .sector = list.u32(at),
                              .size = list.u32(at + 4),
                              .sha256 = digestAt(list, at + 8),
                              .newSector = list.u32(at + 40),
                              .newSize = list.u32(at + 44),
                              .extraValue = list.u32(at + 48)};
        if (!list.has(at + kRecordSize, nameLength) || (record.kind != 1 && record.kind != 2) ||
            !liesInAddedRegion(record, pack)) {
            return fail(error, "the pack's file list is damaged");
        }
        pack.files.push_back(record);
        // Records follow one another without padding, so the length of each name decides where the
        // next record begins.
        at += kRecordSize + nameLength;
    }
    // The records must use up the list to its last byte. The added region must begin exactly where
    // the image ends, which keeps its sector numbers apart from the disc's own.
    const bool sound = at == list.size() && pack.tocSectorCount != 0 && pack.packSector != 0 &&
                       pack.packSector * kSectorSize == pack.imageSize;
    return sound || fail(error, "the pack's layout is damaged");
}

// In pieces, since the size comes from the pack and may be gigabytes.
bool discHoldsFile(const PackFile& file, std::uint64_t discSize, const zrvsave::ImageReader& read) {
    constexpr std::uint64_t kPieceSize = 1 << 20;
    const std::uint64_t start = file.sector * kSectorSize;
    // Checked before any reading, so a size that runs past the disc costs no hashing.
    if (!zrvsave::rangeFits(start, file.size, discSize)) return false;
    zrvsave::Sha256 hash;
    Bytes piece;
    // A file of 2.5 MiB is read as 1, 1 and 0.5 MiB. A piece is never empty inside the loop, so it
    // always advances; an empty file skips the loop and is compared by the digest of no bytes.
    for (std::uint64_t done = 0; done < file.size; done += piece.size()) {
        piece.resize(std::min(kPieceSize, file.size - done));
        if (!read(start + done, piece)) return false;
        hash.add(piece);
    }
    return hash.finish() == file.sha256;
}

std::string firstDigits(const Sha256Digest& digest) {
    std::string digits;
    // Six bytes give twelve hex digits, enough to tell discs apart in a message.
    for (std::size_t i = 0; i < 6; ++i) digits += zrvstock::format("%02x", digest[i]);
    return digits;
}

}  // namespace

std::shared_ptr<const Pack> Pack::parse(Bytes bytes, std::string& error) {
    auto pack = std::make_shared<Pack>();
    // The bytes move into the pack before the reader is made, because the reader looks at the
    // pack's own buffer.
    pack->bytes = std::move(bytes);
    const ByteReader file(pack->bytes);
    if (!checkEnvelope(file, error) || !readHeader(file, *pack, error) || !readFileList(file, *pack, error))
        return nullptr;
    return pack;
}

// The cheap test of the size comes first, and hashing the replaced files, the longest step, comes
// last.
bool Pack::checkDisc(std::uint64_t discSize, const zrvsave::ImageReader& read, std::string& error) const {
    if (discSize != imageSize) {
        return fail(error,
                    zrvstock::format("the disc image is %llu bytes, not the US disc's %llu", discSize, imageSize));
    }
    Bytes toc(tocSectorCount * kSectorSize);
    const bool tocRead = read(tocSector * kSectorSize, toc);
    // After a failed read the buffer may be partly filled; clearing it gives the message a
    // repeatable digest. The failed read itself still rejects the disc.
    if (!tocRead) std::ranges::fill(toc, 0);
    if (const Sha256Digest digest = zrvsave::sha256(toc); !tocRead || digest != tocSha256) {
        return fail(error, "ZRV.VOL's table of contents is not the US disc's (SHA-256 " + firstDigits(digest) + "...)");
    }
    for (const PackFile& file : files) {
        if (!discHoldsFile(file, discSize, read)) return fail(error, file.name + " is not the US disc's");
    }
    return true;
}

}  // namespace kirx::iop::zrv::extracars

namespace zrvsave {
namespace {

// Guards the pointer only; the pack behind it is constant and is read without the lock.
std::mutex activePackMutex;
std::shared_ptr<const ExtraCarsPack> activePack;

}  // namespace

// A pack that is there but cannot be read is not the same as none: the user has one and must hear what is wrong.
std::shared_ptr<const ExtraCarsPack> loadExtraCarsPack(const Path& path, std::string& error) {
    Bytes bytes;
    const zrvstock::ReadResult result = zrvstock::readWholeFile(path, bytes, kLargestExtraCarsPack);
    if (result == zrvstock::ReadResult::Missing) {
        error = "no pack at " + zrvstock::pathToUtf8(path);
        return nullptr;
    }
    if (result != zrvstock::ReadResult::Ok) {
        error = zrvstock::format("%s cannot be read (%s)", zrvstock::pathToUtf8(path),
                                 zrvstock::whyUnreadable(path, result, kLargestExtraCarsPack));
        return nullptr;
    }
    return ExtraCarsPack::parse(std::move(bytes), error);
}

bool setExtraCarsPack(const Path& path, std::string& error) {
    auto pack = path.empty() ? nullptr : loadExtraCarsPack(path, error);
    // Worked out before the move below empties `pack`. An empty path counts as success, while a
    // failed load returns false, yet both clear the active pack.
    const bool taken = pack || path.empty();
    useExtraCarsPack(std::move(pack));
    return taken;
}

void useExtraCarsPack(std::shared_ptr<const ExtraCarsPack> pack) {
    const std::scoped_lock lock(activePackMutex);
    activePack = std::move(pack);
}

std::shared_ptr<const ExtraCarsPack> activeExtraCarsPack() {
    const std::scoped_lock lock(activePackMutex);
    // The copy is made under the lock, and the caller's share then keeps the pack alive without
    // it.
    return activePack;
}

Path extraCarsPackIn(const Path& programFolder) { return programFolder / "extra-cars" / "reza.zrvx"; }

}  // namespace zrvsave
