/*
 * Loads the game's words from a disc into a GameNames and answers lookups on it. loadGameNames
 * needs the disc and its spec database; everything after that is filled by NamesLoader, where a
 * failed step costs only its own part. Car names stay as indexes into the string table and are
 * decoded when asked for, while colour names are decoded during loading. The lookups follow ids
 * from map to map and come back empty at the first missing link.
 */
#include "disc/game_names.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "disc/byte_budget.h"
#include "disc/part_categories.h"
#include "disc/spec_table.h"
#include "disc/zrv_disc.h"
#include "util/bytes.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

using zrvsave::SpecCode;
using zrvsave::specCodeRow;
using zrvsave::specCodeTable;
namespace spec_table = zrvsave::spec_table;

std::string stringAt(const GameNames& names, std::uint32_t index) {
    return index < names.strings.size() ? decodeText(names.strings[index]) : std::string();
}

// Ids travel as 64-bit codes, but one that does not fit in 32 bits names nothing.
template <typename Value>
const Value* findById(const std::map<std::uint32_t, Value>& map, std::uint64_t id) {
    // Without this test the cast would drop the upper half, and 0x100000005 would find the entry
    // of id 5.
    if (id > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    const auto entry = map.find(static_cast<std::uint32_t>(id));
    return entry == map.end() ? nullptr : &entry->second;
}

// Goes from car to colour list and from list to colours, so several cars can share a list. Null
// when either link is missing.
const std::vector<CarColour>* coloursOfCar(const GameNames& names, std::uint64_t carId) {
    const std::uint32_t* list = findById(names.carVariations, carId);
    return list ? findById(names.colours, *list) : nullptr;
}

// Every step may fail on its own and then leaves its part of the names empty.
class NamesLoader {
public:
    NamesLoader(const zrvsave::ZrvDisc& disc, GameNames& names) : disc_(disc), names_(names) {}

    void load() {
        // Must come before loadColours, which takes the colour names from these strings.
        readAndParse(zrvsave::specFilePath("american_StrDB", ".sdb"), parseStringTable, names_.strings);
        loadCarNames();
        loadColours();
        for (const PartCategory& category : partCategoryNames()) loadPartTypes(category);
        readAndParse(kTextFilePath, parseRtext, names_.texts);
    }

    const std::string& lastFailure() const { return failure_; }

private:
    template <typename Parser, typename Result>
    void readAndParse(std::string_view path, Parser parse, Result& result) {
        Bytes file;
        // A parser can fail halfway, so its partial result is thrown away too.
        if (!disc_.readFile(path, file, failure_) || !parse(file, result, failure_)) result.clear();
    }

    template <typename Visitor>
    void forEachRow(std::string_view tableName, std::size_t leastSize, Visitor visit) {
        SpecTable table;
        readSpecTable(disc_, tableName, table, failure_);
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            // Shorter rows are passed over, which lets a visitor read the first `leastSize` bytes
            // without checks of its own.
            if (table.rows[i].size() >= leastSize) visit(table.rowIds[i], ByteReader(table.rows[i]));
        }
    }

    void loadCarNames() {
        forEachRow("CAR_NAME_american", 12, [&](std::uint32_t car, ByteReader row) {
            names_.carNames[car] = {.fullName = row.u32(0), .displayName = row.u32(4), .extraValue = row.u32(8)};
        });
    }

    void loadColours() {
        forEachRow("CAR_VARIATION_american", 8, [&](std::uint32_t car, ByteReader row) {
            const SpecCode list = row.u64(0);
            // The cell holds a code made of table and row. Only the row is kept, so a code of
            // another table must be dropped here or it would pass for a colour list.
            if (specCodeTable(list) == spec_table::kVariation) names_.carVariations[car] = specCodeRow(list);
        });
        // Many rows may name the same long string, and each colour holds its own copy, so the
        // total is limited. Past the limit colours lose their names but keep their number and
        // shade, so counting and finding them still works.
        ByteBudget budget(kMaxNameBytes);
        forEachRow("VARIATIONamerican", 40, [&](std::uint32_t list, ByteReader row) {
            const std::string name = budget.exhausted() ? std::string() : stringAt(names_, row.u32(12));
            budget.spend(name.size());
            // Rows with the same id add up to one list, one colour per row.
            names_.colours[list].push_back(
                {.name = name, .red = row.u8(36), .green = row.u8(37), .blue = row.u8(38), .number = row.u32(4)});
        });
    }

    void loadPartTypes(const PartCategory& category) {
        const bool lastByte = category.typeByte == PartCategory::kLastByte;
        const std::size_t position = lastByte ? 0 : static_cast<std::size_t>(category.typeByte);
        // The least size ensures that the byte exists: a type byte at position 5 asks for 6 bytes.
        // For the last byte it is 1, which keeps row.size() - 1 from wrapping.
        forEachRow(*zrvsave::specTableName(category.table), position + 1, [&](std::uint32_t part, ByteReader row) {
            // Keyed by the full code, since the same row number occurs in the tables of several
            // categories.
            names_.partTypes[zrvsave::specCode(category.table, part)] = row.u8(lastByte ? row.size() - 1 : position);
        });
    }

    const zrvsave::ZrvDisc& disc_;
    GameNames& names_;
    // Shared by the steps, so a later message replaces an earlier one.
    std::string failure_;
};

}  // namespace

std::shared_ptr<const GameNames> loadGameNames(const Path& discPath, std::string& error, std::stop_token stop) {
    const auto disc = zrvsave::ZrvDisc::open(discPath, error, std::move(stop));
    if (!disc) return nullptr;
    auto names = std::make_shared<GameNames>();
    names->discPath = pathToUtf8(discPath);
    names->spec = zrvsave::SpecDb::load(*disc);
    // Fatal, unlike a failure in the steps below, because saves are read with this database.
    if (names->spec->names.empty()) {
        error = "the disc's spec database could not be read";
        return nullptr;
    }
    NamesLoader loader(*disc, *names);
    loader.load();
    names->completion = loadCompletionList(*disc, *names->spec);
    if (names->carNames.empty()) {
        error = "the disc's car names could not be read";
        if (!loader.lastFailure().empty()) error += ": " + loader.lastFailure();
    }
    return names;
}

std::string GameNames::textAt(std::uint64_t carId) const {
    const CarNameRow* row = findById(carNames, carId);
    if (!row) return {};
    std::string name = stringAt(*this, row->displayName);
    // The full name also steps in when the display index lies outside the string table, since
    // stringAt answers that with empty text.
    return name.empty() ? stringAt(*this, row->fullName) : name;
}

std::string GameNames::textOf(std::uint64_t carId) const {
    const CarNameRow* row = findById(carNames, carId);
    return row ? stringAt(*this, row->fullName) : std::string();
}

std::optional<CarColour> GameNames::entryText(std::uint64_t carId, std::int32_t colourIndex,
                                              std::optional<SpecCode> variation) const {
    const bool listGiven = variation && specCodeTable(*variation) == spec_table::kVariation;
    // A code of another table is ignored and the car's own list is used. A variation code whose
    // list is missing gives no colour at all and does not fall back to the car.
    const auto* list = listGiven ? findById(colours, specCodeRow(*variation)) : coloursOfCar(*this, carId);
    if (!list) return std::nullopt;
    // Index 0 looks for number 1. The search goes by number and not by position, so the order of
    // rows does not matter, and the 64-bit sum cannot overflow at the largest index.
    const auto colour = std::ranges::find(*list, std::int64_t{colourIndex} + 1, &CarColour::number);
    if (colour == list->end()) return std::nullopt;
    return *colour;
}

int GameNames::rowCount(std::uint64_t carId) const {
    const auto* list = coloursOfCar(*this, carId);
    return list ? static_cast<int>(list->size()) : 0;
}

std::string GameNames::lookup(std::string_view section, std::string_view key) const {
    const auto entries = texts.find(section);
    if (entries == texts.end()) return {};
    const auto entry = entries->second.find(key);
    return entry == entries->second.end() ? std::string() : decodeText(trim(entry->second));
}

// Wheels are named one by one, other parts by their type: the type byte read at loading picks a
// text key from the part's category.
std::string GameNames::partName(SpecCode part) const {
    if (specCodeTable(part) == spec_table::kWheel) return wheelName(part);
    const auto categories = partCategoryNames();
    const auto category = std::ranges::find(categories, specCodeTable(part), &PartCategory::table);
    const auto type = partTypes.find(part);
    // The type byte comes from the disc and may exceed the category's list; with 4 type names, 0
    // to 3 are accepted.
    if (category == categories.end() || type == partTypes.end() || type->second >= category->typeNames.size())
        return {};
    const std::string_view key = category->typeNames[type->second];
    return key.empty() ? std::string() : lookup(kPartNameSection, key);
}

std::string GameNames::wheelName(SpecCode part) const {
    if (specCodeTable(part) != spec_table::kWheel || !spec) return {};
    // The wheel's row name in the spec database serves as its text key.
    return lookup("WheelName", *spec->rowName(part));
}

}  // namespace zrvstock
