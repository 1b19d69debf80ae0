// The timing tower: its measures, its columns, the race that its samples show, and the texts that explain it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hud/tower_drivers.h"
#include "settings/hud_placement.h"

namespace zrvstock {

// Measures are fractions of the tower's unit: the picture's height times the tower's size factor.
inline constexpr float kTowerRowHeight = 0.05F;
inline constexpr float kTowerHeaderHeight = 0.03F;
inline constexpr float kTowerMargin = 0.012F;
inline constexpr float kTowerPlaceWidth = 0.055F;

struct TowerSampleCar {
    int place;
    int car;  // the game's number for it, which also picks its colour; 0 is the player's
    std::string_view carName;
    std::string_view code;
    std::string_view gap;
    std::string_view interval;
    std::string_view best;
    std::string_view last;

    constexpr bool isYou() const { return car == 0; }
    constexpr bool holdsBestLap() const { return place == 1; }
};

inline constexpr std::array<TowerSampleCar, 6> towerSampleRows{{
    {1, 3, "Honda S500 '63", "HS5", "LEAD", "", "1'01.069", "1'01.069"},
    {2, 2, "Daihatsu Midget '63", "DMI", "+1.204", "+1.204", "1'02.410", "1'02.410"},
    {3, 0, "Ford Ka '01", "FKA", "+2.877", "+1.673", "1'03.802", "1'03.802"},
    {4, 5, "Honda N360 '67", "HN3", "+4.103", "+1.226", "1'04.115", "1'04.230"},
    {5, 1, "VW Beetle 1100 Standard '49", "VBE", "+6.550", "+2.447", "1'05.006", "1'05.006"},
    {6, 4, "Subaru 360 '58", "S36", "+9.012", "+2.462", "1'06.645", "1'06.645"},
}};

struct TowerColumn {
    std::uint32_t bit;
    float width;
    std::string_view TowerSampleCar::*text;
    std::string_view word;
    std::string_view heading;
    std::string_view shortLabel;
    std::string_view label;
    std::string_view meaning;
};

inline constexpr std::array<TowerColumn, 4> kTowerColumns{{
    {kTowerGap, 0.115F, &TowerSampleCar::gap, "gap", "GAP", "Gap", "Gap to the leader", "GAP: behind the leader"},
    {kTowerInterval, 0.115F, &TowerSampleCar::interval, "int", "INT", "Interval", "Gap to the car ahead",
     "INT: behind the car ahead"},
    {kTowerBest, 0.135F, &TowerSampleCar::best, "best", "BEST", "Best lap", "Best lap",
     "BEST: each car's best lap (purple: the quickest this race)"},
    {kTowerLast, 0.135F, &TowerSampleCar::last, "last", "LAST", "Last lap", "Last lap", "LAST: its last lap"},
}};

// These two hold a stored value to its range.
TowerNames towerNamesChoice(const FullHudWidget& tower);
int towerRowCount(const FullHudWidget& tower);

float towerNameColumnWidth(TowerNames names);
float towerWidth(const FullHudWidget& tower);

// The widest that a driver's name may be with its car's code.
constexpr float towerNameWidth(float unit) { return 0.1885F * unit; }

// The samples' font has only ASCII: Latin letters lose their accents and everything else becomes "?".
std::string transliterate(std::string_view text);

// A driver's name is shortened until it `fits` with the car's code after it, or else stands alone.
std::string towerNameText(TowerNames names, const TowerSampleCar& car, const TowerDrivers& drivers,
                          const std::function<bool(const std::string&)>& fits);

struct TowerSampleRow {
    TowerSampleCar car;
    std::string name;
};

std::vector<TowerSampleRow> buildTowerRows(const FullHudWidget& tower, const TowerDrivers& drivers,
                                           const std::function<bool(const std::string&)>& fits);

std::string towerLegendText(const FullHudWidget& tower);
std::string towerRowsText(const FullHudWidget& tower);

struct TowerNamesNote {
    std::string text;
    bool isWarning = false;  // drivers' names are chosen, and there are none to show
};

TowerNamesNote towerNamesNote(const FullHudWidget& tower, const TowerDrivers& drivers);

}  // namespace zrvstock
