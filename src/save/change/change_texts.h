// The checks and texts beside the garage's buttons, and the message of a finished change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "save/change/garage_change.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr std::size_t kLongestPlayerName = 10;
// Up to this much wear the game counts a body as fresh.
inline constexpr double kFreshBodyKm = 500;

// Reasons that both a disabled button and a refused plan give.
namespace refusal {

inline constexpr const char* kNoSave = "No ZRV save to change.";
inline constexpr const char* kNoCredits = "This save has no credits to pay with.";
inline constexpr const char* kNoRigidity = "This car does not have Increase Rigidity.";
inline constexpr const char* kNeverDriven =
    "ZRV keeps this car's condition once you have taken it out: get in it once in ZRV first.";
inline constexpr const char* kConditionFixed = "ZRV keeps this car's condition as it is.";
inline constexpr const char* kNoTuneShop =
    "ZRV has no tune shop for this car, so it never offers the Rigidity Refresher Plan for it.";

}  // namespace refusal

// Empty when the game's name entry could produce the name; otherwise why not.
std::string checkPlayerName(std::string_view name);
// The same, and also refused when the save has that name already.
std::string checkNewPlayerName(std::string_view name, std::string_view currentName);

// Empty when the service can be offered for the car; otherwise why not.
std::string carConditionNote(const GarageView& view, const GarageView::Car& car, GarageChangeKind kind);

// `names` may be null.
std::string carColourName(const GameNames* names, std::uint32_t carId, int colourIndex, bool black);
std::string changeColourName(const GarageChange& change, const GameNames* names);

// The request's car name, or just "car".
std::string changeCarName(const GarageChange& change);

std::string garageChangeDoneMessage(const GarageChange& change, const Path& backupPath);

// "Cr. 50,000"
std::string formatCredits(std::uint64_t credits);
// "99.9 km", "1,235 km"
std::string formatKm(double km);

}  // namespace zrvstock
