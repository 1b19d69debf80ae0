// A car's technical data, gathered from the spec tables of its standard parts.
#pragma once

#include <cstdint>
#include <string>

#include "disc/car_catalogue.h"
#include "disc/spec_code.h"
#include "disc/spec_table.h"

namespace zrvstock {

struct CarPartTables {
    SpecTable defaultParts;
    SpecTable engines;
    SpecTable chassis;
    SpecTable drivetrains;
    SpecTable frontTyres;
    SpecTable rearTyres;
    SpecTable tyreSizes;
};

// Fails only without the table of standard parts. Any other table that cannot be read stays empty.
bool readCarPartTables(const zrvsave::ZrvDisc& disc, CarPartTables& tables, std::string& error);

// Follows the car's reference to its standard parts. What a missing or short row would give stays as it is.
void fillTechnicalData(CatalogueCar& car, zrvsave::SpecCode defaultParts, const CarPartTables& tables);

}  // namespace zrvstock
