// What a save keeps of a car that has been driven: its parts, settings and condition.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zrvsave {

template <class T>
struct FrontRear {
    T front{};
    T rear{};

    bool operator==(const FrontRear&) const = default;
};

struct CarSettings {
    std::uint16_t reverseRatio = 0;              // all ratios are in thousandths
    std::array<std::uint16_t, 11> gearRatios{};  // first gear first, 0 after the last gear
    std::uint16_t finalDrive = 0;
    FrontRear<std::uint8_t> brakeBalance;
    FrontRear<std::uint8_t> camber;
    FrontRear<std::uint16_t> rideHeight;
    FrontRear<std::uint8_t> toe;
    FrontRear<std::uint8_t> springs;
    std::array<std::uint8_t, 8> dampers{};
    FrontRear<std::uint8_t> antiRollBars;
    FrontRear<std::array<std::uint8_t, 3>> limitedSlip;
    std::uint8_t tractionControl = 0;
    std::uint8_t ballastWeight = 0;
    std::int8_t ballastPosition = 0;
    std::uint8_t nitrous = 0;

    bool operator==(const CarSettings&) const = default;
};

// One of a car's three setting copies.
struct ParameterBlock {
    std::optional<std::uint64_t> colourReference;  // the spec code of a colour table
    std::int8_t colourNumber = 0;
    std::vector<std::uint64_t> parts;  // the category is in the high 32 bits
    CarSettings settings;
    bool increaseRigidity = false;

    bool operator==(const ParameterBlock&) const = default;
};

inline constexpr float kFreshOil = -300'000.0F;
inline constexpr std::size_t kIncreaseRigidityPartBit = 90;

struct CarRecord {
    std::array<ParameterBlock, 3> blocks;
    std::uint32_t activeBlockNumber = 0;
    std::uint32_t odometerMetres = 0;
    std::array<std::uint8_t, 32> ownedParts{};  // one bit for each part bought for the car, lowest bit first
    float oil = 0;                              // kFreshOil after a change, then one more for each metre
    float dirt = 0;                             // 0 is clean, 0.8 as dirty as a car gets
    float bodyWear = 0;                         // metres
    bool conditionFixed = false;                // the game keeps this car's condition as it is

    // A number that names no block reads the first.
    const ParameterBlock& activeBlock() const;
    // True when all three setting copies have the part.
    bool hasIncreaseRigidity() const;
    void setOwnsPart(std::size_t bit, bool owned);

    // Kilometres on the present oil.
    double oilKm() const;
    // 0 (clean) to 1.
    double dirtShare() const;
    // Never negative.
    double bodyWearKm() const;

    bool operator==(const CarRecord&) const = default;
};

}  // namespace zrvsave
