#include "racelab/roster.h"

#include <algorithm>
#include <ctime>
#include <map>

#include "platform/kept_file_news.h"
#include "racelab/folders.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr const char* kFileName = "drivers.json";

// Each driver by itself, named by its id; a second driver of the same id by its id and its count.
std::optional<FileUnits> rosterUnits(std::string_view text) {
    const std::optional<RaceLabDrivers> drivers = parseRaceLabDrivers(text);
    if (!drivers) return std::nullopt;
    FileUnits units;
    std::map<std::string, int> seen;
    for (const RaceLabDriver& driver : *drivers) {
        const int count = ++seen[driver.id];
        units.push_back({count == 1 ? driver.id : format("%s#%d", driver.id, count), raceLabDriverJson(driver)});
    }
    return units;
}

std::optional<RaceLabDriver> driverOf(const FileUnit& unit) {
    const std::optional<RaceLabDrivers> one = parseRaceLabDrivers(format(R"({"drivers":[%s]})", unit.value));
    if (!one || one->size() != 1) return std::nullopt;
    return one->front();
}

std::string rosterText(const FileUnits& units) {
    RaceLabDrivers drivers;
    for (const FileUnit& unit : units) {
        if (std::optional<RaceLabDriver> driver = driverOf(unit)) drivers.push_back(std::move(*driver));
    }
    return raceLabDriversJson(drivers, std::time(nullptr));
}

std::string unitLabel(const FileUnit& unit) {
    const std::optional<RaceLabDriver> driver = driverOf(unit);
    return driver ? format("the driver %s", shownDriverName(*driver)) : unit.name;
}

}  // namespace

std::shared_ptr<const KeptFileFormat> rosterFileFormat() {
    static const auto format = std::make_shared<const KeptFileFormat>(KeptFileFormat{
        .name = kFileName,
        .largest = kLargestDriversJson,
        .units = rosterUnits,
        .write = rosterText,
        .losesPart = [](std::string_view text) { return !parseRaceLabDrivers(text); },
        .unitLabel = unitLabel,
        .makesFolder = true,
    });
    return format;
}

void RaceLabRoster::beginRename(int index) {
    renameIndex = index;
    renameText = drivers[index].name;
    renamedId_ = drivers[index].id;
}

void RaceLabRoster::endRename() {
    takeArrived();
    renameIndex = -1;
}

void RaceLabRoster::takeArrived() {
    if (!arrived_) return;
    show(*arrived_);
    arrived_.reset();
    if (!renaming()) return;
    // The driver being renamed, where the file's drivers have it; a driver that they no longer hold is renamed no
    // more.
    const auto found = std::ranges::find(drivers, renamedId_, &RaceLabDriver::id);
    renameIndex = found == drivers.end() ? -1 : static_cast<int>(found - drivers.begin());
}

bool RaceLabRoster::commitRename(AiCarNames& picks) {
    takeArrived();
    if (!renaming()) return false;
    RaceLabDriver& driver = drivers[renameIndex];
    renameIndex = -1;
    const std::string name = trim(renameText);
    if (name.empty()) return false;
    // An empty pick is a car without a driver, not a car with the nameless one.
    if (!driver.name.empty()) std::ranges::replace(picks, driver.name, name);
    driver.name = name;
    ++revision;
    return true;
}

void RaceLabRoster::removeRenamedDriver() {
    takeArrived();
    if (!renaming()) return;
    drivers.erase(drivers.begin() + renameIndex);
    renameIndex = -1;
    ++revision;
}

void RaceLabRoster::addDriver(std::int64_t now) {
    takeArrived();
    std::string id;
    for (;; ++now) {
        id = format("d%llx", now);
        if (std::ranges::count(drivers, id, &RaceLabDriver::id) == 0) break;
    }
    drivers.push_back({.id = std::move(id), .name = "New driver", .speedPct = 2, .brakeM = 2, .mistakes = 1});
    ++revision;
    beginRename(static_cast<int>(drivers.size()) - 1);
}

void RaceLabRoster::restoreDefaults() {
    takeArrived();
    drivers = builtInRaceLabDrivers();
    ++revision;
    renameIndex = -1;
}

void RaceLabRoster::load(const Path& root) {
    file = std::make_shared<KeptFile>(raceLabDriversPath(root), rosterFileFormat());
    file->load();
    arrived_.reset();
    saveProblem.clear();
    failed_ = false;
    // A file that could not be read shows the built-in drivers; it is read again once it can be.
    show(file->known());
}

std::string RaceLabRoster::besideNotice() const {
    const std::string beside = file ? missingButBeside(*file) : "";
    if (beside.empty()) return "";
    return beside + " and may hold your drivers: the built-in drivers are shown. To use that file, quit the launcher "
                    "and rename it to drivers.json.";
}

void RaceLabRoster::handChange(double now) {
    if (file) file->change(raceLabDriversJson(drivers, std::time(nullptr)), now, 0);
}

void RaceLabRoster::show(std::string_view text) {
    std::optional<RaceLabDrivers> read = parseRaceLabDrivers(text);
    driversFromFile = read && !read->empty();
    drivers = driversFromFile ? std::move(*read) : builtInRaceLabDrivers();
    ++revision;
}

void RaceLabRoster::arrive(std::string text) {
    arrived_ = std::move(text);
    if (!renaming()) takeArrived();
}

std::optional<RosterTold> RaceLabRoster::take(const KeptFileNews& news) {
    using Kind = KeptFileNews::Kind;
    switch (news.kind) {
        // Shown as it was, and read again at the next look; one that is gone stays shown, and the next save writes
        // it again.
        case Kind::Unreadable:
        case Kind::Gone: return std::nullopt;
        case Kind::Read: arrive(*news.text); return std::nullopt;
        case Kind::Waiting:
            saveProblem = saveWaitsText(kFileName);
            driversFromFile = false;
            return std::nullopt;
        case Kind::NotSaved:
            saveProblem = notSavedText(news, "the drivers", kFileName);
            failed_ = true;
            driversFromFile = false;
            return RosterTold{.outcome = {.message = saveProblem}};
        case Kind::Saved: break;
    }
    const bool afterFailure = failed_;
    failed_ = false;
    saveProblem.clear();
    if (news.text) {
        arrive(*news.text);  // the file's own changes and the window's are both in it now
    } else if (drivers.empty()) {
        show("");  // a roster without drivers is the built-in one
    } else {
        driversFromFile = true;
    }
    const bool kept = !news.keptAs.empty();
    std::string message = afterFailure ? "Your drivers are saved now." : "";
    if (kept) message += (message.empty() ? "" : " ") + keptBesideText(news, kFileName);
    if (message.empty()) return std::nullopt;
    return RosterTold{.outcome = {.message = message, .ok = true}, .inStatus = true, .kept = kept};
}

}  // namespace zrvstock
