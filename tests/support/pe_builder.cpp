/*
 * Writes the bytes of a small Windows program: headers, section table, then the sections' data
 * back to back. Addresses and file offsets are worked out from the data sizes before the data
 * itself is written, so both have to follow the same section order.
 */
#include "support/pe_builder.h"

#include "support/feature_markers.h"
#include "util/bytes.h"
#include "util/text.h"

namespace zrvtest {
namespace {

constexpr std::size_t kFirstAddress = 0x1000;

// The directory, then the table of name addresses, then the names.
std::string exportSection(const std::vector<std::string>& names, std::size_t address) {
    Bytes bytes(40);
    ByteWriter out{bytes};
    // With the names "ab" and "c" at address 0x2000, the table lies at 0x2028 and the names at
    // 0x2030 and 0x2033.
    out.at(24).u32(names.size()).u32(0).u32(address + 40).at(40);
    std::size_t nameAddress = address + 40 + 4 * names.size();
    for (const std::string& name : names) {
        out.u32(nameAddress);
        nameAddress += name.size() + 1;
    }
    for (const std::string& name : names) out.text(name).u8(0);
    return std::string(asText(bytes));
}

}  // namespace

Bytes PeBuilder::build() const {
    std::vector<Section> all = sections;
    // The export section comes last, so it starts where the others end. This sum must match the
    // addresses given out in the table loop below.
    std::size_t exportAddress = kFirstAddress;
    for (const Section& section : sections) exportAddress += section.data.size();
    if (!exports.empty()) all.push_back({".edata", exportSection(exports, exportAddress)});

    const std::size_t optionalSize = is64Bit ? 240 : 224;
    Bytes bytes;
    ByteWriter out{bytes};
    out.text("MZ").at(60).u32(kFileHeaderAt);
    out.text("PE", 4).u16(is64Bit ? 0x8664 : 0x14C).u16(all.size()).fill(12).u16(optionalSize).u16(0);
    out.u16(is64Bit ? 0x20B : 0x10B).fill(optionalSize - 2);
    // A second writer goes back to fill in the export entry, so that `out` stays at the end for
    // the section table.
    if (!exports.empty()) ByteWriter{bytes}.at(kOptionalHeaderAt + (is64Bit ? 112 : 96)).u32(exportAddress).u32(40);

    std::size_t address = kFirstAddress;
    std::size_t offset = out.position() + 40 * all.size();
    for (const auto& [name, data] : all) {
        out.text(name, 8).u32(data.size()).u32(address).u32(data.size()).u32(offset).fill(16);
        address += data.size();
        offset += data.size();
    }
    for (const Section& section : all) out.text(section.data);
    return bytes;
}

Bytes programWithout(std::initializer_list<std::string_view> markers) {
    std::string data(kFeatureMarkers);
    for (const std::string_view marker : markers) data = replaceAll(data, marker, "-");
    return PeBuilder{.sections = {{".rdata", data}}}.build();
}

}  // namespace zrvtest
