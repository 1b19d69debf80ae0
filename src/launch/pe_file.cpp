#include "launch/pe_file.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "util/bytes.h"

namespace zrvstock {
namespace {

constexpr std::uint32_t kLargestBlock = 0x10000000;  // no header lies further in, and no section is larger
constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kFileHeaderSize = 24;  // with the signature
constexpr std::uint32_t kPeSignature = 0x4550;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kExportDirectorySize = 40;
constexpr std::size_t kMaxProbedSections = 96;
// What the sections that are searched may hold together: one of the largest size. A real program's data is a small part
// of it; a crafted one may name the same 256 MiB in every one of its 96 sections.
constexpr std::uint64_t kMaxProbedBytes = kLargestBlock;
constexpr std::size_t kMaxMappedSections = 256;
constexpr std::uint32_t kMaxExportNames = 100'000;
constexpr std::uint64_t kMaxExportNameLength = 256;
// The names are read a stretch of the file at a time, not one by one: a program keeps them side by side, so one read
// takes them all, where one read for each name kept a slow share busy for minutes. Names less than a page apart share a
// read; a file that spreads them further than these bounds allow is not read.
constexpr std::uint64_t kNameGapInOneRead = 4096;
constexpr std::size_t kMostNameReads = 32;
constexpr std::uint64_t kMostNameBytes = 16 << 20;

struct Section {
    std::string name;
    std::uint32_t virtualSize = 0;
    std::uint32_t address = 0;
    std::uint32_t rawSize = 0;
    std::uint32_t rawOffset = 0;
};

// Each step returns false after putting the reason into the error text.
class PeFile {
public:
    PeFile(const Path& path, std::string& error, FileReads* reads = nullptr)
        : file_(path), error_(error), reads_(reads) {}

    std::uint64_t size() const { return file_.size(); }

    const std::vector<Section>& sections() const { return sections_; }

    bool fail(std::string_view reason) {
        error_ = reason;
        return false;
    }

    bool readHeaders() {
        if (!file_.isOpen()) return fail("cannot open the file");
        Bytes header;
        if (!read(0, kDosHeaderSize, header) || !asText(header).starts_with("MZ")) {
            return fail("not a Windows program (no MZ header)");
        }
        const std::uint32_t offset = ByteReader(header).u32(60);
        if (offset > kLargestBlock || !read(offset, kFileHeaderSize, header) ||
            ByteReader(header).u32(0) != kPeSignature) {
            return fail("not a Windows program (no PE header)");
        }
        sectionCount_ = ByteReader(header).u16(6);
        optionalHeaderSize_ = ByteReader(header).u16(20);
        optionalHeaderOffset_ = offset + kFileHeaderSize;
        return true;
    }

    bool readSectionTable(std::size_t limit) {
        Bytes bytes;
        const std::size_t size = std::min(sectionCount_, limit) * kSectionHeaderSize;
        if (size > 0 && !read(optionalHeaderOffset_ + optionalHeaderSize_, size, bytes))
            return fail("no section table");
        const ByteReader table(bytes);
        for (std::size_t at = 0; at < size; at += kSectionHeaderSize) {
            sections_.push_back({.name = std::string(table.text(at, 8)),
                                 .virtualSize = table.u32(at + 8),
                                 .address = table.u32(at + 12),
                                 .rawSize = table.u32(at + 16),
                                 .rawOffset = table.u32(at + 20)});
        }
        return true;
    }

    // The address is 0 for a program that exports nothing.
    bool readExportAddress(std::uint32_t& address) {
        Bytes bytes;
        if (optionalHeaderSize_ < 2 || !read(optionalHeaderOffset_, optionalHeaderSize_, bytes)) {
            return fail("no optional header");
        }
        const ByteReader header(bytes);
        const bool is32Bit = header.u16(0) == 0x10B;
        const bool is64Bit = header.u16(0) == 0x20B;
        const std::size_t directories = is32Bit ? 96 : 112;
        if ((!is32Bit && !is64Bit) || !header.has(directories, 8)) return fail("no data directories");
        address = header.u32(directories + 4) == 0 ? 0 : header.u32(directories);
        return true;
    }

    bool readSection(const Section& section, Bytes& bytes) const {
        return read(section.rawOffset, section.rawSize, bytes);
    }

    bool readMapped(std::uint32_t address, std::size_t count, Bytes& bytes) const {
        const std::optional<std::uint32_t> offset = rvaToFileOffset(address);
        return offset && read(*offset, count, bytes);
    }

    bool read(std::uint64_t offset, std::uint64_t count, Bytes& bytes) const {
        if (reads_) {
            ++reads_->count;
            reads_->bytes += count;
        }
        return file_.read(offset, count, bytes);
    }

    std::optional<std::uint32_t> rvaToFileOffset(std::uint32_t address) const {
        for (const Section& section : sections_) {
            const std::uint32_t end = section.address + std::max(section.virtualSize, section.rawSize);
            if (section.address <= address && address < end) return address - section.address + section.rawOffset;
        }
        return std::nullopt;
    }

private:
    InputFile file_;
    std::string& error_;
    FileReads* reads_;
    std::size_t sectionCount_ = 0;
    std::size_t optionalHeaderSize_ = 0;
    std::uint64_t optionalHeaderOffset_ = 0;
    std::vector<Section> sections_;
};

// Where each name lies in the file, and the stretches of the file that hold them.
struct NameStretch {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
};

std::optional<std::vector<NameStretch>> stretchesOf(std::vector<std::uint64_t> offsets, std::uint64_t fileSize) {
    std::ranges::sort(offsets);
    std::vector<NameStretch> stretches;
    std::uint64_t bytes = 0;
    for (const std::uint64_t offset : offsets) {
        const std::uint64_t end = std::min(offset + kMaxExportNameLength, fileSize);
        if (!stretches.empty() && offset <= stretches.back().to + kNameGapInOneRead) {
            bytes += std::max(end, stretches.back().to) - stretches.back().to;
            stretches.back().to = std::max(end, stretches.back().to);
        } else {
            if (stretches.size() == kMostNameReads) return std::nullopt;
            bytes += end - offset;
            stretches.push_back({offset, end});
        }
        if (bytes > kMostNameBytes) return std::nullopt;
    }
    return stretches;
}

}  // namespace

bool visitPeDataSections(const Path& path, const std::function<void(std::string_view)>& visit, std::string& error) {
    PeFile file(path, error);
    if (!file.readHeaders() || !file.readSectionTable(kMaxProbedSections)) return false;

    bool anyRead = false;
    std::uint64_t left = kMaxProbedBytes;
    for (const Section& section : file.sections()) {
        if (section.name != ".data" && section.name != ".rdata") continue;
        if (section.rawSize == 0 || section.rawSize > kLargestBlock) continue;
        if (section.rawSize > left) break;
        left -= section.rawSize;
        if (Bytes data; file.readSection(section, data)) {
            visit(asText(data));
            anyRead = true;
        }
    }
    return anyRead || file.fail("no data section");
}

bool readPeExportNames(const Path& path, std::vector<std::string>& names, std::string& error) {
    FileReads reads;
    return readPeExportNames(path, names, error, reads);
}

bool readPeExportNames(const Path& path, std::vector<std::string>& names, std::string& error, FileReads& reads) {
    names.clear();
    PeFile file(path, error, &reads);
    std::uint32_t directoryAddress = 0;
    if (!file.readHeaders() || !file.readExportAddress(directoryAddress)) return false;
    if (directoryAddress == 0) return true;
    if (!file.readSectionTable(kMaxMappedSections)) return false;

    Bytes directory;
    if (!file.readMapped(directoryAddress, kExportDirectorySize, directory)) {
        return file.fail("the export table is outside the file");
    }
    const std::size_t count = std::min(ByteReader(directory).u32(24), kMaxExportNames);
    Bytes addresses;
    if (count > 0 && !file.readMapped(ByteReader(directory).u32(32), count * 4, addresses)) {
        return file.fail("the export names are outside the file");
    }

    // A name whose address maps nowhere is left out; one that lies past the end of the file is empty.
    std::vector<std::uint64_t> offsets;
    for (ByteReader table(addresses); table.remaining() > 0;) {
        if (const std::optional<std::uint32_t> offset = file.rvaToFileOffset(table.u32())) offsets.push_back(*offset);
    }
    std::vector<std::uint64_t> within;
    std::ranges::copy_if(offsets, std::back_inserter(within), [&](std::uint64_t at) { return at < file.size(); });
    const std::optional<std::vector<NameStretch>> stretches = stretchesOf(within, file.size());
    if (!stretches) return file.fail("the export names are spread over too much of the file");

    std::vector<Bytes> read(stretches->size());
    for (std::size_t i = 0; i < stretches->size(); ++i) {
        const NameStretch& stretch = (*stretches)[i];
        if (!file.read(stretch.from, stretch.to - stretch.from, read[i])) read[i].clear();
    }
    // A name that the end of the file cuts short is taken as far as it goes.
    for (const std::uint64_t offset : offsets) {
        const auto stretch = std::ranges::upper_bound(*stretches, offset, {}, &NameStretch::from);
        if (offset >= file.size() || stretch == stretches->begin()) {
            names.emplace_back();
            continue;
        }
        const std::size_t index = static_cast<std::size_t>(stretch - stretches->begin()) - 1;
        const std::uint64_t at = offset - (*stretches)[index].from;
        const std::string_view name = at < read[index].size() ? ByteReader(read[index]).terminatedText(at) : "";
        names.emplace_back(name.substr(0, kMaxExportNameLength));
    }
    return true;
}

}  // namespace zrvstock
