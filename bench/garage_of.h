// A save with as many cars as a benchmark wants.
#pragma once

#include "support/sample/sample_disc.h"
#include "support/save_builder.h"

namespace zrvtest {

// The sample disc's models, tuned, no two of the same power and weight.
inline SaveBuilder garageOf(int carCount) {
    using namespace zrvsave::spec_table;
    zrvsave::CarRecord tuned = drivenCar();
    tuned.blocks[0].parts = {partCode(kFrontTire, 4), partCode(kRearTire, 5), partCode(kMuffler, 2),
                             partCode(kComputer, 1),  partCode(kGear, 3),     partCode(kSuspension, 2)};
    const std::vector<DiscCar>& models = sampleDiscContents().cars;
    SaveBuilder builder;
    for (int slot = 0; slot < carCount; ++slot) {
        const DiscCar& model = models[static_cast<std::size_t>(slot) % models.size()];
        builder.car({.carId = model.id,
                     .powerHundredths = static_cast<std::uint32_t>(model.powerPs * 100 + slot * 5),
                     .weightKg = model.weightKg,
                     .record = tuned});
    }
    return builder.riding(0);
}

}  // namespace zrvtest
