#include "hud/tower_drivers.h"

#include "platform/clock.h"

namespace zrvstock {
namespace {

constexpr double kRereadSeconds = 3;
constexpr double kNeverRead = -100;

}  // namespace

std::vector<std::string> TowerDrivers::namesInUse() const {
    std::vector<std::string> names;
    for (const std::string& name : towerDriverNames)
        if (towerDriversOn && !name.empty()) names.push_back(name);
    return names;
}

DriverNames parseTowerDriverNames(std::string_view text) { return parseSentDrivers(text).value_or(DriverNames{}); }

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

    if (!readBefore) drivers.towerNamesFile = {};
    if (readSentDrivers(drivers.towerNamesFile, root)) {
        drivers.towerDriverNames = drivers.towerNamesFile.names.value_or(DriverNames{});
    }
}

void setTowerNamesSampleMode(TowerDrivers& drivers, bool on) {
    drivers.towerNamesSampleMode = on;
    drivers.towerNamesLoadTime = kNeverRead;
    if (!on) drivers.towerDriverNames = {};
}

}  // namespace zrvstock
