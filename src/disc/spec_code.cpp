#include "disc/spec_code.h"

#include <array>

namespace zrvsave {
namespace {

// clang-format off
constexpr std::array<std::string_view, spec_table::kVariation + 1> kTableNames{
    "GENERIC_CAR", "BRAKE", "BRAKECONTROLLER", "SUSPENSION", "ASCC", "TCSC", "CHASSIS", "RACINGMODIFY", "LIGHTWEIGHT",
    "STEER", "DRIVETRAIN", "GEAR", "ENGINE", "NATUNE", "TURBINEKIT", "PORTPOLISH", "ENGINEBALANCE", "DISPLACEMENT",
    "COMPUTER", "INTERCOOLER", "MUFFLER", "CLUTCH", "FLYWHEEL", "PROPELLERSHAFT", "LSD", "FRONTTIRE", "REARTIRE", "NOS",
    "SUPERCHARGER", "WHEEL", "WING", "TIRESIZE", "TIRECOMPOUND", "TIREFORCEVOL", "COURSE", "RACE", "DEFAULT_PARTS",
    "DEFAULT_PARAM", "ENEMY_CARS", "CAR_NAME", "", "", "VARIATION"};
// clang-format on

}  // namespace

std::optional<std::string_view> specTableName(std::uint32_t table) {
    if (table >= kTableNames.size() || kTableNames[table].empty()) return std::nullopt;
    return kTableNames[table];
}

std::string specFilePath(std::string_view name, std::string_view extension) {
    return std::string("specdb/ZRV_US2560/").append(name).append(extension);
}

}  // namespace zrvsave
