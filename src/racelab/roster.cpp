#include "racelab/roster.h"

#include <algorithm>

#include "platform/file_changes.h"
#include "platform/files.h"
#include "racelab/folders.h"
#include "util/text.h"

namespace zrvstock {
namespace {

std::optional<RaceLabDrivers> readDrivers(const Path& path) {
    std::string text;
    return readTextFile(path, text) ? parseRaceLabDrivers(text) : std::nullopt;
}

std::string unusedDriverId(const RaceLabDrivers& drivers, std::int64_t now) {
    for (;; ++now) {
        std::string id = format("d%llx", now);
        if (std::ranges::count(drivers, id, &RaceLabDriver::id) == 0) return id;
    }
}

// A file that reads well now may have been locked at the load, or the Race Lab program may have rewritten it since.
bool mayOverwrite(const Path& path, const RaceLabRoster& roster) {
    const std::optional<RaceLabDrivers> stored = readDrivers(path);
    return stored && (stored->empty() || *stored == roster.stored);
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
    return true;
}

void RaceLabRoster::removeRenamedDriver() {
    drivers.erase(drivers.begin() + renameIndex);
    endRename();
}

void RaceLabRoster::addDriver(std::int64_t now) {
    drivers.push_back(
        {.id = unusedDriverId(drivers, now), .name = "New driver", .speedPct = 2, .brakeM = 2, .mistakes = 1});
    beginRename(static_cast<int>(drivers.size()) - 1);
}

void RaceLabRoster::restoreDefaults() {
    drivers = builtInRaceLabDrivers();
    endRename();
}

void loadRaceLabDrivers(RaceLabRoster& roster, const Path& root) {
    if (roster.renaming()) return;
    const std::optional<RaceLabDrivers> stored = readDrivers(raceLabDriversPath(root));
    if (roster.unsaved && (!stored || *stored == roster.stored)) return;
    roster.stored = stored.value_or(RaceLabDrivers{});
    roster.unsaved = false;
    roster.driversFromFile = !roster.stored.empty();
    roster.drivers = roster.driversFromFile ? roster.stored : builtInRaceLabDrivers();
}

bool saveRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now, std::string& error) {
    const Path path = raceLabDriversPath(root);
    const std::string text = raceLabDriversJson(roster.drivers, now);
    const bool saved =
        (mayOverwrite(path, roster) || setAsideBadFile(path, error)) && writeFileAtomic(path, text, error);
    if (saved) roster.stored = parseRaceLabDrivers(text).value_or(RaceLabDrivers{});  // writing rounds the pace
    roster.driversFromFile = saved;
    roster.unsaved = !saved;
    return saved;
}

}  // namespace zrvstock
