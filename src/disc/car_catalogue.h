// Every car of the game with its technical data, and the lists that say where it is sold or won.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "disc/load_serial.h"
#include "disc/zrv_disc.h"
#include "util/types.h"

namespace zrvstock {

struct GameNames;

struct TyreSize {
    std::int32_t width = 0;   // mm
    std::int32_t aspect = 0;  // per cent
    std::int32_t rim = 0;     // inches

    bool operator==(const TyreSize&) const = default;
};

// A figure that the disc does not give is 0.
struct CatalogueCar {
    std::uint32_t id = 0;
    std::string label;
    std::string displayName;
    std::string fullName;
    std::string maker;
    std::int32_t price = 0;  // credits, new
    std::int32_t year = 0;
    bool rowFlag = false;      // a race car
    std::int32_t rowCode = 0;  // 0 and 33: the game has no tune shop for the car
    std::int32_t powerPs = 0;
    std::int32_t torque = 0;  // hundredths of kgfm
    std::int32_t weightKg = 0;
    std::int32_t lengthMm = 0;
    std::int32_t heightMm = 0;
    std::int32_t wheelbaseMm = 0;
    std::int32_t frontWeightPercent = 0;
    std::int32_t drivetrain = -1;  // 0 FR, 1 FF, 2 4WD, 3 MR; -1 not given
    TyreSize frontTyre;
    TyreSize rearTyre;
    bool engineKnown = false;  // power and torque are valid
};

// The fields are named after the game's five parallel lists.
struct PrizeListRow {
    std::string condition;  // what wins the prize: "win", "license", "weeks", ...
    std::string detail;     // the condition's argument
    std::string type;       // "car", "course", "paper", ...
    std::string content;    // the car's or course's label
    std::string content2;   // a colour number, "ending", a course's place, or "-"

    bool operator==(const PrizeListRow&) const = default;
};

struct PrizeCondition {
    std::string condition;
    std::string detail;
    std::string content2;

    bool operator==(const PrizeCondition&) const = default;
};

struct CataloguePrizeCar {
    std::uint32_t id = 0;
    std::string label;
    std::vector<PrizeCondition> conditions;
    bool soldNew = false;
    bool soldUsed = false;
};

struct CarCatalogue {
    using LabelSet = std::set<std::string, std::less<>>;

    std::unique_ptr<zrvsave::ZrvDisc> disc;  // kept for the pictures and the used-car lists; may be null
    Bytes disabledPicture;                   // the game's placeholder picture
    std::map<std::uint32_t, CatalogueCar> cars;
    std::map<std::string, std::uint32_t, std::less<>> carIdsByLabel;
    std::vector<CataloguePrizeCar> prizeCars;  // in order of first appearance in the prize list
    std::vector<PrizeListRow> prizeRows;
    std::uint64_t prizeRowCount = 0;
    mutable std::map<std::int32_t, LabelSet> usedCarWeeks;  // the weeks read so far
    std::uint64_t serial = nextLoadSerial();

    const CatalogueCar* findById(std::uint64_t id) const;
    const CatalogueCar* findByLabel(std::string_view label) const;
    // Reads each week's list once and remembers it, so only one thread may ask.
    bool isUsedCarOfWeek(std::int32_t week, std::string_view label) const;
};

// Null with `error` set when the disc or its car table cannot be read. Without names the cars have no labels,
// names or makers. Gives up once `stop` is asked; the catalogue's disc then reads no more pictures either.
std::shared_ptr<CarCatalogue> buildCarCatalogue(const Path& discPath, const GameNames* gameNames, std::string& error,
                                                std::stop_token stop = {});

}  // namespace zrvstock
