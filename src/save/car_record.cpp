#include "save/car_record.h"

#include <algorithm>

namespace zrvsave {
namespace {

// A float, like the stored values, so that a quarter of it is exactly a quarter.
constexpr float kFullDirt = 0.8F;

}  // namespace

const ParameterBlock& CarRecord::activeBlock() const {
    return blocks[activeBlockNumber < blocks.size() ? activeBlockNumber : 0];
}

bool CarRecord::hasIncreaseRigidity() const { return std::ranges::all_of(blocks, &ParameterBlock::increaseRigidity); }

void CarRecord::setOwnsPart(std::size_t bit, bool owned) {
    std::uint8_t& byte = ownedParts[bit / 8];
    const int mask = 1 << (bit % 8);
    byte = static_cast<std::uint8_t>(owned ? byte | mask : byte & ~mask);
}

double CarRecord::oilKm() const {
    const double metres = oil;
    return (metres < 0 ? metres - double{kFreshOil} : metres) / 1000;
}

double CarRecord::dirtShare() const { return dirt > 0 ? std::min(dirt / kFullDirt, 1.0F) : 0.0F; }

double CarRecord::bodyWearKm() const { return bodyWear > 0 ? double{bodyWear} / 1000 : 0; }

}  // namespace zrvsave
