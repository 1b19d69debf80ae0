#include "hud/tower_drivers.h"

#include <charconv>

#include "hud/key_scan.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "racelab/folders.h"
#include "util/format.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr double kRereadSeconds = 3;
constexpr double kNeverRead = -100;

// "car 2 Name of the driver"
void readCarLine(std::string_view line, DriverNames& names) {
    constexpr std::string_view kPrefix = "car ";
    if (!startsWith(line, kPrefix)) return;
    line.remove_prefix(kPrefix.size());
    const std::string rest = trim(line);
    std::size_t car = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), car);
    const auto name = textAfter(rest, " ");
    if (name && car >= 1 && car < names.size()) names[car] = trim(*name);
}

}  // namespace

std::vector<std::string> TowerDrivers::namesInUse() const {
    std::vector<std::string> names;
    for (const std::string& name : towerDriverNames)
        if (towerDriversOn && !name.empty()) names.push_back(name);
    return names;
}

DriverNames parseTowerDriverNames(std::string_view text) {
    DriverNames names;
    bool headerSeen = false;
    for (const std::string& untrimmed : split(text, '\n')) {
        const std::string line = trim(untrimmed);
        if (line.empty() || line.front() == '#') continue;
        if (!headerSeen && !startsWith(line, "zrv-ai-drivers ")) break;
        headerSeen = true;
        readCarLine(line, names);
    }
    return names;
}

void loadTowerDriverNames(TowerDrivers& drivers, const Path& root, bool driversOn, bool testMode) {
    drivers.towerDriversOn = driversOn;
    if (drivers.towerNamesSampleMode) {
        drivers.towerDriverNames = {
            "", "Maren Oakhurst", "Rémy Valcourt", "Ilka Drovány", "Tobin Ashgrove", "Noor Kestrin"};
        return;
    }
    const double now = clockSeconds();
    const bool readBefore = root == drivers.towerNamesRoot && drivers.towerNamesLoadTime > kNeverRead;
    if (readBefore && (testMode || now - drivers.towerNamesLoadTime <= kRereadSeconds)) return;
    drivers.towerNamesRoot = root;
    drivers.towerNamesLoadTime = now;

    // Looked at before it is read, so that a change in between shows at the next look.
    const Path path = raceLabAiLinesPath(root);
    const FileLook look = lookAtFile(path);
    if (readBefore && drivers.towerNamesLook.sameFile(look)) return;
    std::string text;
    const ReadResult read = readWholeFile(path, text, kLargestDriversFile);
    drivers.towerDriverNames = read == ReadResult::Ok ? parseTowerDriverNames(text) : DriverNames{};
    drivers.towerNamesProblem.clear();
    if (read != ReadResult::Ok && read != ReadResult::Missing) {
        drivers.towerNamesProblem = format("%s cannot be read (%s)", pathToUtf8(path.filename()),
                                           whyUnreadable(path, read, kLargestDriversFile));
    }
    // One that another program holds may be read at the next look, though it looks the same.
    drivers.towerNamesLook = read == ReadResult::Unreadable ? FileLook{} : look;
}

void setTowerNamesSampleMode(TowerDrivers& drivers, bool on) {
    drivers.towerNamesSampleMode = on;
    drivers.towerNamesLoadTime = kNeverRead;
    if (!on) drivers.towerDriverNames = {};
}

}  // namespace zrvstock
