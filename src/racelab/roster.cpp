#include "racelab/roster.h"

#include <algorithm>
#include <utility>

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

// A file that reads well now may still have been locked or half written when the built-in drivers took its place.
bool mayOverwrite(const Path& path, const RaceLabRoster& roster) {
    const std::optional<RaceLabDrivers> stored = readDrivers(path);
    return stored && (stored->empty() || roster.driversFromFile);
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
    std::optional<RaceLabDrivers> stored = readDrivers(raceLabDriversPath(root));
    roster.driversFromFile = stored && !stored->empty();
    roster.drivers = roster.driversFromFile ? std::move(*stored) : builtInRaceLabDrivers();
}

bool saveRaceLabDrivers(RaceLabRoster& roster, const Path& root, std::int64_t now, std::string& error) {
    const Path path = raceLabDriversPath(root);
    if (!mayOverwrite(path, roster) && !setAsideBadFile(path, error)) return false;
    if (!writeFileAtomic(path, raceLabDriversJson(roster.drivers, now), error)) return false;
    roster.driversFromFile = true;
    return true;
}

}  // namespace zrvstock
