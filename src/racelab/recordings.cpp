#include "racelab/recordings.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

#include "platform/files.h"
#include "racelab/folders.h"
#include "racelab/text_fields.h"
#include "util/format.h"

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

// A race is only listed here: it is read once it is known to be among the newest.
void addRecording(RaceLabRecordings& recordings, const FolderEntry& file) {
    const std::optional<RecordingName> name = parseRecordingName(file.name);
    if (!name || file.kind != PathKind::File) return;
    if (name->kind == "race") {
        recordings.races.push_back({.path = file.path, .stamp = name->stamp, .course = name->course});
    } else if (name->kind.starts_with("lap")) {
        RaceLabLap lap = readLapHeader(file.path);
        lap.stamp = name->stamp;
        if (lap.lapTimeMs != 0) recordings.laps.push_back(std::move(lap));
    }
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

void loadRaceLabRecordings(RaceLabRecordings& recordings, const Path& root) {
    std::vector<RaceLabLap>& laps = recordings.laps;
    std::vector<RaceLabRace>& races = recordings.races;
    laps.clear();
    races.clear();
    for (const FolderEntry& file : listFolder(raceLabLapsFolder(root))) addRecording(recordings, file);

    std::ranges::stable_sort(laps, std::greater{}, [](const RaceLabLap& lap) { return std::tie(lap.stamp, lap.lap); });
    std::ranges::stable_sort(races, std::greater{}, &RaceLabRace::stamp);
    races.resize(std::min(races.size(), kMostListedRaces));
    for (RaceLabRace& race : races) readRaceResult(race);

    recordings.lastRaceCars = lastRaceCarsOf(races);
    clampSelection(recordings.selectedLap, laps.size());
    clampSelection(recordings.selectedRace, races.size());
}

}  // namespace zrvstock
