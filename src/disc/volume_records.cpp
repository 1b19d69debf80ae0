#include "disc/volume_records.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <unordered_map>

#include "util/bytes.h"

namespace zrvsave {
namespace {

constexpr std::size_t kSlotSize = 8;
constexpr std::size_t kParentIdSize = 4;
constexpr std::size_t kMaxFolderDepth = 64;
constexpr std::array<std::size_t, 3> kValueCountByKind{1, 3, 4};

std::uint32_t bigEndian(ByteSpan bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

// A slot holds the offset and length of a name block (the parent's id, big-endian, then the name) and of a data
// block (the kind, then the values).
std::optional<VolRecord> readRecord(ByteReader page, std::size_t slot) {
    const std::size_t nameAt = page.u16(slot), nameLength = page.u16(slot + 2);
    const std::size_t dataAt = page.u16(slot + 4), dataLength = page.u16(slot + 6);
    if (nameLength < kParentIdSize || !page.has(nameAt, nameLength)) return std::nullopt;
    if (dataLength == 0 || !page.has(dataAt, dataLength)) return std::nullopt;
    const std::uint8_t kind = page.u8(dataAt);
    if (kind >= kValueCountByKind.size() || (dataLength - 1) / 4 < kValueCountByKind[kind]) return std::nullopt;

    VolRecord record{.parent = bigEndian(page.bytes(nameAt, kParentIdSize)),
                     .name = std::string(asText(page.bytes(nameAt + kParentIdSize, nameLength - kParentIdSize))),
                     .kind = VolRecordKind{kind}};
    for (std::size_t i = 0; i < kValueCountByKind[kind]; ++i) record.values[i] = page.u32(dataAt + 1 + 4 * i);
    return record;
}

using Folders = std::unordered_map<std::uint32_t, const VolRecord*>;

// The depth limit also ends the walk through folders that contain each other.
std::string volRecordPath(const VolRecord& record, const Folders& folders) {
    std::vector<const VolRecord*> chain{&record};
    while (chain.size() <= kMaxFolderDepth) {
        const auto folder = folders.find(chain.back()->parent);
        if (folder == folders.end()) break;
        chain.push_back(folder->second);
    }
    std::string path;
    for (const auto* link : std::views::reverse(chain)) path.append("/").append(link->name);
    return path;
}

VolFile fileOf(const VolRecord& record, std::int64_t baseSector) {
    const bool compressed = record.kind == VolRecordKind::CompressedFile;
    return {.compressed = compressed,
            .sector = baseSector + static_cast<std::int32_t>(record.values[0]),
            .storedSize = record.values[2],
            .unpackedSize = record.values[compressed ? 3 : 2]};
}

}  // namespace

void collectRecords(ByteSpan bytes, std::vector<VolRecord>& records, zrvstock::ByteBudget& budget) {
    const ByteReader page(bytes);
    if (page.size() < kSlotSize || page.u16(0) != 0) return;
    // The slots are stacked backwards from the page's end.
    const std::size_t slots = std::min<std::size_t>(page.u16(2) / 2, page.size() / kSlotSize);
    for (std::size_t k = 0; k < slots; ++k) {
        auto record = readRecord(page, page.size() - kSlotSize * (k + 1));
        if (!record) continue;
        if (!budget.spend(sizeof(VolRecord) + record->name.size())) return;
        records.push_back(std::move(*record));
    }
}

VolFiles listFiles(const std::vector<VolRecord>& records, std::int64_t baseSector, zrvstock::ByteBudget& budget) {
    Folders folders;
    for (const VolRecord& record : records) {
        if (record.kind == VolRecordKind::Folder) folders[record.values[0]] = &record;
    }
    VolFiles files;
    for (const VolRecord& record : records) {
        if (record.kind == VolRecordKind::Folder) continue;
        std::string path = volRecordPath(record, folders);
        if (!budget.spend(sizeof(VolFiles::value_type) + path.size())) break;
        path.erase(0, path.find_first_not_of("./"));  // the root folder is named "."
        const VolFile file = fileOf(record, baseSector);
        VolFile& listed = files.try_emplace(std::move(path), file).first->second;
        if (listed.sector <= file.sector) listed = file;
    }
    return files;
}

}  // namespace zrvsave
