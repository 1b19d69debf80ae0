#include "racelab/roster.h"

#include <algorithm>

#include "platform/file_changes.h"
#include "racelab/folders.h"
#include "util/dates.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The file as it was read. `drivers` is empty unless the text made sense.
struct RosterFile {
    PathInfo info;
    bool read = false;
    std::string text;
    std::optional<RaceLabDrivers> drivers;
};

// The path is inspected before it is read: a change in between then shows at the next look.
RosterFile readRosterFile(const Path& path) {
    RosterFile file{.info = inspectPath(path)};
    file.read = readWholeFile(path, file.text, kLargestDriversJson) == ReadResult::Ok;
    return file;
}

FileLook stampOf(const PathInfo& info, std::int64_t now) { return lookAtFile(info, timeToFileTime(now)); }

std::optional<RaceLabDrivers>& driversOf(RosterFile& file) {
    if (file.read && !file.drivers) file.drivers = parseRaceLabDrivers(file.text);
    return file.drivers;
}

// Whether writing over the file loses nothing that the roster does not hold.
bool agrees(RosterFile& file, const RaceLabRoster& roster) {
    if (file.info.kind == PathKind::Missing) return true;
    if (file.read && file.text == roster.storedText) return true;
    // Written in another way, the same drivers are no loss either. Only a rare load or save comes this far.
    const std::optional<RaceLabDrivers>& drivers = driversOf(file);
    return drivers && (drivers->empty() || drivers == parseRaceLabDrivers(roster.storedText));
}

bool mayOverwrite(const Path& path, const RaceLabRoster& roster) {
    if (roster.stamp.sameFile(inspectPath(path))) return roster.fileAgrees;
    RosterFile file = readRosterFile(path);
    return agrees(file, roster);
}

void takeFile(RaceLabRoster& roster, RosterFile& file) {
    std::optional<RaceLabDrivers>& drivers = driversOf(file);
    roster.storedText = drivers ? std::move(file.text) : std::string{};
    roster.fileAgrees = drivers || file.info.kind == PathKind::Missing;
    roster.driversFromFile = drivers && !drivers->empty();
    roster.drivers = roster.driversFromFile ? std::move(*drivers) : builtInRaceLabDrivers();
    ++roster.revision;
}

std::string fileName(const Path& path) { return pathToUtf8(path.filename()); }

std::string unusedDriverId(const RaceLabDrivers& drivers, std::int64_t now) {
    for (;; ++now) {
        std::string id = format("d%llx", now);
        if (std::ranges::count(drivers, id, &RaceLabDriver::id) == 0) return id;
    }
}

}  // namespace

void RaceLabRoster::beginRename(int index) {
    renameIndex = index;
    renameText = drivers[index].name;
}

bool RaceLabRoster::commitRename(AiCarNames& picks) {
    RaceLabDriver& driver = drivers[renameIndex];
    endRename();
    const std::string name = trim(renameText);
    if (name.empty()) return false;
    // An empty pick is a car without a driver, not a car with the nameless one.
    if (!driver.name.empty()) std::ranges::replace(picks, driver.name, name);
    driver.name = name;
    ++revision;
    return true;
}

void RaceLabRoster::removeRenamedDriver() {
    drivers.erase(drivers.begin() + renameIndex);
    endRename();
    ++revision;
}

void RaceLabRoster::addDriver(std::int64_t now) {
    drivers.push_back(
        {.id = unusedDriverId(drivers, now), .name = "New driver", .speedPct = 2, .brakeM = 2, .mistakes = 1});
    ++revision;
    beginRename(static_cast<int>(drivers.size()) - 1);
}

void RaceLabRoster::restoreDefaults() {
    drivers = builtInRaceLabDrivers();
    ++revision;
    endRename();
}

std::optional<RosterSave> loadRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now, bool maySave) {
    if (roster.renaming()) return std::nullopt;
    const Path path = raceLabDriversPath(root);
    if (roster.stamp.sameFile(inspectPath(path))) return std::nullopt;

    RosterFile file = readRosterFile(path);
    // A file that could not be read is tried again at the next load.
    roster.stamp = file.read || file.info.kind == PathKind::Missing ? stampOf(file.info, now) : FileLook{};
    if (!roster.unsaved) {
        if (!file.read || file.text != roster.storedText || roster.storedText.empty()) takeFile(roster, file);
        return std::nullopt;
    }
    // The roster on screen is the user's, and only a file that now holds more than it did may change that.
    roster.fileAgrees = agrees(file, roster);
    const std::optional<RaceLabDrivers>& drivers = driversOf(file);
    if (roster.fileAgrees || !drivers || !maySave) return std::nullopt;
    RosterSave save = saveRaceLabDrivers(roster, root, now);
    save.afterLoad = true;
    return save;
}

RosterSave saveRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now) {
    const Path path = raceLabDriversPath(root);
    std::string text = raceLabDriversJson(roster.drivers, now);
    RosterSave save{.afterFailure = roster.unsaved, .file = path};
    FileReplacement replaced = replaceFile(path, text, !mayOverwrite(path, roster));
    save.saved = static_cast<bool>(replaced);
    // Named by the file that the user knows, not by the sibling that the write goes to first.
    if (!save.saved) save.error = format("cannot write %s: %s", pathToUtf8(path), whyNotWritten(path, replaced));
    save.setAside = std::move(replaced.setAside);
    save.diskFull = isDiskFull(replaced.failure);
    if (save.saved) {
        roster.storedText = std::move(text);
        roster.fileAgrees = true;
    }
    // Whatever is there now is looked at again by the next load: a file just written has no settled time.
    roster.stamp = {};
    roster.driversFromFile = save.saved;
    roster.unsaved = !save.saved;
    const std::optional<RaceLabOutcome> told = rosterSaveMessage(save);
    roster.saveProblem = save.saved || !told ? "" : told->message;
    return save;
}

std::optional<RaceLabOutcome> rosterSaveMessage(const RosterSave& save) {
    const std::string kept = save.setAside.empty() ? "" : fileName(save.setAside);
    if (!save.saved) {
        std::string message = "Couldn't save the drivers: ";
        message +=
            save.diskFull ? format("the disk is full, so %s could not be written", pathToUtf8(save.file)) : save.error;
        if (!message.ends_with('.')) message += '.';
        if (!kept.empty()) message += format(" The drivers.json that was there is kept as %s beside it.", kept);
        return RaceLabOutcome{.message = message};
    }
    std::string message = save.afterLoad || save.afterFailure ? "Your drivers are saved now." : "";
    if (!kept.empty()) {
        message += format("%sThe drivers.json that was there, which this list did not show, is kept as %s beside it.",
                          message.empty() ? "" : " ", kept);
    }
    if (message.empty()) return std::nullopt;
    return RaceLabOutcome{.message = message, .ok = true};
}

}  // namespace zrvstock
