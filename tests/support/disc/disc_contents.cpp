/*
 * Turns a plain description of cars, events, courses and prizes into the files of a disc volume.
 * volumeFilesOf() hands one map of files to six writers in turn. The first, writeSpecDatabase(),
 * gathers rows in a SpecDatabase and encodes them at the end; the rows of a car point to one
 * another by spec codes, from the generic row to the default parts and from there to engine,
 * chassis, drivetrain and tyres. raceLabels() fixes the order that raceIndex() counts in, and
 * courseCode() has to agree with the row numbers of writeSpecDatabase().
 */
#include "support/disc/disc_contents.h"

#include <algorithm>
#include <stdexcept>

#include "disc/car_facts.h"
#include "disc/car_picture.h"
#include "disc/part_categories.h"
#include "support/disc/game_files.h"
#include "util/bytes.h"
#include "util/text.h"

namespace zrvtest {
namespace {

using namespace zrvsave::spec_table;
using zrvsave::specCode;
using zrvsave::specFilePath;

struct Build {
    int lengthMm, heightMm, wheelbaseMm;
    TyreSize front, rear;
    bool race;
};

constexpr Build buildOf(CarBody body) {
    switch (body) {
        case CarBody::Hatchback: return {3880, 1440, 2470, {195, 55, 15}, {195, 55, 15}, false};
        case CarBody::Saloon: return {4620, 1420, 2700, {215, 45, 17}, {215, 45, 17}, false};
        case CarBody::Roadster: return {4010, 1240, 2350, {205, 50, 16}, {225, 50, 16}, false};
        case CarBody::Vintage: return {3350, 1620, 2280, {115, 90, 21}, {115, 90, 21}, false};
        case CarBody::Touring: return {4560, 1230, 2620, {280, 35, 18}, {300, 35, 18}, true};
        case CarBody::Prototype: return {4780, 1060, 2760, {310, 35, 18}, {355, 35, 18}, true};
        case CarBody::SingleSeater: return {4540, 960, 3050, {270, 55, 13}, {325, 45, 13}, true};
        case CarBody::Coupe: break;
    }
    return {4410, 1290, 2550, {225, 45, 17}, {245, 40, 17}, false};
}

constexpr std::size_t kPartRowSize = 40;
constexpr std::uint32_t kFirstOwnRow = 1000;  // a car's own rows lie behind the tuning parts that all cars share

// Rows and their labels, gathered table by table.
class SpecDatabase {
public:
    // The row's bytes are to be written through the result before the next row is added.
    ByteWriter add(std::uint32_t table, std::uint32_t id, std::string label) {
        // Label and row go in together and in the same order, so write() finds labels for any
        // table that has rows.
        labels_[table].push_back({id, std::move(label)});
        return ByteWriter{rows_[table].emplace_back(TableRow{id}).bytes};
    }

    std::uint32_t addString(std::string text) {
        strings_.push_back(std::move(text));
        return static_cast<std::uint32_t>(strings_.size() - 1);
    }

    // Three tables are stored in coded form, the others plain but compressed. The size of the
    // first row is passed on for the whole table, so the rows of one table have to be equally
    // long. front() is sure to exist, as a table enters the map with its first row.
    void write(VolumeFiles& files) const {
        for (const auto& [table, rows] : rows_) {
            const auto size = static_cast<std::uint32_t>(rows.front().bytes.size());
            const bool coded = table == kDefaultParts || table == kEngine || table == kVariation;
            files[specFilePath(fileNameOf(table), ".dbt")] =
                coded ? storedFile(codedSpecTable(size, rows)) : compressedFile(plainSpecTable(size, rows));
            files[specFilePath(fileNameOf(table), ".idi")] = compressedFile(nameIndexFile(labels_.at(table)));
        }
        files[specFilePath("american_StrDB", ".sdb")] = compressedFile(stringTableFile(strings_));
    }

    static constexpr std::uint32_t kCarVariation = 100;  // a table that no code refers to

private:
    // The tables with a language in their file name are spelled out here, one of them without an
    // underscore. Any other table number must be known to specTableName(), whose result is used
    // unchecked.
    static std::string_view fileNameOf(std::uint32_t table) {
        if (table == kCarName) return "CAR_NAME_american";
        if (table == kCarVariation) return "CAR_VARIATION_american";
        return table == kVariation ? "VARIATIONamerican" : *zrvsave::specTableName(table);
    }

    std::map<std::uint32_t, std::vector<TableRow>> rows_;
    std::map<std::uint32_t, zrvsave::NameIndex> labels_;
    // One entry is there from the start, so the first string added gets index 1 and no added
    // string gets 0.
    std::vector<std::string> strings_{""};
};

void addTuningParts(SpecDatabase& db) {
    for (const PartCategory& category : partCategoryNames()) {
        const std::size_t typeAt = category.typeByte == PartCategory::kLastByte ? kPartRowSize - 1 : category.typeByte;
        const std::string name = toLower(*zrvsave::specTableName(category.table));
        // Row ids start at 1 while types and labels start at 0: type 2 is row 3 with a label
        // ending in "_2". partCode() adds the same 1, so the two have to change together.
        for (std::uint32_t type = 0; type < category.typeNames.size(); ++type) {
            db.add(category.table, type + 1, format("%s_%u", name, type)).fill(kPartRowSize).at(typeAt).u8(type);
        }
    }
    for (std::uint32_t wheel = 0; wheel < 3; ++wheel) db.add(kWheel, wheel + 1, format("wheel_%u", wheel)).u32(0);
}

void addTyre(SpecDatabase& db, std::uint32_t table, const DiscCar& car, const TyreSize& size) {
    constexpr int kRacingMedium = 8, kSportsMedium = 4;
    // Front and rear sizes share one table, so a car takes two rows of it: car 7 has row 14 for
    // the front and row 15 for the rear. The tyres themselves lie in separate tables and can both
    // use row 1007.
    const std::uint32_t sizeRow = 2 * car.id + (table == kRearTire ? 1 : 0);
    // Width and aspect are stored in fifths and the rim in tenths to fit into bytes: 225/45 on 17
    // inches becomes 9, 0, 170, 45. A width or aspect that is no multiple of 5 would be rounded
    // down.
    db.add(kTireSize, sizeRow, car.label).u8(size.aspect / 5).u8(0).u8(size.rim * 10).u8(size.width / 5);
    ByteWriter tyre = db.add(table, kFirstOwnRow + car.id, car.label);
    tyre.u64(specCode(kTireSize, sizeRow))
        .at(kPartRowSize - 1)
        .u8(buildOf(car.body).race ? kRacingMedium : kSportsMedium);
}

void addStandardParts(SpecDatabase& db, const DiscCar& car) {
    // Indexed by the value of Drive, so the order has to be that of the enum: 52 for FR, 62 for
    // FF, 57 for FourWheel and 44 for MR.
    constexpr int kFrontShareByDrive[] = {52, 62, 57, 44};
    const Build build = buildOf(car.body);
    const std::uint32_t row = kFirstOwnRow + car.id;
    const auto drive = static_cast<std::uint8_t>(car.drive);
    db.add(kEngine, row, car.label).at(26).u16(car.powerPs).u16(car.torque);
    ByteWriter chassis = db.add(kChassis, row, car.label);
    chassis.u16(build.lengthMm)
        .u16(build.heightMm)
        .u16(build.wheelbaseMm)
        .u16(car.weightKg)
        .at(28)
        .u8(kFrontShareByDrive[drive]);
    db.add(kDrivetrain, row, car.label).fill(kPartRowSize).at(16).u8(drive);
    addTyre(db, kFrontTire, car, build.front);
    addTyre(db, kRearTire, car, build.rear);
    ByteWriter parts = db.add(kDefaultParts, row, car.label);
    // These codes name the rows added above by their table and the shared row number. The rear
    // tyre's code follows the front one's directly, at offset 200.
    parts.at(40).u64(specCode(kChassis, row)).at(72).u64(specCode(kDrivetrain, row)).at(88).u64(specCode(kEngine, row));
    parts.at(192).u64(specCode(kFrontTire, row)).u64(specCode(kRearTire, row));
}

void addCar(SpecDatabase& db, const DiscCar& car) {
    const bool tuneShop = car.body != CarBody::Vintage && car.body != CarBody::SingleSeater;
    ByteWriter row = db.add(kGenericCar, car.id, car.label);
    row.u64(specCode(kDefaultParts, kFirstOwnRow + car.id)).u32(car.price).u16(car.year);
    row.at(16).u8(tuneShop ? 7 : 33).at(18).u8(buildOf(car.body).race).alignTo(24);
    db.add(kCarName, car.id, car.label).u32(db.addString(car.fullName())).u32(db.addString(car.displayName())).u32(0);
    db.add(SpecDatabase::kCarVariation, car.id, car.label).u64(car.colourList());
    int number = 0;
    for (const auto& [name, rgb] : car.colours) {
        // All colours of a car go under one row id, the one that colourList() names and the car's
        // variation row refers to. The number, counted from 1, tells them apart: three colours of
        // car 7 are three rows 5007 with the numbers 1, 2 and 3.
        ByteWriter colour = db.add(kVariation, zrvsave::specCodeRow(car.colourList()), car.label);
        colour.at(4).u32(++number).at(12).u32(db.addString(name)).at(36).u8(rgb >> 16).u8(rgb >> 8).u8(rgb).u8(0);
    }
    addStandardParts(db, car);
}

void writeSpecDatabase(const DiscContents& contents, VolumeFiles& files) {
    SpecDatabase db;
    addTuningParts(db);
    for (const DiscCar& car : contents.cars) addCar(db, car);
    // The count runs on from the courses into the races. With 3 courses these are the rows 1 to 3
    // of their table, and the first race is row 4 of its own. A race's row is therefore not its
    // raceIndex(), whereas courseCode() depends on the courses starting at 1.
    std::uint32_t row = 0;
    for (const DiscCourse& course : contents.courses) db.add(kCourse, ++row, course.label).u32(0);
    for (const std::string& label : contents.raceLabels()) db.add(kRace, ++row, label).u32(0);
    db.write(files);
}

std::string keyOf(const std::string& maker) { return replaceAll(toLower(maker), " ", "_"); }

void writeTexts(const DiscContents& contents, VolumeFiles& files) {
    // Works on a copy, in which the names from cars, events and courses replace any text given
    // under the same section and key.
    TextSections texts = contents.texts;
    for (const DiscCar& car : contents.cars) texts["TunerName"][keyOf(car.maker)] = car.maker;
    for (const DiscEvent& event : contents.events) texts["EventName"][event.id] = event.name;
    for (const DiscCourse& course : contents.courses) texts["CourseName"][course.label] = course.name;
    files[std::string(kTextFilePath)] = compressedFile(textFile(texts));
}

void writeCarLists(const DiscContents& contents, VolumeFiles& files) {
    // One map holds the new cars by maker and the prize columns by name, so a maker whose key is
    // "type" or "detail" would get mixed up with a column. The map also sorts the lists by name in
    // the script; within a list the order of the description stays.
    std::map<std::string, std::vector<std::string>> lists;
    for (const DiscCar& car : contents.cars) {
        if (car.sold != Sold::New && car.sold != Sold::NewAndUsed) continue;
        lists[keyOf(car.maker)].push_back(car.label);
        files["projects/zrmode/US/" + keyOf(car.maker) + ".gpb"] = storedFile(toBytes("showroom"));
    }
    // A prize adds one entry to each of five lists, so the entries at the same position belong
    // together. None may be skipped, even when it repeats an earlier one.
    for (const PrizeListRow& prize : contents.prizes) {
        lists["condition"].push_back(prize.condition);
        lists["detail"].push_back(prize.detail);
        lists["type"].push_back(prize.type);
        lists["content"].push_back(prize.content);
        lists["content2"].push_back(prize.content2);
    }
    std::vector<std::string> script{"carlist.ad", "NewCarData"};
    for (const auto& [name, entries] : lists) {
        script.insert(script.end(), {name + "_carlist", "push"});
        script.insert(script.end(), entries.begin(), entries.end());
        script.push_back(name + "_carnum");
    }
    files["projects/zrmode/US_carlist.adc"] = compressedFile(scriptFile(script));
}

void writeUsedCarWeeks(const DiscContents& contents, VolumeFiles& files) {
    // A file is written for each week from 0 to 99, also when no car is on sale in it; the script
    // then holds just its first string.
    for (int week = 0; week < 100; ++week) {
        std::vector<std::string> script{"usedcar.ad"};
        for (const DiscCar& car : contents.cars) {
            if (car.isUsedCarOfWeek(week)) script.push_back(car.label);
        }
        files[format("usedcar/US_used%04d.adc", week)] = storedFile(scriptFile(script));
    }
}

// The script from which the game's completion rate is worked out; every event counts.
void writeModeScript(const DiscContents& contents, VolumeFiles& files) {
    std::vector<std::string> beginner{"BeginnerHallEvents"}, others{"OtherHallEvents"};
    for (const DiscEvent& event : contents.events) {
        // The prefix of the id alone decides the section. The entry ends in "_0000", which is no
        // race label, since those count from 1.
        auto& section = event.id.starts_with("am_") ? beginner : others;
        section.insert(section.end(), {"EventInfo", event.id + "_0000"});
    }
    std::vector<std::string> script = beginner;
    script.insert(script.end(), others.begin(), others.end());
    script.insert(script.end(), {"AllEvents", beginner.front(), others.front(), "main"});
    files["projects/zrmode/zrmode.adc"] = compressedFile(scriptFile(script));
}

void writePictures(const DiscContents& contents, VolumeFiles& files) {
    constexpr std::uint32_t kGrey = 0x808080;
    const VolumeFile placeholder =
        compressedFile(textureSetFile({2, 1, {0, 1}, {{90, 90, 90, 128}, {60, 60, 60, 128}}}));
    files[carPicturePath("disable")] = placeholder;
    for (const DiscCar& car : contents.cars) {
        if (car.picture == PictureForm::None) continue;
        // A label with an alias has its picture stored under the alias. If two cars come to the
        // same path, the later one's picture stays.
        VolumeFile& file = files[carPicturePath(carLabelAlias(car.label).value_or(car.label))];
        const std::uint32_t rgb = car.colours.empty() ? kGrey : car.colours.front().rgb;
        const int colours = car.picture == PictureForm::FourBit ? 16 : 256;
        file = car.picture == PictureForm::Placeholder ? placeholder
                                                       : storedFile(textureSetFile(paintCar(car.body, rgb, colours)));
    }
}

}  // namespace

std::string DiscCar::displayName() const {
    // Two digits would make 1915 look like 2015, so years before 1920 are written out: "1915", but
    // "'98" for 1998 and "'04" for 2004.
    return year < 1920 ? format("%s %d", model, year) : format("%s '%02d", model, year % 100);
}

std::string DiscCar::fullName() const { return maker + " " + displayName(); }

// The black prize versions turn up in the last week only, every other used car in one week of four.
bool DiscCar::isUsedCarOfWeek(int week) const {
    if (sold != Sold::Used && sold != Sold::NewAndUsed) return false;
    // Car 6 is on sale in the weeks 2, 6, 10 and so on up to 98. The test for a black prize
    // version comes first, so its id plays no part.
    return blackPrizeVariation(label, 1) != 0 ? week == 99 : (id + week) % 4 == 0;
}

// Indexes depend on the races of all events: with a single event of 3 races, "l0b0001" has index 3
// and, after 5 * 16 licence tests, "l0m0001" has index 83. Adding a race to an event shifts
// everything behind it.
std::vector<std::string> DiscContents::raceLabels() const {
    std::vector<std::string> labels;
    const auto addSeries = [&](std::string_view prefix, int count) {
        for (int n = 1; n <= count; ++n) labels.push_back(format("%s%04d", prefix, n));
    };
    for (const DiscEvent& event : events) addSeries(event.id + "_", event.races);
    for (const std::string_view licence : kLicenceCodes) addSeries(licence, 16);
    addSeries("l0m", 34);
    addSeries("l0c", 5);
    return labels;
}

int DiscContents::raceIndex(std::string_view label) const {
    const std::vector<std::string> labels = raceLabels();
    const auto race = std::ranges::find(labels, label);
    if (race == labels.end()) throw std::out_of_range(format("no race %s", label));
    return static_cast<int>(race - labels.begin());
}

zrvsave::SpecCode DiscContents::courseCode(std::string_view label) const {
    const auto course = std::ranges::find(courses, label, &DiscCourse::label);
    if (course == courses.end()) throw std::out_of_range(format("no course %s", label));
    // Rows count from 1, as writeSpecDatabase() numbers them, so the first course has row 1.
    return specCode(kCourse, static_cast<std::uint32_t>(course - courses.begin() + 1));
}

VolumeFiles volumeFilesOf(const DiscContents& contents) {
    VolumeFiles files;
    writeSpecDatabase(contents, files);
    writeTexts(contents, files);
    writeCarLists(contents, files);
    writeUsedCarWeeks(contents, files);
    writeModeScript(contents, files);
    writePictures(contents, files);
    return files;
}

}  // namespace zrvtest
