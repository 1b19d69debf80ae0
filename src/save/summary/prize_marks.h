// Marks the rows of the prize table with how far a save has come towards each.
#pragma once

#include "disc/prize_table.h"
#include "save/summary/game_progress.h"

namespace zrvstock {

// Sets `state` and `status` of the rows that `progress` says something about.
void markPrizeRows(PrizeTable& table, const GameProgress& progress);

// The prize table, marked when `progress` is given and its save was read.
PrizeTable buildPrizeTable(const CarCatalogue& catalogue, const GameNames* names, const GameProgress* progress);

}  // namespace zrvstock
