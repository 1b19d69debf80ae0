// The game's race files: rows over time, of which each car's last one counts, and a companion file of drivers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "util/types.h"

namespace zrvstock {

inline constexpr int kMostRaceCars = 8;
inline constexpr std::uint64_t kRaceTailBytes = 96 * 1024;
// Far more than a line for each of a race's cars takes up; a larger file of drivers is not read.
inline constexpr std::uint64_t kLargestRaceDriversFile = 64 << 10;

struct RaceLabRaceCar {
    std::int32_t car = 0;
    std::int32_t position = 0;  // 0 for none
    std::int32_t lapsDone = 0;
    bool isPlayer = false;
    bool finished = false;
    std::string role;  // "you", or "ai1" to "ai5"
    std::string driverName;
    std::string carName;
    std::uint32_t bestLapMs = 0;
    std::uint32_t raceTimeMs = 0;
};

struct RaceLabRace {
    Path path;
    std::string stamp;  // YYYYMMDD-HHMMSS
    std::uint32_t course = 0;
    std::int32_t laps = 0;
    bool hasDrivers = false;           // the companion file was read
    std::vector<RaceLabRaceCar> cars;  // by position, those without one last
    bool unreadable = false;           // its file is there but could not be read, so it has no cars
    bool driversUnreadable = false;    // likewise its companion file, so it has no drivers
    bool driversTooLarge = false;      // which is then larger than kLargestRaceDriversFile

    // Both are 0 when there is none.
    std::uint32_t fastestLapMs() const;
    std::uint32_t winnerTimeMs() const;
};

void parseRaceResult(RaceLabRace& race, std::string_view rows, std::optional<std::string_view> companion);

// The companion file of drivers beside a race's file.
Path raceDriversPath(const Path& race);

// Reads only the last kRaceTailBytes of the race's file, which the game may still be appending to. A file that has
// gone since it was listed is Missing.
ReadResult readRaceResult(RaceLabRace& race);

}  // namespace zrvstock
