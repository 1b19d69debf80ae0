// What the launcher tells the user about one save: whether the game loads it, its career, its cars, its progress.
// Every text is ready to show, and nothing refers back to the save or the names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zrvsave {
struct SaveData;
}

namespace zrvstock {

struct GameNames;

enum class SaveVerdict { Loads = 0, LoadsWithNote = 1, WillNotLoad = 2 };

enum class SaveIssueKind { Note = 1, StopsLoading = 2 };

struct SaveIssueLine {
    SaveIssueKind kind = SaveIssueKind::Note;
    std::string title;
    std::string text;
};

struct SaveCarSetting {
    std::string label;
    std::string value;

    bool operator==(const SaveCarSetting&) const = default;
};

struct SaveCarRow {
    int slot = 0;
    bool driving = false;
    bool hasRecord = false;  // the game stores a car's record once it has been driven
    std::uint64_t carCode = 0;
    std::string name;
    std::string fullName;  // empty when it is the same as `name`
    bool nameFromDisc = false;
    int colourIndex = 0;  // 0-based
    std::string colourName;
    bool hasSwatch = false;
    std::uint8_t swatchRed = 0;
    std::uint8_t swatchGreen = 0;
    std::uint8_t swatchBlue = 0;
    std::int64_t odometerMetres = 0;
    double powerHp = 0;
    int weightKg = 0;
    int dayAdded = 0;  // 0-based
    std::string obtainedText;
    bool prizeCar = false;
    std::vector<std::string> parts;  // those that are not standard, tyres first
    std::string partsNote;
    std::vector<SaveCarSetting> settings;
};

struct SaveLicenceRow {
    std::string id;
    std::string name;
    std::string medals;  // one letter for each of the 16 tests: G, S, B, P or -
    bool passed = false;
    bool allGold = false;
    int golds = 0;
    int silvers = 0;
    int bronzes = 0;
    int testsWithResult = 0;
};

struct SaveEventRow {
    std::string id;
    std::string name;
    std::string hallName;
    int raceCount = 0;
    int racesRun = 0;
    int racesWon = 0;
    int points = 0;
    int firstRace = 0;  // the lowest race index with a result
};

struct SaveView {
    bool ok = false;  // the save was read; otherwise only `source`, `verdict` and one issue line tell anything
    std::string source;
    std::string saveName;
    bool needsRepair = false;
    std::int64_t dayIndex = 0;
    std::int64_t day = 1;  // as the game shows it
    std::string dateText;
    bool hasCredits = false;
    std::uint64_t credits = 0;
    std::int64_t driverPoints = 0;
    std::int64_t raceCount = 0;
    std::uint32_t raceWins = 0;
    std::int64_t prizeMoney = 0;
    std::uint32_t prizeCarCount = 0;
    std::int64_t distanceMetres = 0;
    std::optional<SaveVerdict> verdict;  // none for a save that the launcher cannot decode, and so cannot judge
    std::vector<SaveIssueLine> issues;   // the most serious first
    std::vector<std::string> notes;      // the technical notes
    std::vector<SaveCarRow> cars;        // the driven car first, then in garage order
    std::vector<SaveLicenceRow> licences;
    int coffeeBreaksDone = 0;
    int coffeeBreakCount = 5;
    int missionsDone = 0;
    int missionCount = 34;
    std::vector<SaveEventRow> events;  // those raced, by hall
    int eventRacesWon = 0;
    int eventRacesRun = 0;
    std::string championshipText;  // empty unless the game was saved during one
    std::vector<std::string> prizeCars;
    bool namesUsed = false;
};

// Without `names` the rows show codes, and there are no event rows.
SaveView buildSaveView(const zrvsave::SaveData& save, const GameNames* names);

// The line that tells whether the game will load the save.
std::string saveVerdictText(SaveVerdict verdict);

// The issue line that the Repair action belongs on; null when there is nothing to repair.
const SaveIssueLine* repairableIssue(const SaveView& view);

}  // namespace zrvstock
