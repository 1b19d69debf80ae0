// The records in which a save keeps the player's career: calendar, results, licences and Arcade mode.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zrvsave {

// Times are in milliseconds; this one stands for none.
inline constexpr std::uint32_t kNoTime = 359'999'999;

struct CareerFigures {
    std::array<std::int64_t, 2> points{};          // one counter for each of the game's two kinds of driving
    std::array<std::int64_t, 2> distanceMetres{};  // likewise
    std::int64_t races = 0;
    std::uint32_t racesWon = 0;
    std::int64_t prizeMoney = 0;
    std::uint32_t prizeCars = 0;

    bool operator==(const CareerFigures&) const = default;
};

// How a car came into the garage. A save may hold other numbers.
enum class AcquiredKind : std::uint8_t { Got = 0, BoughtNew = 1, BoughtUsed = 2, Traded = 3, Prize = 4 };

struct CalendarEntry {
    std::int64_t dayIndex = 0;
    std::optional<AcquiredKind> kind;
    std::optional<std::uint64_t> carCode;

    bool operator==(const CalendarEntry&) const = default;
};

struct RaceRecord {
    std::int32_t raceIndex = 0;  // a position in the spec database's race list
    std::uint32_t result = 0;

    int type() const { return static_cast<int>(result & 0xF); }
    bool isFinish() const { return type() == 2; }
    // 0 is a win; 8 and above do not count as run.
    int place() const { return static_cast<int>(result >> 4 & 0xF); }
    bool countsAsRun() const { return place() < 8; }
    int points() const { return static_cast<int>(result >> 16 & 0xFF); }

    bool operator==(const RaceRecord&) const = default;
};

struct BestTimeRecord {
    std::string key;  // "B-1" for a licence test, "mission-1", "coffee-1"
    std::vector<std::uint32_t> times;

    bool operator==(const BestTimeRecord&) const = default;
};

// A result is one of "1st" to "8th", "abandon", "gold", "silver", "bronze", "red", "failed", "view" and "none".
struct Licence {
    std::string id;  // "B", "A", "IB", "IA" or "S"
    std::array<std::string, 16> results;
    bool passed = false;  // every test has gold, silver, bronze or red
    bool allGold = false;
    std::int32_t golds = 0;
    std::int32_t silvers = 0;
    std::int32_t bronzes = 0;

    // Works the flags and counts out from the results.
    void countResults();

    bool operator==(const Licence&) const = default;
};

struct ProgressPart {
    std::vector<Licence> licences;
    std::array<std::string, 5> coffeeBreaks;
    std::array<std::string, 34> missions;

    bool operator==(const ProgressPart&) const = default;
};

struct RankingEntry {
    std::uint32_t time = 0;
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::optional<std::uint64_t> carCode;
    std::string name;

    bool operator==(const RankingEntry&) const = default;
};

struct CourseRecord {
    std::optional<std::uint64_t> courseCode;
    std::vector<RankingEntry> ranking;
    std::uint8_t bestScore = 0;

    bool operator==(const CourseRecord&) const = default;
};

struct ArcadePart {
    std::vector<CourseRecord> courseRecords;
    std::vector<CourseRecord> machineRecords;
    std::vector<std::uint64_t> cars;     // on offer
    std::vector<std::uint64_t> courses;  // on offer
    std::vector<std::uint64_t> favouriteCars;
    std::vector<std::uint64_t> favouriteCourses;

    bool operator==(const ArcadePart&) const = default;
};

}  // namespace zrvsave
