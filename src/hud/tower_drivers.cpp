/*
 * Keeps the tower's driver names in step with the sent-drivers file without holding up a frame.
 * loadTowerDriverNames first collects a finished background look, then starts another when the
 * last is old enough or the root has changed. Each look works on its own copies of the file record
 * and the root, so it shares no state with the frame. Sample mode bypasses the file with fixed
 * names.
 */
#include "hud/tower_drivers.h"

#include <chrono>
#include <optional>
#include <utility>

#include "platform/clock.h"

namespace zrvstock {
namespace {

constexpr double kRereadSeconds = 3;
// Must equal the header's first towerNamesLoadTime: a time not above it counts as never read.
constexpr double kNeverRead = -100;

// The file as the last look found it, read again or as it was.
void takeTowerNames(TowerDrivers& drivers, SentDriversFile file) {
    drivers.towerNamesFile = std::move(file);
    drivers.towerDriverNames = drivers.towerNamesFile.names.value_or(DriverNames{});
}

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
    if (std::optional<SentDriversFile> file = drivers.towerNamesLook.take()) takeTowerNames(drivers, std::move(*file));
    if (drivers.towerNamesLook.pending()) return;
    const double now = clockSeconds();
    const bool readBefore = root == drivers.towerNamesRoot && drivers.towerNamesLoadTime > kNeverRead;
    // After a look at 10.0 s, a call at 13.0 s still returns here and one at 13.1 s goes on.
    if (readBefore && (testMode || now - drivers.towerNamesLoadTime <= kRereadSeconds)) return;
    drivers.towerNamesRoot = root;
    drivers.towerNamesLoadTime = now;

    // What is remembered of another root's file must not pass for this one's.
    if (!readBefore) drivers.towerNamesFile = {};
    drivers.towerNamesLook.start([file = drivers.towerNamesFile, root](const std::stop_token&) mutable {
        readSentDrivers(file, root);
        return file;
    });
    if (testMode) takeTowerNames(drivers, *drivers.towerNamesLook.takeWithin(std::chrono::hours{1}));
}

void setTowerNamesSampleMode(TowerDrivers& drivers, bool on) {
    drivers.towerNamesSampleMode = on;
    drivers.towerNamesLoadTime = kNeverRead;
    if (!on) drivers.towerDriverNames = {};
}

}  // namespace zrvstock
