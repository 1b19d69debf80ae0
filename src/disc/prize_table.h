// Everything that ZR Mode gives away and what wins it, as ready-made texts built from the disc's prize list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

struct CarCatalogue;
struct GameNames;

struct Prize {
    std::string type;   // "car", "paper", "course" or another word of the disc
    std::string label;  // of the car or course
    std::string name;
    std::uint32_t carId = 0;  // 0 unless it is a car of the catalogue
    std::string detail;
    int colourIndex = -1;  // 0-based, when the car always comes in one colour
};

enum class PrizeState { Unmarked = -1, NotYet = 0, Partly = 1, Done = 2 };

// One thing to win.
struct PrizeRow {
    std::string key;  // "kind:id", unique in the table
    std::string title;
    bool titleFromGame = true;
    std::string detail;
    std::string howToWin;
    std::vector<Prize> prizes;
    PrizeState state = PrizeState::Unmarked;  // with `status`, set from a save (save/summary/prize_marks.h)
    std::string status;
};

struct PrizeGroup {
    std::string key;
    std::string title;
    std::string description;
    bool titleFromGame = true;
    std::vector<PrizeRow> rows;
};

// Always thirteen groups: the eight halls, then "maker", "license", "mission", "achievement" and "weeks".
using PrizeTable = std::vector<PrizeGroup>;

// The table without progress marks. Without `names` every text is the launcher's own.
PrizeTable buildPrizeTable(const CarCatalogue& catalogue, const GameNames* names);

// The sort rank of a car-maker row by the country in its key.
int regionOrder(std::string_view rowKey);

}  // namespace zrvstock
