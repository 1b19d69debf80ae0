/*
 * Gathers the cars of a disc, their names and technical data, and the prizes that award them into
 * one catalogue. The order matters: `readCars` fills `carIdsByLabel`, by which `readPrizes` then
 * tells car labels from other strings in the scripts. Without game names the labels stay empty, so
 * no prize cars are found. Only an unreadable disc or car table, or one without cars, ends the
 * build; missing scripts leave their part empty. The used cars of a single week are read when
 * first asked for, so the catalogue keeps the disc.
 */
#include "disc/car_catalogue.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "disc/byte_budget.h"
#include "disc/car_picture.h"
#include "disc/car_specs.h"
#include "disc/fail.h"
#include "disc/game_names.h"
#include "disc/game_text.h"
#include "util/bytes.h"
#include "util/format.h"
#include "util/text.h"

namespace zrvstock {
namespace {

using zrvsave::ZrvDisc;
using LabelSet = CarCatalogue::LabelSet;
using Strings = std::vector<std::string>;
using CarLists = std::map<std::string, Strings>;

// `carOfRow` reads as far as byte 18, so shorter rows are skipped before it sees them.
constexpr std::size_t kLeastCarRowSize = 24;
constexpr int kUsedCarWeekCount = 100;

// Longest first, so that a maker is found before another whose name is the first word of its own.
Strings readMakerNames(const ZrvDisc& disc) {
    const auto file = disc.tryReadFile(kTextFilePath);
    TextSections texts;
    std::string ignored;
    // Not an error: with an empty list `makerOf` falls back on the first word of each name.
    if (!file || !parseRtext(*file, texts, ignored)) return {};
    Strings makers;
    for (const auto& [key, name] : texts["TunerName"]) makers.push_back(decodeText(name));
    std::ranges::stable_sort(makers, std::greater(), &std::string::size);
    return makers;
}

std::string makerOf(std::string_view fullName, const Strings& makers) {
    for (const std::string& maker : makers) {
        // The length test comes first, as it keeps the index inside the name. The space makes the
        // maker end at a whole word: "Alpha" fits "Alpha GT" but not "Alphard GT".
        if (!maker.empty() && maker.size() < fullName.size() && fullName[maker.size()] == ' ' &&
            equalsNoCase(fullName.substr(0, maker.size()), maker)) {
            return maker;
        }
    }
    // For a name without a space this is the whole name.
    return std::string(fullName.substr(0, fullName.find(' ')));
}

void nameCar(CatalogueCar& car, const GameNames& names, const Strings& makers) {
    constexpr std::uint32_t kCars = zrvsave::spec_table::kGenericCar;
    // `at` throws for a missing row, so `hasRowName` has to be asked first. A car without a row
    // name keeps an empty label.
    if (names.spec && names.spec->hasRowName(kCars, car.id)) car.label = names.spec->names.at(kCars).at(car.id);
    car.displayName = names.textAt(car.id);
    car.fullName = names.textOf(car.id);
    car.maker = makerOf(car.fullName, makers);
}

CatalogueCar carOfRow(std::uint32_t id, ByteReader row, const CarPartTables& parts) {
    CatalogueCar car;
    car.id = id;
    car.price = row.i32(8);
    car.year = row.u16(12);
    car.rowCode = row.u8(16);
    car.rowFlag = row.u8(18) != 0;
    fillTechnicalData(car, row.u64(0), parts);
    return car;
}

bool readCars(CarCatalogue& catalogue, const GameNames* names, std::string& error) {
    const ZrvDisc& disc = *catalogue.disc;
    SpecTable table;
    CarPartTables parts;
    std::string failure;
    if (!readSpecTable(disc, "GENERIC_CAR", table, failure) || !readCarPartTables(disc, parts, failure)) {
        return fail(error, "the disc's car table could not be read: " + failure);
    }
    const Strings makers = readMakerNames(disc);
    ByteBudget nameBudget(kMaxNameBytes);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (table.rows[i].size() < kLeastCarRowSize) continue;
        CatalogueCar car = carOfRow(table.rowIds[i], ByteReader(table.rows[i]), parts);
        // The budget is charged after naming, so the car that overruns it keeps its names and the
        // later ones get none. Those still enter the catalogue with their price and data.
        if (names && !nameBudget.exhausted()) nameCar(car, *names, makers);
        nameBudget.spend(car.label.size() + car.displayName.size() + car.fullName.size() + car.maker.size());
        // Has to come before the car is moved away below. If two rows share a label, the later one
        // takes it.
        if (!car.label.empty()) catalogue.carIdsByLabel[car.label] = car.id;
        catalogue.cars[table.rowIds[i]] = std::move(car);
    }
    return !catalogue.cars.empty() || fail(error, "the disc has no cars");
}

Strings scriptStrings(const ZrvDisc& disc, std::string_view path) {
    const auto script = disc.tryReadFile(path);
    return script ? adcStrings(*script) : Strings();
}

// The script's own identifiers, which the scan finds between the entries of the lists.
bool isScriptWord(std::string_view text) {
    return text.ends_with("_carnum") || text.ends_with(".ad") || text == "push" || text == "NewCarData" ||
           text == "PresentData" || text == "PresentTimeData";
}

// The scan yields one flat run of strings, in which a name ending in the suffix opens a list and
// the following strings fill it. From "a_carlist", "x", "push", "y" comes the list "a" with "x"
// and "y". A name seen twice goes on filling the same list.
CarLists readCarLists(const ZrvDisc& disc) {
    constexpr std::string_view kListSuffix = "_carlist";
    CarLists lists;
    Strings* current = nullptr;
    for (std::string& text : scriptStrings(disc, "projects/zrmode/US_carlist.adc")) {
        if (text.ends_with(kListSuffix)) {
            text.resize(text.size() - kListSuffix.size());
            // The pointer stays good while other lists are added, because a map does not move its
            // elements. A bare suffix closes the current list, and strings are dropped until the
            // next one opens.
            current = text.empty() ? nullptr : &lists[text];
        } else if (current && !isScriptWord(text)) {
            current->push_back(std::move(text));
        }
    }
    return lists;
}

// A list is a dealer's when the game has a showroom screen of its name.
LabelSet carsSoldNew(const ZrvDisc& disc, const CarLists& lists) {
    LabelSet sold;
    for (const auto& [name, labels] : lists) {
        if (disc.files.contains("projects/zrmode/US/" + name + ".gpb")) sold.insert(labels.begin(), labels.end());
    }
    return sold;
}

Strings usedCarsOfWeek(const ZrvDisc& disc, std::int32_t week) {
    // Week 7 is read from "usedcar/US_used0007.adc".
    return scriptStrings(disc, format("usedcar/US_used%04d.adc", week));
}

LabelSet carsSoldUsed(const CarCatalogue& catalogue) {
    LabelSet sold;
    for (std::int32_t week = 0; week < kUsedCarWeekCount; ++week) {
        for (const std::string& label : usedCarsOfWeek(*catalogue.disc, week)) {
            // The scripts' strings are unfiltered, so only those that are a known car's label
            // count.
            if (catalogue.carIdsByLabel.contains(label)) sold.insert(label);
        }
    }
    return sold;
}

std::vector<PrizeListRow> prizeRowsOf(CarLists& lists) {
    // The brackets add an empty list where one is missing, which then gives no rows. The
    // references survive later insertions.
    const Strings &conditions = lists["condition"], &details = lists["detail"], &types = lists["type"];
    const Strings &contents = lists["content"], &extras = lists["content2"];
    // Entries at the same place in the lists form one row, so the shortest of these four sets the
    // count: sizes 10, 10, 9 and 10 give 9 rows. The fifth list may be shorter, and "-" fills its
    // gaps.
    std::vector<PrizeListRow> rows(std::min({conditions.size(), details.size(), types.size(), contents.size()}));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = {conditions[i], details[i], types[i], contents[i], i < extras.size() ? extras[i] : "-"};
    }
    return rows;
}

void readPrizes(CarCatalogue& catalogue) {
    CarLists lists = readCarLists(*catalogue.disc);
    const LabelSet soldNew = carsSoldNew(*catalogue.disc, lists);
    const LabelSet soldUsed = carsSoldUsed(catalogue);
    catalogue.prizeRows = prizeRowsOf(lists);
    catalogue.prizeRowCount = catalogue.prizeRows.size();

    // The keys are views into the rows' own text, so `prizeRows` must not change while this map is
    // in use.
    std::map<std::string_view, std::size_t> positions;
    for (const PrizeListRow& row : catalogue.prizeRows) {
        const auto id = catalogue.carIdsByLabel.find(row.content);
        // Such a row stays in `prizeRows`, but leads to no prize car.
        if (row.type != "car" || id == catalogue.carIdsByLabel.end()) continue;
        // The size is the place the car is about to take. Rows for X, Y and X give X at 0 and Y at
        // 1, and the third row only adds a second condition to X.
        const auto [position, isNew] = positions.try_emplace(row.content, catalogue.prizeCars.size());
        if (isNew) {
            catalogue.prizeCars.push_back(
                {id->second, row.content, {}, soldNew.contains(row.content), soldUsed.contains(row.content)});
        }
        catalogue.prizeCars[position->second].conditions.push_back({row.condition, row.detail, row.content2});
    }
}

}  // namespace

std::shared_ptr<CarCatalogue> buildCarCatalogue(const Path& discPath, const GameNames* gameNames, std::string& error,
                                                std::stop_token stop) {
    auto catalogue = std::make_shared<CarCatalogue>();
    catalogue->disc = ZrvDisc::open(discPath, error, std::move(stop));
    if (!catalogue->disc || !readCars(*catalogue, gameNames, error)) return nullptr;
    // Without the picture the bytes are empty, and the build goes on.
    catalogue->disabledPicture = catalogue->disc->tryReadFile(carPicturePath("disable")).value_or(Bytes());
    readPrizes(*catalogue);
    return catalogue;
}

const CatalogueCar* CarCatalogue::findById(std::uint64_t id) const {
    // The cast would drop the upper bits, so that 4294967301 would find car 5.
    if (id > std::numeric_limits<std::uint32_t>::max()) return nullptr;
    const auto car = cars.find(static_cast<std::uint32_t>(id));
    return car == cars.end() ? nullptr : &car->second;
}

const CatalogueCar* CarCatalogue::findByLabel(std::string_view label) const {
    const auto id = carIdsByLabel.find(label);
    return id == carIdsByLabel.end() ? nullptr : findById(id->second);
}

bool CarCatalogue::isUsedCarOfWeek(std::int32_t week, std::string_view label) const {
    // Const to its callers, yet it fills a store of weeks, so calls on one catalogue must not
    // overlap between threads. The empty entry goes in before the script is read, so a week
    // without a script is not looked up on the disc again.
    const auto [list, isNew] = usedCarWeeks.try_emplace(week);
    if (isNew && disc) {
        for (std::string& text : usedCarsOfWeek(*disc, week)) list->second.insert(std::move(text));
    }
    return list->second.contains(label);
}

}  // namespace zrvstock
