/*
 * Gathers a car's technical figures by following references from one spec table to the next.
 * readCarPartTables loads the tables once, and fillTechnicalData then starts at the car's row of
 * standard parts, which refers to its engine, chassis, drivetrain and tyres. A tyre row needs one
 * more step, to the table of sizes. Missing rows travel through as empty readers, and the size
 * checks in the reading functions catch them.
 */
#include "disc/car_specs.h"

#include "util/bytes.h"

namespace zrvstock {
namespace {

using namespace zrvsave::spec_table;
using zrvsave::SpecCode;

// Where a row of standard parts refers to each part.
constexpr std::size_t kChassisAt = 40;
constexpr std::size_t kDrivetrainAt = 72;
constexpr std::size_t kEngineAt = 88;
constexpr std::size_t kFrontTyreAt = 192;
constexpr std::size_t kRearTyreAt = 200;

SpecCode referenceAt(ByteReader row, std::size_t offset) {
    return row.has(offset, 8) ? row.u64(offset) : zrvsave::kNoSpecCode;
}

// No bytes when the reference points into another table or at a row that is not there.
ByteReader rowOf(const SpecTable& table, std::uint32_t tableId, SpecCode reference) {
    // A reference carries both a table and a row. The table is compared first, because the same
    // row number in another table would name an unrelated part.
    const std::int32_t index =
        zrvsave::specCodeTable(reference) == tableId ? table.rowIndex(zrvsave::specCodeRow(reference)) : -1;
    return ByteReader(index < 0 ? ByteSpan() : ByteSpan(table.rows[static_cast<std::size_t>(index)]));
}

void readEngine(CatalogueCar& car, ByteReader engine) {
    // Power and torque end at byte 30, so they are taken together or not at all, and engineKnown
    // vouches for both.
    if (engine.size() < 30) return;
    car.powerPs = engine.u16(26);
    car.torque = engine.u16(28);
    car.engineKnown = true;
}

void readChassis(CatalogueCar& car, ByteReader chassis) {
    if (chassis.size() < 8) return;
    car.lengthMm = chassis.u16(0);
    car.heightMm = chassis.u16(2);
    car.wheelbaseMm = chassis.u16(4);
    car.weightKg = chassis.u16(6);
    // Checked apart from the other figures, so a shorter row still gives the measurements. Without
    // a usable value the default 0 remains, which weightBalanceText shows as "-".
    if (chassis.size() > 28 && chassis.u8(28) < 100) car.frontWeightPercent = chassis.u8(28);
}

void readDrivetrain(CatalogueCar& car, ByteReader drivetrain) {
    if (drivetrain.size() > 16 && drivetrain.u8(16) < 4) car.drivetrain = drivetrain.u8(16);
}

TyreSize sizeOfTyre(ByteReader tyre, const SpecTable& sizes) {
    const ByteReader size = rowOf(sizes, kTireSize, referenceAt(tyre, 0));
    if (size.size() < 4) return {};
    // Width and aspect are stored in steps of 5 and the rim in tenths of an inch: bytes 45, 9 and
    // 170 give 225/45R17.
    return {.width = size.u8(3) * 5, .aspect = size.u8(0) * 5, .rim = size.u8(2) / 10};
}

}  // namespace

bool readCarPartTables(const zrvsave::ZrvDisc& disc, CarPartTables& tables, std::string& error) {
    if (!readSpecTable(disc, "DEFAULT_PARTS", tables.defaultParts, error)) return false;
    // Messages about the optional tables end here, so `error` does not report a failure when the
    // function returns true.
    std::string ignored;
    readSpecTable(disc, "ENGINE", tables.engines, ignored);
    readSpecTable(disc, "CHASSIS", tables.chassis, ignored);
    readSpecTable(disc, "DRIVETRAIN", tables.drivetrains, ignored);
    readSpecTable(disc, "FRONTTIRE", tables.frontTyres, ignored);
    readSpecTable(disc, "REARTIRE", tables.rearTyres, ignored);
    readSpecTable(disc, "TIRESIZE", tables.tyreSizes, ignored);
    return true;
}

void fillTechnicalData(CatalogueCar& car, SpecCode defaultParts, const CarPartTables& tables) {
    const ByteReader parts = rowOf(tables.defaultParts, kDefaultParts, defaultParts);
    readEngine(car, rowOf(tables.engines, kEngine, referenceAt(parts, kEngineAt)));
    readChassis(car, rowOf(tables.chassis, kChassis, referenceAt(parts, kChassisAt)));
    readDrivetrain(car, rowOf(tables.drivetrains, kDrivetrain, referenceAt(parts, kDrivetrainAt)));
    car.frontTyre =
        sizeOfTyre(rowOf(tables.frontTyres, kFrontTire, referenceAt(parts, kFrontTyreAt)), tables.tyreSizes);
    car.rearTyre = sizeOfTyre(rowOf(tables.rearTyres, kRearTire, referenceAt(parts, kRearTyreAt)), tables.tyreSizes);
}

}  // namespace zrvstock
