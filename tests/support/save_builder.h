// Saves in the project's own layout, built field by field.
#pragma once

#include <cstdint>
#include <optional>

#include "save/save_data.h"
#include "support/test_paths.h"

namespace zrvtest {

struct TestCar {
    std::uint64_t carId = 1;
    int colour = 0;
    std::uint32_t powerHundredths = 20'000;
    int weightKg = 1200;
    int dayAdded = 0;
    std::int64_t odometerAtPurchase = 0;
    std::optional<zrvsave::AcquiredKind> acquired = zrvsave::AcquiredKind::BoughtNew;  // none: not in the calendar
    std::optional<zrvsave::CarRecord> record = {};                                     // none: never driven
};

struct TestCondition {
    std::uint32_t odometerMetres = 0;
    float oil = zrvsave::kFreshOil;
    float dirt = 0;
    float bodyWear = 0;
    bool increaseRigidity = false;
    bool fixed = false;
};

// A driven car's record with plausible settings in all three copies.
zrvsave::CarRecord drivenCar(const TestCondition& condition = {});

//     SaveBuilder builder;
//     builder.save.dayIndex = 199;
//     builder.credits(50'000).car({.carId = 7, .record = drivenCar({.dirt = 0.4F})}).riding(0);
//     builder.writeToCard(folder / "mc0");
class SaveBuilder {
public:
    // A new game: no cars and no results, the player "Robin", 10,000 credits.
    SaveBuilder();

    zrvsave::SaveData save;

    SaveBuilder& credits(std::uint64_t amount);
    // Puts the car into the first free slot.
    SaveBuilder& car(const TestCar& car);
    // The slot's record becomes the current car's as well.
    SaveBuilder& riding(int slot);

    // All four files. Throws when a value does not fit.
    zrvsave::SaveFiles files() const;
    // The save as a loader with the spec database would give it, without touching the disk.
    zrvsave::SaveData load() const;
    // Returns the save folder.
    Path writeToCard(const Path& cardFolder) const;
};

// Returns the save folder.
Path putSave(const Path& cardFolder, const zrvsave::SaveFiles& files);

// What the old memory-card bug made of `card` when the game saved `later`: the game data, the garage header and every
// changed car record appended instead of written to their places.
zrvsave::SaveFiles withAppendedSave(zrvsave::SaveFiles card, const zrvsave::SaveFiles& later);

// A save that stands for one written by the game: the right sizes, and bytes that the launcher cannot decode.
zrvsave::SaveFiles unsupportedSave();

}  // namespace zrvtest
