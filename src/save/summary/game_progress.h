// How far a save has come: completion, licences, missions, every event of the disc, and the Arcade mode's records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "disc/completion_list.h"
#include "disc/event_ids.h"
#include "save/summary/save_view.h"

namespace zrvstock {

// A licence test, a mission or a coffee break.
struct TestResult {
    std::string key;             // "B-1", "mission-1", "coffee-1"
    std::string name;            // empty without the disc's names
    char medal = kNoMedal;       // G, S, B, P or -
    std::uint32_t bestTime = 0;  // milliseconds; 0 for none
};

struct LicenceProgress {
    std::string id;
    std::string name;
    std::vector<TestResult> tests;
    bool passed = false;
    bool allGold = false;
    int golds = 0;
    int silvers = 0;
    int bronzes = 0;
    int testsDone = 0;
};

struct RaceProgress {
    static constexpr int kNoFinish = 15;

    int index = 0;  // in the disc's race list
    std::string name;
    int position = kNoFinish;  // 0-based
    int points = 0;
    bool placed = false;  // among the first eight
};

struct EventProgress {
    std::string id;
    std::string name;
    std::string hallName;
    int hallRank = 0;
    int firstRace = 0;
    std::vector<RaceProgress> races;
    int won = 0;
    int placed = 0;
    int points = 0;
};

// What the Arcade mode keeps of one course. The time, car, date and name are those of its best entry.
struct CourseRecordRow {
    std::string course;  // the label
    std::string courseName;
    int bestScore = 0;
    std::uint32_t bestTime = 0;  // milliseconds; 0 for none
    std::string carName;
    std::string date;
    std::string entryName;
    std::uint32_t entryCount = 0;
};

struct GameProgress {
    bool ok = false;  // the save was read; `view` is filled either way
    SaveView view;
    std::int64_t distanceMetres = 0;  // both kinds of driving
    std::uint64_t raceCount = 0;
    std::uint32_t raceWins = 0;
    int eventRaceCount = 0;
    int eventRacesWon = 0;
    CompletionCount completion;
    std::vector<LicenceProgress> licences;
    std::vector<EventProgress> events;  // by hall, raced or not
    std::vector<TestResult> missions;
    std::vector<TestResult> coffeeBreaks;
    std::vector<CourseRecordRow> arcadeCourses;
    std::vector<CourseRecordRow> machineRecords;
    std::int64_t arcadeCarCount = 0;
    std::int64_t arcadeCourseCount = 0;
    std::vector<std::string> favouriteCars;
    std::vector<std::string> favouriteCourses;
    int courseScoreTotal = 0;
};

// Without `names` there is no completion rate and no events. Nothing here reads the disc: the names bring its
// completion list.
GameProgress readGameProgress(const zrvsave::SaveData& save, const GameNames* names);

// How many of the list's races the save has won.
CompletionCount countCompletion(const zrvsave::SaveData& save, const CompletionList& list);

}  // namespace zrvstock
