/*
 * Decides which monitors form a rig, and makes the start of one game copy for each of its screens.
 * The wanted screens are listed, paired with monitors by where these stand around the middle one,
 * and given up if fewer than two remain. Each screen's variables are then written over a launch
 * record: the middle one's while the main record is adapted, the others' on copies of that record.
 * The middle screen has to stay first throughout, because the side copies are made from the second
 * entry on.
 */
#include "launch/multi_monitor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/environment.h"
#include "settings/settings.h"
#include "util/format.h"
#include "util/numbers.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

constexpr std::string_view kMiddleRole = "center";
// In pixels, and in both directions: with a middle monitor that ends at 2560, one that begins at
// 2552 or 2568 still touches it, and one at 2569 does not.
constexpr int kEdgeTolerance = 8;

// So that a side copy takes no controller, wheel, camera, sound clock or second card from the one that drives.
constexpr std::pair<const char*, const char*> kSideCopyVariables[] = {
    {"ZRV_MM_TARGET", "CENTER"}, {"HVR_SOUND_OUTPUT", "wallclock"},
    {"HVR_VIBRATION", "0"},      {"KIRX_WHEEL", "none"},
    {"KIRX_WHEEL_FFB", "0"},     {"ZRV_PAD2", "off"},
    {"ZRV_EYETOY", "absent"},    {"ZRV_MC1", "none"},
    {"ZRV_TEXTURE_DUMP", "off"}, {"ZRV_FPS_COUNTER", "off"},
    {"ZRV_CHEAT_CARD", "off"},
};

bool edgesMeet(int first, int second) { return std::abs(first - second) <= kEdgeTolerance; }

// Negative when the two stretches lie apart: 0 to 1000 and 1500 to 2000 give 1000 - 1500 = -500,
// which fails the tests in standsAt.
int overlap(int start, int length, int otherStart, int otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

bool standsAt(std::string_view role, const MonitorEntry& middle, const MonitorEntry& other) {
    // y grows downwards, so the bottom edge of the upper monitor meets the top edge of the middle
    // one. Half the width of the narrower of the two has to overlap.
    if (role == "top") {
        return edgesMeet(other.y + other.height, middle.y) &&
               overlap(middle.x, middle.width, other.x, other.width) >= std::min(middle.width, other.width) / 2;
    }
    // At the sides the measure is the middle monitor's height, not the smaller one: beside a
    // height of 1440 at least 720 must overlap, so a monitor 600 high never counts.
    if (overlap(middle.y, middle.height, other.y, other.height) < middle.height / 2) return false;
    return (role == "left" && edgesMeet(other.x + other.width, middle.x)) ||
           (role == "right" && edgesMeet(other.x, middle.x + middle.width));
}

}  // namespace

std::vector<MultiMonitorScreen> multiMonitorInstances(const ExtendedSettings& settings) {
    std::vector<MultiMonitorScreen> screens{{"center", "CENTER", "center", "play", 1},
                                            {"left", "LEFT", "left", "monitor", 2},
                                            {"right", "RIGHT", "right", "monitor", 3}};
    // Both kinds of top screen share the role "top" and the number 4, so they are looked for in
    // the same place and at most one is in the list.
    if (settings.topScreen == TopScreen::TopView) screens.push_back({"top", "TOP", "top-center", "monitor", 4});
    if (settings.topScreen == TopScreen::LiveView) screens.push_back({"top", "LIVE", "center", "live", 4});
    return screens;
}

const MonitorEntry* monitorForRole(std::string_view role, std::span<const MonitorEntry> monitors,
                                   const MonitorEntry* middle) {
    if (!middle || role == kMiddleRole) return middle;
    for (const MonitorEntry& monitor : monitors) {
        // The middle monitor is told from the others by its address, so `middle` must not point to
        // a copy. If several monitors fit, the first in the list is taken.
        if (&monitor != middle && standsAt(role, *middle, monitor)) return &monitor;
    }
    return nullptr;
}

std::vector<RigScreen> activeMultiMonitorScreens(const Settings& settings, std::span<const MonitorEntry> monitors) {
    const MonitorEntry* middle = targetMonitor(monitors, settings.monitor);
    std::vector<RigScreen> screens;
    for (const MultiMonitorScreen& screen : multiMonitorInstances(settings)) {
        // The entry is copied into the screen, so the result does not depend on the list of
        // monitors afterwards. Without monitors `middle` is null and no screen is added.
        if (const MonitorEntry* monitor = monitorForRole(screen.role, monitors, middle))
            screens.push_back({screen, *monitor});
    }
    return screens;
}

std::vector<RigScreen> multiMonitorRig(const Settings& settings, const GameProgramFeatures& features,
                                       std::span<const MonitorEntry> monitors) {
    if (settings.screensMode != ScreensMode::MultiMonitor || features.lacks(&GameProgramFeatures::multiMonitor))
        return {};
    std::vector<RigScreen> screens = activeMultiMonitorScreens(settings, monitors);
    // A middle screen alone is no rig. Callers only need to test for an empty result.
    if (screens.size() < 2) screens.clear();
    return screens;
}

std::string multiMonitorGeometryText(const ExtendedSettings& settings) {
    const ScreenGeometry& screen = settings.screenGeometry;
    // The gap is shared evenly by the first two border values: 10 mm gives 5 and 5. A negative gap
    // counts as none.
    const std::string halfGap = formatNumber(std::max(screen.gapMm, 0.0) / 2, 2);
    const std::string borders = settings.panorama ? "0,0,0,0" : format("%s,%s,9,26.8", halfGap, halfGap);
    // The sides are marked as angled only outside the panorama, which also sets all four borders
    // to 0. The eye distance goes out in millimetres, held between 200 and 4000: 70 cm becomes
    // 700.
    return format("%d,1,%d,%s,%s,0.98,1,%s", settings.sidesAngled && !settings.panorama ? 1 : 0,
                  std::clamp(settings.eyeDistanceCm, 20, 400) * 10, formatNumber(screen.widthMm, 1),
                  formatNumber(screen.heightMm, 1), borders);
}

double multiMonitorAngle(const ExtendedSettings& settings) {
    // The lower bounds keep both lengths above zero. A screen 600 mm wide without a gap, seen from
    // 60 cm, covers 2 * atan(600 / 1200), about 53.1 degrees.
    const double widthMm =
        std::max(settings.screenGeometry.gapMm, 0.0) + std::max(settings.screenGeometry.widthMm, 1.0);
    const double distanceMm = std::max(10.0 * settings.eyeDistanceCm, 100.0);
    return 2 * std::atan2(widthMm, 2 * distanceMm) * 180 / std::numbers::pi;
}

// The same list serves all copies, and only the middle role hosts and shares its pad. With three
// screens each copy is told of 3 peers and 2 monitors, as the driving screen is not counted among
// the latter.
Variables multiMonitorEnvironment(const ExtendedSettings& settings, const MultiMonitorScreen& screen, int screenCount,
                                  std::string_view group) {
    const bool drives = screen.role == kMiddleRole;
    Variables variables{
        {"ZRV_NET", "loop"},
        {"ZRV_NET_INDEX", std::to_string(screen.number)},
        {"ZRV_NET_PEERS", std::to_string(std::max(screenCount, 2))},
        {"ZRV_MM_STYLE", screen.style},
        {"ZRV_MM_POSITION", screen.position},
        {"ZRV_MM_NAME", screen.name},
        {"ZRV_MM_HOST", drives ? "1" : "0"},
        {"ZRV_MM_PLAYERS", "1"},
        {"ZRV_MM_MONITORS", std::to_string(std::max(screenCount - 1, 0))},
        {"ZRV_MM_AUTO_CONNECT", "1"},
        {"ZRV_MM_GEOMETRY", multiMonitorGeometryText(settings)},
        {"ZRV_MM_GROUP", std::string(group)},
        {"ZRV_MM_PAD", drives ? "share" : "follow"},
        {"ZRV_SCREENS", "1"},
        {"ZRV_ASPECT", "16:9"},
        {"HVR_FULLSCREEN", "1"},
    };
    // Added only for the side copies, so the driving copy keeps the user's own sound, wheel and
    // card settings.
    if (!drives) variables.insert(variables.end(), std::begin(kSideCopyVariables), std::end(kSideCopyVariables));
    return variables;
}

void assignToScreen(LaunchSpec& spec, const ExtendedSettings& settings, const RigScreen& screen, int screenCount) {
    // Named after this launcher, so that the copies of two launchers never join each other.
    const std::string group = format("zrvl-%d", currentProcessId());
    // Every copy of a rig is set up from the same launcher process, so all get the same group
    // name.
    for (const auto& [name, value] : multiMonitorEnvironment(settings, screen, screenCount, group)) {
        spec.setVariable(name, value);
    }
    const MonitorEntry& monitor = screen.monitor;
    // The place comes first and the name after a space, as in "2560,0 Name"; a nameless monitor
    // gives the place alone.
    spec.setVariable("ZRV_MONITOR",
                     format("%d,%d", monitor.x, monitor.y) + (monitor.name.empty() ? "" : ' ' + monitor.name));
}

std::vector<LaunchSpec> makeSecondaryLaunchSpecs(const LaunchSpec& main, const ExtendedSettings& settings,
                                                 std::span<const RigScreen> rig) {
    std::vector<LaunchSpec> specs;
    for (std::size_t i = 1; i < rig.size(); ++i) {
        // Each record starts from `main`, not from the one before it, so it takes over the
        // program, the arguments and the fitted variables, but nothing of another side screen.
        // `main` should therefore be adapted already.
        LaunchSpec& spec = specs.emplace_back(main);
        assignToScreen(spec, settings, rig[i], static_cast<int>(rig.size()));
        // Each side copy gets a log of its own beside the main one, such as zrv-left.log, so that
        // the copies do not share one file.
        if (!spec.logFile.empty()) spec.logFile.replace_filename(utf8ToPath("zrv-" + rig[i].role + ".log"));
    }
    return specs;
}

}  // namespace zrvstock
