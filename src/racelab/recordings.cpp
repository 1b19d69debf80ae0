#include "racelab/recordings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "platform/files.h"
#include "racelab/folders.h"
#include "racelab/text_fields.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// A lap whose file the game may still be writing, or had only begun, is looked at again at every load.
bool mayStillGrow(const LapRead& read) { return !read.look.settled || read.lap.lapTimeMs == 0; }

struct RecordingName {
    std::uint32_t course = 0;
    std::string stamp;
    std::string_view kind;
};

// Taken apart in place, as a load does for each file of a folder of many thousands.
std::optional<RecordingName> parseRecordingName(std::string_view name) {
    constexpr std::string_view kExtension = ".csv";
    if (!name.starts_with("zrv-") || !name.ends_with(kExtension)) return std::nullopt;
    std::string_view rest = name.substr(0, name.size() - kExtension.size());
    std::array<std::string_view, 4> parts;  // "zrv", the course, the day and the time; the kind ends the name
    for (std::string_view& part : parts) {
        const std::size_t end = rest.find('-');
        if (end == std::string_view::npos) return std::nullopt;
        part = rest.substr(0, end);
        rest.remove_prefix(end + 1);
    }
    std::string stamp{parts[2]};
    stamp += '-';
    stamp += parts[3];
    return RecordingName{leadingUnsigned(parts[1]), std::move(stamp), rest.substr(rest.rfind('-') + 1)};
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

    // Only the newest races are read. One whose file has gone is no longer there to list. Gives whether all of those
    // that are listed are kept for the next load.
    bool readRaces() {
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
        const bool everyRaceKept = kept.size() == read.size();
        recordings_.races = std::move(read);
        recordings_.read.races = std::move(kept);
        return everyRaceKept;
    }

    void keepLapsRead() {
        recordings_.read.laps = std::move(lapsKept_);
        recordings_.read.unsettledLaps = std::move(unsettled_);
    }

private:
    // What the last load read of a file that looks the same is taken over as it is, with its place in the map, so that
    // a load of many thousand laps of which few changed makes little anew.
    void addLap(const FolderEntry& file, const std::string& stamp) {
        LapsRead& last = recordings_.read.laps;
        const auto before = last.find(file.name);
        const bool known = before != last.end();
        const FileLook look = lookAtFile(recordings_.read.folder.kept && (!known || mayStillGrow(before->second))
                                             ? inspectPath(file.path)
                                             : static_cast<const PathInfo&>(file),
                                         now_);
        auto at = lapsKept_.end();
        if (known && before->second.look.sameFile(look)) {
            at = lapsKept_.insert(last.extract(before)).position;
        } else {
            at = lapsKept_.emplace(file.name, LapRead{.look = look}).first;
            at->second.read = readLapHeader(file.path, at->second.lap);
            at->second.lap.stamp = stamp;
        }
        const LapRead& lapRead = at->second;
        // A lap that was not completed, or a file that the game has only begun, is no fault.
        if (lapRead.lap.lapTimeMs != 0) recordings_.laps.add(file.name, lapRead.lap);
        if (lapRead.read == ReadResult::Unreadable) {
            recordings_.unreadableLaps.add(file.path);
            lapsKept_.erase(at);
        } else if (mayStillGrow(lapRead)) {
            unsettled_.push_back({file.name, file.path});
        }
    }

    using LapsRead = std::map<std::string, LapRead, std::less<>>;

    RaceLabRecordings& recordings_;
    FileTime now_ = FileTime::clock::now();
    LapsRead lapsKept_;
    std::vector<UnsettledLap> unsettled_;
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

// From the folder's listing, which the caller has brought up to date.
void makeRecordings(RaceLabRecordings& recordings) {
    const KeptListing& folder = recordings.read.folder;
    RaceLabLapList& laps = recordings.laps;
    std::vector<RaceLabRace>& races = recordings.races;
    laps = RaceLabLapList{folder.folder};
    // Each lap's stamp is shorter than its name.
    std::size_t textBytes = 0;
    for (const FolderEntry& file : folder.entries) textBytes += 2 * file.name.size();
    laps.reserve(folder.entries.size(), textBytes);
    races.clear();
    recordings.unreadableLaps = {};
    RecordingsLoad load{recordings};
    for (const FolderEntry& file : folder.entries) load.add(file);
    load.keepLapsRead();

    laps.sortNewestFirst();
    recordings.fastestLaps = fastestLapsByCourse(laps);
    std::ranges::stable_sort(races, std::greater{}, &RaceLabRace::stamp);
    races.resize(std::min(races.size(), kMostListedRaces));
    const bool everyRaceKept = load.readRaces();
    recordings.read.everyFileKept = everyRaceKept && recordings.unreadableLaps.count == 0;

    recordings.lastRaceCars = lastRaceCarsOf(races);
    recordings.loaded = true;
    clampSelection(recordings.selectedLap, laps.size());
    clampSelection(recordings.selectedRace, races.size());
}

// Whether each file that a load would look at again, in a folder whose listing still holds, looks as the last load
// found it: the laps that the game may still have been writing, and the races with their files of drivers.
bool looksAsLastRead(const RecordingsRead& last) {
    const FileTime now = FileTime::clock::now();
    const auto same = [&](const FileLook& was, const Path& path) {
        return was.sameFile(lookAtFile(inspectPath(path), now));
    };
    for (const UnsettledLap& lap : last.unsettledLaps) {
        if (!same(last.laps.find(lap.name)->second.look, lap.path)) return false;
    }
    for (const auto& [name, race] : last.races) {
        if (!same(race.look, race.race.path) || !same(race.driversLook, raceDriversPath(race.race.path))) return false;
    }
    return true;
}

}  // namespace

void UnreadableFiles::add(const Path& path) {
    if (count++ == 0) first = pathToUtf8(path.filename());
}

void loadRaceLabRecordings(RaceLabRecordings& recordings, const Path& root) {
    listFolderAgain(raceLabLapsFolder(root), recordings.read.folder);
    makeRecordings(recordings);
}

Refreshed<RecordingsNews, RecordingsRead> findRaceLabRecordings(RecordingsRead last, const Path& root) {
    listFolderAgain(raceLabLapsFolder(root), last.folder);
    if (last.folder.kept && last.everyFileKept && looksAsLastRead(last)) return {std::nullopt, std::move(last)};
    RaceLabRecordings found{.read = std::move(last)};
    makeRecordings(found);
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
