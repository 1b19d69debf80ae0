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

// What one load does: the files that it looks at, and what it keeps of them for the next.
class RecordingsLoad {
public:
    explicit RecordingsLoad(RaceLabRecordings& recordings) : recordings_{recordings} {}

    // A race is only listed here: it is read once it is known to be among the newest. Whatever has a recording's name
    // is one, so a folder or a link that leads nowhere in its place is told of as a file that cannot be read.
    void add(const FolderEntry& file) {
        const std::optional<RecordingName> name = parseRecordingName(file.name);
        if (!name) return;
        if (name->kind == "race") {
            recordings_.races.push_back({.path = file.path, .stamp = name->stamp, .course = name->course});
        } else if (name->kind.starts_with("lap")) {
            addLap(file, name->stamp);
        }
    }

    // Only the newest races are read. One whose file has gone is no longer there to list.
    void readRaces() {
        std::vector<RaceLabRace> read;
        std::map<std::string, RaceRead, std::less<>> kept;
        for (RaceLabRace& race : recordings_.races) {
            // Looked at before they are read, so that a change in between shows at the next load.
            const FileLook look = lookAtFile(inspectPath(race.path), now_);
            const FileLook driversLook = lookAtFile(inspectPath(raceDriversPath(race.path)), now_);
            const std::string name = pathToUtf8(race.path.filename());
            auto before = recordings_.read.races.find(name);
            if (before != recordings_.read.races.end() && before->second.look.sameFile(look) &&
                before->second.driversLook.sameFile(driversLook)) {
                read.push_back(before->second.race);
                kept.insert(recordings_.read.races.extract(before));
                continue;
            }
            if (readRaceResult(race) == ReadResult::Missing) continue;
            // A file that another program holds may be read at the next load.
            if (!race.unreadable && (!race.driversUnreadable || race.driversTooLarge)) {
                kept.emplace(name, RaceRead{look, driversLook, race});
            }
            read.push_back(std::move(race));
        }
        recordings_.races = std::move(read);
        recordings_.read.races = std::move(kept);
    }

    void keepLapsRead() { recordings_.read.laps = std::move(lapsKept_); }

private:
    void addLap(const FolderEntry& file, const std::string& stamp) {
        auto before = recordings_.read.laps.find(file.name);
        const bool mayHaveGrown =
            before == recordings_.read.laps.end() || !before->second.look.settled || before->second.lap.lapTimeMs == 0;
        const FileLook look = lookAtFile(
            recordings_.read.folder.kept && mayHaveGrown ? inspectPath(file.path) : static_cast<const PathInfo&>(file),
            now_);
        LapRead lapRead;
        if (before != recordings_.read.laps.end() && before->second.look.sameFile(look)) {
            lapRead = std::move(recordings_.read.laps.extract(before).mapped());
        } else {
            lapRead.look = look;
            lapRead.read = readLapHeader(file.path, lapRead.lap);
            lapRead.lap.stamp = stamp;
        }
        if (lapRead.read == ReadResult::Unreadable) recordings_.unreadableLaps.add(file.path);
        // A lap that was not completed, or a file that the game has only begun, is no fault.
        if (lapRead.lap.lapTimeMs != 0) recordings_.laps.push_back(lapRead.lap);
        if (lapRead.read != ReadResult::Unreadable) lapsKept_.emplace(file.name, std::move(lapRead));
    }

    RaceLabRecordings& recordings_;
    FileTime now_ = FileTime::clock::now();
    std::map<std::string, LapRead, std::less<>> lapsKept_;
};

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
    RecordingsLoad load{recordings};
    for (const FolderEntry& file : listFolderAgain(raceLabLapsFolder(root), recordings.read.folder)) load.add(file);
    load.keepLapsRead();

    std::ranges::stable_sort(laps, std::greater{}, [](const RaceLabLap& lap) { return std::tie(lap.stamp, lap.lap); });
    std::ranges::stable_sort(races, std::greater{}, &RaceLabRace::stamp);
    races.resize(std::min(races.size(), kMostListedRaces));
    load.readRaces();

    recordings.lastRaceCars = lastRaceCarsOf(races);
    recordings.loaded = true;
    clampSelection(recordings.selectedLap, laps.size());
    clampSelection(recordings.selectedRace, races.size());
}

Refreshed<RaceLabRecordings, RecordingsRead> findRaceLabRecordings(RecordingsRead last, const Path& root) {
    RaceLabRecordings found{.read = std::move(last)};
    loadRaceLabRecordings(found, root);
    RecordingsRead kept = std::exchange(found.read, {});
    return {std::move(found), std::move(kept)};
}

RaceLabRecordings showRaceLabRecordings(RaceLabRecordings& shown, RaceLabRecordings found) {
    found.selectedLap = shown.selectedLap;
    found.selectedRace = shown.selectedRace;
    clampSelection(found.selectedLap, found.laps.size());
    clampSelection(found.selectedRace, found.races.size());
    return std::exchange(shown, std::move(found));
}

}  // namespace zrvstock
