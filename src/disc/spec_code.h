// The tables of the game's spec database, and the 64-bit codes that name their rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zrvsave {

// The table id in the high 32 bits, the row id in the low 32 bits.
using SpecCode = std::uint64_t;
inline constexpr SpecCode kNoSpecCode = ~SpecCode{0};

constexpr SpecCode specCode(std::uint32_t table, std::uint32_t row) { return SpecCode{table} << 32 | row; }
constexpr std::uint32_t specCodeTable(SpecCode code) { return static_cast<std::uint32_t>(code >> 32); }
constexpr std::uint32_t specCodeRow(SpecCode code) { return static_cast<std::uint32_t>(code); }

// Table ids. They travel as plain numbers in saves and rows, hence no scoped enumeration.
namespace spec_table {
enum : std::uint32_t {
    kGenericCar = 0,
    kBrake = 1,
    kBrakeController = 2,
    kSuspension = 3,
    kAscc = 4,
    kTcsc = 5,
    kChassis = 6,
    kRacingModify = 7,
    kLightweight = 8,
    kSteer = 9,
    kDrivetrain = 10,
    kGear = 11,
    kEngine = 12,
    kNaTune = 13,
    kTurbineKit = 14,
    kPortPolish = 15,
    kEngineBalance = 16,
    kDisplacement = 17,
    kComputer = 18,
    kIntercooler = 19,
    kMuffler = 20,
    kClutch = 21,
    kFlywheel = 22,
    kPropellerShaft = 23,
    kLsd = 24,
    kFrontTire = 25,
    kRearTire = 26,
    kNos = 27,
    kSupercharger = 28,
    kWheel = 29,
    kWing = 30,
    kTireSize = 31,
    kTireCompound = 32,
    kTireForceVol = 33,
    kCourse = 34,
    kRace = 35,
    kDefaultParts = 36,
    kDefaultParam = 37,
    kEnemyCars = 38,
    kCarName = 39,
    kVariation = 42,
};
}  // namespace spec_table

// "ENGINE" for 12; nothing for an id that names no table.
std::optional<std::string_view> specTableName(std::uint32_t table);

// The volume path of a file of the spec database, such as "RACE" with ".dbt".
std::string specFilePath(std::string_view name, std::string_view extension);

}  // namespace zrvsave
