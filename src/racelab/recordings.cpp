#include "racelab/recordings.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "platform/files.h"
#include "racelab/folders.h"
#include "racelab/text_fields.h"
#include "util/format.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

struct RecordingName {
    std::uint32_t course = 0;
    std::string stamp;
    std::string_view kind;
};

std::optional<RecordingName> parseRecordingName(std::string_view name) {
    constexpr std::string_view kExtension = ".csv";
    if (!name.starts_with("zrv-") || !name.ends_with(kExtension)) return std::nullopt;
    const TextFields parts = splitFields(name.substr(0, name.size() - kExtension.size()), '-');
    if (parts.size() < 5) return std::nullopt;
    return RecordingName{leadingUnsigned(parts[1]), format("%s-%s", parts[2], parts[3]), parts.back()};
}

// A race is only listed here: it is read once it is known to be among the newest. Whatever has a recording's name is
// one, so a folder or a link that leads nowhere in its place is told of as a file that cannot be read.
void addRecording(RaceLabRecordings& recordings, const FolderEntry& file) {
    const std::optional<RecordingName> name = parseRecordingName(file.name);
    if (!name) return;
    if (name->kind == "race") {
        recordings.races.push_back({.path = file.path, .stamp = name->stamp, .course = name->course});
    } else if (name->kind.starts_with("lap")) {
        RaceLabLap lap;
        const ReadResult read = readLapHeader(file.path, lap);
        if (read == ReadResult::Unreadable) recordings.unreadableLaps.add(file.path);
        lap.stamp = name->stamp;
        // A lap that was not completed, or a file that the game has only begun, is no fault.
        if (lap.lapTimeMs != 0) recordings.laps.push_back(std::move(lap));
    }
}

// Only the newest races are read. One whose file has gone is no longer there to list.
void readRaces(std::vector<RaceLabRace>& races) {
    std::vector<RaceLabRace> read;
    for (RaceLabRace& race : races) {
        if (readRaceResult(race) != ReadResult::Missing) read.push_back(std::move(race));
    }
    races = std::move(read);
}

AiCarNames lastRaceCarsOf(const std::vector<RaceLabRace>& races) {
    constexpr std::string_view kAiRole = "ai";
    AiCarNames names;
    const auto newest = std::ranges::find_if(races, &RaceLabRace::hasDrivers);
    if (newest == races.end()) return names;
    for (const RaceLabRaceCar& car : newest->cars) {
        const int number = car.role.starts_with(kAiRole) ? leadingInt(car.role.substr(kAiRole.size())) : 0;
        if (isAiCarNumber(number)) names[number - 1] = car.carName;
    }
    return names;
}

void clampSelection(int& selected, std::size_t count) {
    selected = std::max(std::min(selected, static_cast<int>(count) - 1), 0);
}

}  // namespace

void UnreadableFiles::add(const Path& path) {
    if (count++ == 0) first = pathToUtf8(path.filename());
}

void loadRaceLabRecordings(RaceLabRecordings& recordings, const Path& root) {
    std::vector<RaceLabLap>& laps = recordings.laps;
    std::vector<RaceLabRace>& races = recordings.races;
    laps.clear();
    races.clear();
    recordings.unreadableLaps = {};
    for (const FolderEntry& file : listFolder(raceLabLapsFolder(root))) addRecording(recordings, file);

    std::ranges::stable_sort(laps, std::greater{}, [](const RaceLabLap& lap) { return std::tie(lap.stamp, lap.lap); });
    std::ranges::stable_sort(races, std::greater{}, &RaceLabRace::stamp);
    races.resize(std::min(races.size(), kMostListedRaces));
    readRaces(races);

    recordings.lastRaceCars = lastRaceCarsOf(races);
    clampSelection(recordings.selectedLap, laps.size());
    clampSelection(recordings.selectedRace, races.size());
}

}  // namespace zrvstock
