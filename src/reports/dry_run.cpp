// --dry-run: what Play would start now. Nothing is started, and no file is written.
#include <algorithm>

#include "app/app.h"
#include "cheats/switches.h"
#include "launch/launch_environment.h"
#include "launch/probe.h"
#include "platform/displays.h"
#include "settings/device_choices.h"
#include "settings/value_names.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

// The resolution preset and the Multi Monitor rig go by the monitors, and only a window could ask GLFW for them.
std::vector<MonitorEntry> monitorsWithoutWindow() {
    std::vector<DisplayMonitor> displays = listDisplayMonitors();
    // Brings the primary monitor to the front and leaves the others in their order, so index 0 is
    // the primary one when the list has one.
    std::ranges::stable_partition(displays, &DisplayMonitor::primary);
    std::vector<MonitorEntry> monitors;
    for (const DisplayMonitor& display : displays) {
        // The size before the insertion serves as the index, so the entries count 0, 1, 2 in the
        // order just made.
        monitors.push_back({.index = static_cast<int>(monitors.size()),
                            .name = display.friendlyName,
                            .x = display.x,
                            .y = display.y,
                            .width = display.width,
                            .height = display.height,
                            .refreshRate = display.refreshRate,
                            .primary = display.primary});
    }
    return monitors;
}

std::string cameraText(const EyeToyChoice& choice, const WebcamScanResult& scan) {
    if (choice.mode != EyeToyMode::Webcam) return eyeToyModeLabel(choice.mode);
    // Null when the scan has no match for the choice. The stored name is still printed then, so
    // the report shows which camera was wanted.
    const WebcamEntry* camera = chosenWebcam(choice, scan);
    return "webcam " + (choice.cameraName.empty() ? "(none chosen)" : "'" + choice.cameraName + "'") +
           (camera ? format(" is #%d in Windows' list (%s)", camera->index, usbIdText(*camera))
                   : " is not connected: no camera") +
           (scan.demoList ? " [demo list]" : "");
}

// The order of the tests matters: a missing disc is named first, then a wrong image, and only an
// expected image is told apart by whether its size was checked.
const char* discVerdict(const DiscCheck& disc) {
    if (!disc.exists) return "  [NOT FOUND]";
    if (!disc.isExpectedImage()) return "  [found, not the expected image]";
    return disc.sizeChecked ? "  [ZRV USA, size and volume match]" : "  [ZRV USA, volume matches; size not checked]";
}

void reportFiles(App& app, const LaunchSpec& spec) {
    // A file that is there but cannot be read counts as existing, since "not written yet" would be
    // untrue of it.
    const bool settingsExist = app.settingsFile.onDisk || app.settingsFile.unreadable;
    app.addReportLine("settings file: " + pathToUtf8(app.install.settingsPath) +
                      (settingsExist ? "" : " (not written yet: built-in defaults)"));
    app.addReportLine("program: " + pathToUtf8(spec.program) + (app.install.programFound ? "" : "  [NOT FOUND]"));
    app.addReportLine("command line: " + spec.commandLine());
    app.addReportLine("working folder: " + pathToUtf8(spec.workingFolder));
    app.addReportLine("log: " +
                      (spec.logFile.empty() ? "written by ZRV.exe itself (logs\\zrv.log)" : pathToUtf8(spec.logFile)));
    app.addReportLine("disc: " + app.settings.discImage + discVerdict(app.disc));
}

void reportCheats(App& app) {
    const CheatSettings& cheats = app.settings.cheats;
    const std::vector<std::string> effective = cheatSwitchLines(zrvcheats::effectiveSwitches(cheats, app.gameFeatures));
    app.addReportLine(effective.empty() ? "cheats: all off (ZRV as shipped)"
                                        : "cheats ON: " + join(effective, ", ") + " (the Cheats page)");
    // Counts the switches that are set but dropped from the effective ones: 5 set and 3 effective
    // report 2. The comparison also keeps the unsigned subtraction from wrapping round.
    if (const std::size_t chosen = cheatSwitchLines(cheats).size(); chosen > effective.size()) {
        app.addReportLine(
            format("cheats set on the page but not read by this ZRV program: %zu", chosen - effective.size()));
    }
}

// Off has two forms. Written explicitly, it appears as a ZRV_PAD2 value; otherwise the variable is
// left unset and the game's default applies. The note about a program without player 2 is added in
// either case.
std::string player2Text(const Player2Choice& choice, const GameFeatures& features) {
    std::string text = choice.mode != Player2Mode::Off || choice.writtenExplicitly
                           ? "ZRV_PAD2=" + pad2ChoiceText(choice)
                           : "ZRV_PAD2 not set (ZRV.exe's default: off)";
    if (choice.mode == Player2Mode::Chosen && !choice.name.empty()) text += " (" + choice.name + ")";
    if (!features.player2) text += "; this ZRV program has no player 2";
    return text;
}

const char* rendererLine(const GameFeatures& probed) {
    // Asked before whether the program was read, so a classic build gets its own line whatever
    // that flag says.
    if (probed.classicBuild) return "renderer: the Classic ZRV program draws with OpenGL itself";
    return probed.read ? "renderer: the settings name one (HVR_RENDERER kept as written)"
                       : "renderer: the ZRV program was not read: none added";
}

void reportEnvironment(App& app, const LaunchSpec& spec) {
    // The separator closes one pattern and opens the next, and the last star comes from the text
    // after it: prefixes A_ and B_ print as "every A_*, B_* variable".
    app.addReportLine("removed from the inherited environment: every " + join(spec.dropPrefixes, "*, ") + "* variable");
    app.addReportLine("set for ZRV.exe:");
    for (const auto& [name, value] : spec.variables) app.addReportLine(format("  %s=%s", name, value));
}

}  // namespace

int App::dryRunReport() {
    // Webcams are looked for only when the settings use one. In the other modes cameraText returns
    // before it touches the scan result.
    if (settings.eyeToy.mode == EyeToyMode::Webcam) {
        webcams.start(options.demo, false);
        syncWebcamChoice();
    }
    // The monitors must be in place before playLaunchSpec, because the resolution preset and the
    // rig depend on them.
    monitors = options.demo ? demoMonitors() : monitorsWithoutWindow();
    // This one spec feeds the file lines, the environment lines and the settings check, so they
    // all describe the same launch.
    const LaunchSpec spec = playLaunchSpec();

    addReportLine(format("%s launcher %s (%s edition) dry run (%s)", product::kName, product::kVersion,
                         product::kEdition, install.installKind));
    addReportLine("EyeToy: " + cameraText(settings.eyeToy, webcams.result()));
    reportFiles(*this, spec);
    reportCheats(*this);
    addReportLine("player 2: " + player2Text(settings.player2, gameFeatures));
    addReportLine("ZRV program reads: " + describeGameFeatures(gameFeatures));
    addReportLine(rendererLine(gameProgram.probedGame));
    reportEnvironment(*this, spec);
    for (const std::string& warning : settingsFile.warnings) addReportLine("settings warning: " + warning);
    reportSettingsCheck(spec);
    // The result is 0 even when the program or the disc is missing; such findings show only in the
    // report lines.
    return 0;
}

}  // namespace zrvstock
