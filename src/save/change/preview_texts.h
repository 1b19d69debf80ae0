// The wording of a preview: its question, its button, its lines, and the fields that go with them.
#pragma once

#include "save/change/change_plan.h"
#include "save/save_repair.h"

namespace zrvstock {

// For a change that is known to go through on `save`. An added car's `newSlot` must be set.
void describeEdit(const zrvsave::SaveData& save, const GarageChange& change, const GameNames* names,
                  GarageChangePreview& preview);

void describeRepair(const zrvsave::RepairReport& report, GarageChangePreview& preview);

}  // namespace zrvstock
