// An AI driver, the built-in ones, and the text of drivers.json.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zrvstock {

// The launcher uses the three texts. The figures belong to the game and the Race Lab program, and only pass through.
struct RaceLabDriver {
    std::string id;
    std::string name;
    std::string style;
    double pace = 1.0;
    std::int32_t speedPct = 0;
    std::int32_t brakeM = 0;
    std::int32_t mistakes = 0;
    std::int32_t aggression = 1;
    std::int32_t avoid = 1;

    bool operator==(const RaceLabDriver&) const = default;
};

using RaceLabDrivers = std::vector<RaceLabDriver>;

// One text for each AI car. AI car k, at index k - 1, is the k-th car of a race that is not the player's.
inline constexpr int kAiCarCount = 5;
using AiCarNames = std::array<std::string, kAiCarCount>;

constexpr bool isAiCarNumber(int number) { return number >= 1 && number <= kAiCarCount; }

RaceLabDrivers builtInRaceLabDrivers();

// `now` is in seconds since 1970, here and wherever the Race Lab asks for it.
std::string raceLabDriversJson(const RaceLabDrivers& drivers, std::int64_t now);
// One driver's object, as drivers.json holds it.
std::string raceLabDriverJson(const RaceLabDriver& driver);
// Nothing unless the text is JSON with a "drivers" array, which may be empty.
std::optional<RaceLabDrivers> parseRaceLabDrivers(std::string_view text);

std::string shownDriverName(const RaceLabDriver& driver);
// At most two ASCII characters, or "?".
std::string driverInitials(std::string_view name);

}  // namespace zrvstock
