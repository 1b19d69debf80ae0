/*
 * Builds saves for tests and turns them into the files of a card folder. The SaveBuilder methods
 * edit its save and return the builder, so calls can be chained; files encodes the current state
 * and load decodes it again. putSave writes such files to disk, while withAppendedSave and
 * unsupportedSave make saves that differ from a plain one.
 */
#include "support/save_builder.h"

#include <algorithm>
#include <stdexcept>

#include "save/save_loader.h"
#include "save/save_writer.h"
#include "support/card_builder.h"
#include "support/test_files.h"
#include "util/bytes.h"

namespace zrvtest {

using namespace zrvsave;

namespace {

// The garage file is a header followed by car records of equal size, and withAppendedSave walks it
// by these two sizes.
constexpr std::size_t kGarageHeaderSize = 64;
constexpr std::size_t kCarRecordSize = 1280;

SaveFiles icons() { return {{"icon.sys", buildIconSys("ZRV", "Game Data")}, {"icon0.ico", noise(2048, 7)}}; }

}  // namespace

// All blocks start as copies of one setup. Increase Rigidity is noted twice, in the blocks and as
// an owned part, and both must agree with the condition.
CarRecord drivenCar(const TestCondition& condition) {
    ParameterBlock block;
    block.settings = {.reverseRatio = 3500,
                      .gearRatios = {3200, 2100, 1500, 1150, 900},
                      .finalDrive = 4100,
                      .brakeBalance = {4, 3},
                      .camber = {20, 10},
                      .rideHeight = {120, 125},
                      .toe = {0, 1},
                      .springs = {45, 40},
                      .dampers = {5, 5, 6, 6, 4, 4, 5, 5},
                      .antiRollBars = {3, 2},
                      .limitedSlip = {{0, 0, 0}, {10, 40, 20}},
                      .tractionControl = 5};
    block.increaseRigidity = condition.increaseRigidity;

    CarRecord car;
    car.blocks.fill(block);
    car.odometerMetres = condition.odometerMetres;
    car.setOwnsPart(kIncreaseRigidityPartBit, condition.increaseRigidity);
    car.oil = condition.oil;
    car.dirt = condition.dirt;
    car.bodyWear = condition.bodyWear;
    car.conditionFixed = condition.fixed;
    return car;
}

// The garage part must exist before load, which encodes the save and reads it back.
SaveBuilder::SaveBuilder() {
    save.saveName = "Robin";
    save.stamp = {.key = 0x5A525631, .counter = 1};
    save.garage.emplace().credits = 10'000;
    save = load();  // gives the empty garage index and the licences without results
}

SaveBuilder& SaveBuilder::credits(std::uint64_t amount) {
    save.garage->credits = amount;
    return *this;
}

// Takes the first free entry and throws when none is left. The assignment replaces the whole
// entry, so its slot number is carried over.
SaveBuilder& SaveBuilder::car(const TestCar& car) {
    const auto entry = std::ranges::find(save.garageIndex, 0U, &GarageEntry::occupied);
    if (entry == save.garageIndex.end()) throw std::length_error{"the garage is full"};
    *entry = {.slot = entry->slot,
              .carId = car.carId,
              .state = 1,
              .occupied = 1,
              .colourNumber = car.colour,
              .powerHundredths = car.powerHundredths,
              .weightKg = car.weightKg,
              .dayAdded = car.dayAdded,
              .odometerAtPurchase = car.odometerAtPurchase,
              .recordKept = car.record.has_value()};
    if (car.record) {
        CarRecord& record = save.garageRecords[entry->slot] = *car.record;
        // The colour is repeated in every block and must fit in a signed byte.
        for (ParameterBlock& block : record.blocks) block.colourNumber = static_cast<std::int8_t>(car.colour);
    }
    if (car.acquired) save.calendar.push_back({car.dayAdded, car.acquired, car.carId});
    return *this;
}

// Copies the slot's record, so call it after car; later changes to the garage record don't reach
// the current car.
SaveBuilder& SaveBuilder::riding(int slot) {
    save.ridingSlot = slot;
    save.currentCar = save.garageRecords.at(slot);
    return *this;
}

// Stamps a copy, so that the garage carries the same stamp as the save while the builder stays
// unchanged.
SaveFiles SaveBuilder::files() const {
    SaveData stamped = save;
    if (stamped.garage) stamped.garage->stamp = save.stamp;
    return encodeSave(stamped, icons()).value();
}

SaveData SaveBuilder::load() const { return decodeSave(files()); }

Path SaveBuilder::writeToCard(const Path& cardFolder) const { return putSave(cardFolder, files()); }

Path putSave(const Path& cardFolder, const SaveFiles& files) {
    for (const auto& [name, bytes] : files) putFile(cardFolder / kSaveFolderName / name, bytes);
    return cardFolder / kSaveFolderName;
}

// Appends the later game data whole, but of the garage only the header and the records that differ
// from the card's at the same offset. Record 2, for instance, is compared at 64 + 2 * 1280 = 2624.
// Appending leaves those offsets alone, and the text view is taken anew each time because growing
// can move the bytes.
SaveFiles withAppendedSave(SaveFiles card, const SaveFiles& later) {
    ByteWriter{card.at(kGameDataFileName)}.bytes(later.at(kGameDataFileName));

    Bytes& garage = card.at(kGarageFileName);
    const ByteSpan laterGarage = later.at(kGarageFileName);
    ByteWriter{garage}.bytes(laterGarage.first(kGarageHeaderSize));
    for (std::size_t at = kGarageHeaderSize; at < kGarageFileSize; at += kCarRecordSize) {
        const ByteSpan record = laterGarage.subspan(at, kCarRecordSize);
        if (asText(record) != asText(garage).substr(at, kCarRecordSize)) ByteWriter{garage}.bytes(record);
    }
    return card;
}

// The game files have their usual names and sizes but hold noise.
SaveFiles unsupportedSave() {
    SaveFiles files = icons();
    files[kGameDataFileName] = noise(kGameDataFileSize, 1);
    files[kGarageFileName] = noise(kGarageFileSize, 2);
    return files;
}

}  // namespace zrvtest
