// The differences between two saves, field by field.
#pragma once

#include <string>
#include <vector>

#include "save/save_data.h"

namespace zrvsave {

// The names of the fields that an edit may change. Any other field has a name that no edit expects.
namespace field {

inline constexpr const char* kPlayerName = "player name";
inline constexpr const char* kCredits = "credits";
inline constexpr const char* kOil = "oil";
inline constexpr const char* kDirt = "dirtiness";
inline constexpr const char* kBodyWear = "body life";
inline constexpr const char* kRigidityFlag = "rigidity flag";
inline constexpr const char* kCalendarCount = "calendar count";
inline constexpr const char* kNewCalendarEntry = "calendar entry";
inline constexpr const char* kToday = "calendar today";
inline constexpr const char* kArcadeCars = "Arcade car list";

std::string garageEntry(int slot);
// The byte of a car's bought parts that holds this bit.
std::string ownedParts(std::size_t bit);

}  // namespace field

struct FieldChange {
    std::string name;
    std::string detail;  // which car, or the two values; may be empty
};

// Covers every field of the model and, as "remaining bytes", every byte of the files that belongs to none.
std::vector<FieldChange> compareSaves(const SaveData& before, const SaveData& after);

}  // namespace zrvsave
