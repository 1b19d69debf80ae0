// A folder card with a save that every kind of garage change applies to.
#pragma once

#include <gmock/gmock.h>

#include "disc/car_catalogue.h"
#include "save/change/change_commit.h"
#include "save/change/change_plan.h"
#include "save/save_loader.h"
#include "support/save_builder.h"
#include "support/test_files.h"

namespace zrvtest {

// The numbers follow the order in which serviceableSave adds its cars, so a car added or moved
// there needs the same step here. kFirstFreeSlot is therefore also the number of cars, 4.
enum TestSlot { kWornSlot, kRigidSlot, kUndrivenSlot, kFixedSlot, kFirstFreeSlot };

// The credits cover one Rigidity Refresh: 60,000 less 50,000 leaves 10,000. Body wear is in
// metres, so the worn car stands at 3,000 km and the rigid one at 400 km. The third car is added
// without a driven record.
inline SaveBuilder serviceableSave() {
    SaveBuilder builder;
    builder.save.dayIndex = 199;
    builder.credits(60'000)
        .car({.carId = 1, .record = drivenCar({.oil = 5'400'000, .dirt = 0.4F, .bodyWear = 3'000'000})})
        .car({.carId = 2, .record = drivenCar({.oil = -1, .dirt = 1, .bodyWear = 400'000, .increaseRigidity = true})})
        .car({.carId = 3})
        .car({.carId = 4, .record = drivenCar({.increaseRigidity = true, .fixed = true})})
        .riding(kWornSlot);
    return builder;
}

inline GarageChange service(GarageChangeKind kind, int slot) {
    GarageView::Car car;
    car.slot = slot;
    car.name = "Heron GT";
    return GarageChange::carService(car, kind);
}

inline CatalogueCar dealerCar() {
    return {.id = 77, .label = "wren_99", .displayName = "Wren", .price = 12'500, .powerPs = 180, .weightKg = 990};
}

inline GarageChange purchase(bool charged = true) { return GarageChange::buyCar(dealerCar(), charged); }

struct TestCard {
    explicit TestCard(const zrvsave::SaveFiles& files = serviceableSave().files(), int slot = 1) {
        // Slot 1 lives in mc0 and slot 2 in mc1. The save must be written before findCardSave
        // looks for it.
        const Path card = root / (slot == 1 ? "game/mc0" : "game/mc1");
        putSave(card, files);
        location = findCardSave(card, slot, root / "backups");
    }

    zrvsave::SaveData load() const { return zrvsave::loadSaveFolder(location.saveFolder); }
    FolderSnapshot files() const { return snapshotOf(location.saveFolder); }

    GarageChangePreview plan(const GarageChange& change, const GameNames* names = nullptr) const {
        return planGarageChange(load(), location.saveFolder, change, names);
    }
    // Takes the fingerprint from the caller, so that a test can pass one that it worked out
    // without reading the card.
    GarageChangeResult commit(const GarageChange& change, const std::string& fingerprint, int gameState = 0) const {
        return applyGarageChange(location, change, fingerprint, gameState, nullptr, nullptr, "1.5.0");
    }
    // Reads the folder for its fingerprint just before the change, which adds file reads of its
    // own.
    GarageChangeResult commit(const GarageChange& change) const {
        return commit(change, fileFingerprints(location.saveFolder));
    }

    TempFolder root;
    CardSaveLocation location;
};

}  // namespace zrvtest
