// What the launcher keeps of the game's spec database: row labels, the order of the races and colour counts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "disc/load_serial.h"
#include "disc/spec_code.h"
#include "util/types.h"

namespace zrvsave {

struct ZrvDisc;

// Never changed once loaded, so any thread may read it.
struct SpecDb {
    using RowLabels = std::map<std::uint32_t, std::string>;

    std::string imagePath;
    std::map<std::uint32_t, RowLabels> names;             // by table id
    std::vector<std::uint32_t> raceIds;                   // a race's position here is its race index
    std::map<std::uint32_t, std::uint32_t> colourCounts;  // by row id of the variation table
    std::map<std::string, std::uint32_t, std::less<>> raceByLabel;
    std::uint64_t serial = zrvstock::nextLoadSerial();

    // Null only when the disc does not open. Files that are missing or damaged leave their maps empty.
    static std::unique_ptr<SpecDb> loadFromDisc(const Path& imagePath, std::string& error);
    static std::unique_ptr<SpecDb> load(const ZrvDisc& disc);

    // The row's label, or "#" and its row id; nothing for kNoSpecCode.
    std::optional<std::string> rowName(SpecCode code) const;
    std::optional<std::uint32_t> colourCount(std::optional<SpecCode> variation) const;
    std::optional<std::string> raceName(std::int32_t index) const;
    // Also finds a race whose label has the region prefix "us" or "jp".
    std::optional<std::uint32_t> raceIndex(std::string_view label) const;
    bool hasTableNames(std::uint32_t table) const;
    bool hasRowName(std::uint32_t table, std::uint32_t row) const;
};

}  // namespace zrvsave
