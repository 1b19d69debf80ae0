#include "disc/spec_db.h"

#include <algorithm>
#include <set>

#include "disc/spec_table.h"
#include "disc/zrv_disc.h"
#include "util/unicode.h"

namespace zrvsave {
namespace {

using namespace spec_table;

// The variation table exists once for each language.
std::string_view fileNameOf(std::uint32_t table) {
    return table == kVariation ? "VARIATIONamerican" : *specTableName(table);
}

std::optional<NameIndex> readNameIndex(const ZrvDisc& disc, std::uint32_t table) {
    const auto file = disc.tryReadFile(specFilePath(fileNameOf(table), ".idi"));
    NameIndex index;
    if (!file || !parseNameIndex(*file, index)) return std::nullopt;
    return index;
}

std::vector<std::uint32_t> readRowIds(const ZrvDisc& disc, std::uint32_t table) {
    const auto file = disc.tryReadFile(specFilePath(fileNameOf(table), ".dbt"));
    return file ? zrvstock::specTableRowIds(*file) : std::vector<std::uint32_t>{};
}

// Rows count in the order in which the index first names them; of two with one label, the later wins.
void indexRaceLabels(SpecDb& db, const NameIndex& index) {
    std::set<std::uint32_t> seen;
    for (const RowLabel& entry : index) {
        if (seen.insert(entry.rowId).second) db.raceByLabel[db.names[kRace][entry.rowId]] = entry.rowId;
    }
}

void loadNames(SpecDb& db, const ZrvDisc& disc, std::uint32_t table) {
    const auto index = readNameIndex(disc, table);
    if (!index) return;
    SpecDb::RowLabels& labels = db.names[table];
    for (const RowLabel& entry : *index) labels[entry.rowId] = entry.label;
    if (table == kRace) indexRaceLabels(db, *index);
}

}  // namespace

std::unique_ptr<SpecDb> SpecDb::loadFromDisc(const Path& imagePath, std::string& error) {
    const auto disc = ZrvDisc::open(imagePath, error);
    return disc ? load(*disc) : nullptr;
}

std::unique_ptr<SpecDb> SpecDb::load(const ZrvDisc& disc) {
    auto db = std::make_unique<SpecDb>();
    db->imagePath = zrvstock::pathToUtf8(disc.imagePath);
    for (std::uint32_t table = kGenericCar; table <= kRace; ++table) loadNames(*db, disc, table);
    loadNames(*db, disc, kVariation);
    db->raceIds = readRowIds(disc, kRace);
    for (const std::uint32_t row : readRowIds(disc, kVariation)) ++db->colourCounts[row];
    return db;
}

std::optional<std::string> SpecDb::rowName(SpecCode code) const {
    if (code == kNoSpecCode) return std::nullopt;
    const std::uint32_t table = specCodeTable(code);
    const std::uint32_t row = specCodeRow(code);
    return hasRowName(table, row) ? names.at(table).at(row) : "#" + std::to_string(row);
}

std::optional<std::uint32_t> SpecDb::colourCount(std::optional<SpecCode> variation) const {
    if (!variation || specCodeTable(*variation) != kVariation) return std::nullopt;
    const auto count = colourCounts.find(specCodeRow(*variation));
    if (count == colourCounts.end()) return std::nullopt;
    return count->second;
}

std::optional<std::string> SpecDb::raceName(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= raceIds.size()) return std::nullopt;
    return rowName(specCode(kRace, raceIds[static_cast<std::size_t>(index)]));
}

std::optional<std::uint32_t> SpecDb::raceIndex(std::string_view label) const {
    for (const char* region : {"", "us", "jp"}) {
        const auto row = raceByLabel.find(std::string(region).append(label));
        if (row == raceByLabel.end()) continue;
        const auto position = std::ranges::find(raceIds, row->second);
        if (position != raceIds.end()) return static_cast<std::uint32_t>(position - raceIds.begin());
    }
    return std::nullopt;
}

bool SpecDb::hasTableNames(std::uint32_t table) const {
    const auto labels = names.find(table);
    return labels != names.end() && !labels->second.empty();
}

bool SpecDb::hasRowName(std::uint32_t table, std::uint32_t row) const {
    const auto labels = names.find(table);
    return labels != names.end() && labels->second.contains(row);
}

}  // namespace zrvsave
