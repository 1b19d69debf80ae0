/*
 * Ties each spec table of tuning parts to the byte of its rows that holds the part type, and to
 * the text keys of those types. The list is built on the first call and lives until the program
 * ends, so the returned span stays valid.
 */
#include "disc/part_categories.h"

#include "disc/spec_code.h"

namespace zrvstock {

std::span<const PartCategory> partCategoryNames() {
    using namespace zrvsave::spec_table;
    // Front and rear tyres share this list, so rear tyres are also named by the FRONTTIRE keys.
    // Unlike the other lists it has no empty entry at the start: index 0 is already a named tyre,
    // FRONTTIRE_NORMAL_ECONOMY.
    static const std::vector<std::string_view> tyres{"FRONTTIRE_NORMAL_ECONOMY",
                                                     "FRONTTIRE_NORMAL_COMFORT",
                                                     "FRONTTIRE_NORMAL_STREET",
                                                     "FRONTTIRE_SPORTS_HARD",
                                                     "FRONTTIRE_SPORTS_MEDIUM",
                                                     "FRONTTIRE_SPORTS_SOFT",
                                                     "FRONTTIRE_RACING_SUPER_HARD",
                                                     "FRONTTIRE_RACING_HARD",
                                                     "FRONTTIRE_RACING_MEDIUM",
                                                     "FRONTTIRE_RACING_SOFT",
                                                     "FRONTTIRE_RACING_QUALIFY",
                                                     "FRONTTIRE_DIRT",
                                                     "FRONTTIRE_SNOW"};
    // A name's position is its part-type index, so the order must not change: a kGear row with 2
    // in byte 34 is SUPER_CLOSE_GEAR. The names are lookup keys, so correcting a spelling such as
    // VALIABLE would make a different key. kLastByte is -1, a mark and not an offset, and has to
    // be tested for before typeByte is used as a position.
    static const std::vector<PartCategory> categories{
        {kBrake, 2, {"", "RACING_BRAKE"}},
        {kBrakeController, 2, {"", "BRAKECONTROLLER"}},
        {kSuspension,
         14,
         {"", "SPORTS_SUSPENSION", "SEMIRACING_SUSPENSION", "RACING_SUSPENSION", "ORIGINAL_SUSPENSION"}},
        {kLightweight, 4, {"", "LIGHT_WEIGHT_STAGE1", "LIGHT_WEIGHT_STAGE2", "LIGHT_WEIGHT_STAGE3"}},
        {kDrivetrain, 14, {"", "VALIABLE_CENTER_DEF_DRIVETRAIN"}},
        {kGear, 34, {"", "CLOSE_GEAR", "SUPER_CLOSE_GEAR", "VALIABLE_GEAR"}},
        {kNaTune, 8, {"", "NA_TUNE_STAGE1", "NA_TUNE_STAGE2", "NA_TUNE_STAGE3"}},
        {kTurbineKit,
         8,
         {"", "TURBINE_KIT_STAGE1", "TURBINE_KIT_STAGE2", "TURBINE_KIT_STAGE3", "TURBINE_KIT_STAGE4",
          "TURBINE_KIT_STAGE5"}},
        {kPortPolish, 6, {"", "PORTPOLISH"}},
        {kEngineBalance, 8, {"", "ENGINEBALANCE"}},
        {kDisplacement, 6, {"", "DISPLACEMENT"}},
        {kComputer, 6, {"", "COMPUTER"}},
        {kIntercooler, 6, {"", "INTERCOOLER_SPORTS", "INTERCOOLER_RACING_BIG"}},
        {kMuffler, 6, {"", "SPORTS_MUFFLER", "SEMI_RACING_MUFFLER", "RACING_MUFFLER"}},
        {kClutch, 2, {"", "HIGH_CAPACITY_CLUTCH", "TWIN_CLUTCH", "TRIPLE_CLUTCH"}},
        {kFlywheel, 2, {"", "FLYWHEEL_LIGHT", "FLYWHEEL_Cr_Mo", "FLYWHEEL_LIGHT_Cr_Mo"}},
        {kPropellerShaft, 2, {"", "PROPELLERSHAFT"}},
        {kLsd, 2, {"", "1WAY_LSD", "15WAY_LSD", "2WAY_LSD", "VARIABLE_LSD", "AYCC_LSD"}},
        {kFrontTire, PartCategory::kLastByte, tyres},
        {kRearTire, PartCategory::kLastByte, tyres},
        {kNos, 4, {"", "NOS"}},
        {kSupercharger, 6, {"", "SUPERCHARGER"}},
    };
    return categories;
}

}  // namespace zrvstock
