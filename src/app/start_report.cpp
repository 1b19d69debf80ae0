/*
 * Builds the lines that describe the launcher's start and puts them into the app's report lines.
 * Part of what they tell comes from the program probe and the graphics look, which may still be
 * running, so holdStartReport keeps the place where the lines belong and addHeldStartReport fills
 * it in later. It has to be called again until the report is in, or once with `finally` to stop
 * waiting.
 */
#include "app/start_report.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "launch/probe.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

std::string_view textOr(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

// A negative value stands for no preference found. 1 and 2 have their own texts, and the rest, 0
// included, reads as Windows deciding.
std::string_view windowsPreferenceText(int preference) {
    if (preference < 0) return "none";
    return preference == 1 ? "power saving" : preference == 2 ? "high performance" : "let Windows decide";
}

std::string_view settingsFileState(const App& app) {
    if (app.settingsFile.unreadable) return "unreadable";
    return app.settingsFile.onDisk ? "read" : "new";
}

using Lines = std::vector<std::string>;

// Needs the graphics report to have been read; until then one line says so and the fields are not
// touched.
void addGraphicsLines(const App& app, Lines& lines) {
    if (!app.launch.gpuReportRead) {
        lines.emplace_back("graphics for ZRV.exe: not read yet");
        return;
    }
    const GpuPreferenceReport& gpu = app.gpuReport;
    // Counts only when the exports were read. Otherwise the line would say both "not read" and
    // that the program makes no request.
    const bool asksForNone = gpu.exportsRead && !gpu.exportsNvOptimus && !gpu.exportsAmdPowerXpress;
    // Follows the NvOptimusEnablement text, so a program with both exports lists both. One with
    // that export alone gets nothing here, as it does ask for a GPU.
    const std::string_view lastRequest = gpu.exportsAmdPowerXpress ? " AmdPowerXpressRequestHighPerformance"
                                         : asksForNone             ? " no GPU request"
                                                                   : "";
    lines.push_back(format("graphics for ZRV.exe: %s (%s)", gameGpuLabel(gpu), gpu.reason));
    lines.push_back(format("  %s: %s%s%s; Windows' graphics setting for it: %s",
                           relativePathUtf8(app.install.programPath, app.install.root),
                           gpu.exportsRead ? "exports" : "not read", gpu.exportsNvOptimus ? " NvOptimusEnablement" : "",
                           lastRequest, windowsPreferenceText(gpu.windowsPreference)));
    lines.push_back(format("  adapters (DXGI, listed only): %s; high performance: %s; minimum power: %s",
                           textOr(join(gpu.adapters, "; "), "none"), textOr(gpu.highPerformanceAdapter, "-"),
                           textOr(gpu.minimumPowerAdapter, "-")));
}

void addDocumentLine(const App& app, Lines& lines) {
    const RecompSummary& card = app.docsPage.recompSummary;
    lines.push_back(format("how it works: %zu sections; recompilation card: %s (%s = %s + %s), %zu points",
                           app.docsPage.howDoc.sections.size(), card.valid ? card.lead : "NOT FOUND",
                           card.totalFunctions, card.recompiledFunctions, card.otherFunctions, card.facts.size()));
}

// Words the report from the app's state at the moment of the call, so a late call tells more. What
// is still unknown is named as not read or not looked at yet.
Lines startReport(const App& app, bool shaderCompiled) {
    Lines lines;
    lines.push_back(format("%s launcher %s, %s edition (%s); %s at %s; settings %s (%s)", product::kName,
                           product::kVersion, product::kEdition, product::kBuildMark,
                           app.install.looking ? std::string("install not looked at yet") : app.install.installKind,
                           pathToUtf8(app.install.root), pathToUtf8(app.install.settingsPath), settingsFileState(app)));
    lines.push_back(
        format("OpenGL: %s; scanline shader %s", textOr(app.gpuName, "?"), shaderCompiled ? "compiled" : "FAILED"));
    if (app.options.readsDiscData()) {
        addGraphicsLines(app, lines);
        addDocumentLine(app, lines);
    }
    for (const std::string& warning : app.settingsFile.warnings) lines.push_back("settings: " + warning);

    std::string features =
        "ZRV program reads (its strings, read only): " +
        (app.programProbing() ? std::string("not read yet") : describeGameFeatures(app.gameProgram.probedGame));
    if (app.options.demo) {
        features += "; the demo pictures show a ZRV.exe with the cheats and player-2 runtimes (7h shows one without)";
    }
    lines.push_back(std::move(features));
    return lines;
}

}  // namespace

// The current number of report lines is kept as the report's place. The first try follows at once,
// so with nothing left to wait for the report goes in straight away.
void holdStartReport(App& app, bool shaderCompiled) {
    app.launch.startReport = {.at = app.reportLines.size(), .shaderCompiled = shaderCompiled};
    addHeldStartReport(app, false);
}

// Without `finally` it returns while the probe or the graphics look is under way. Clearing the
// held report lets each one be added only once, and the copy taken before that still supplies its
// values.
void addHeldStartReport(App& app, bool finally) {
    const std::optional<LaunchState::HeldStartReport> held = app.launch.startReport;
    if (!held || (!finally && (app.programProbing() || app.launch.gpuLook.pending()))) return;
    app.launch.startReport.reset();
    Lines lines = startReport(app, held->shaderCompiled);
    // Lines added since then move down behind the report: held at 2 with 5 lines by now, it goes
    // in before the third. The minimum keeps the place within the list if that has become shorter.
    const auto at = app.reportLines.begin() + static_cast<std::ptrdiff_t>(std::min(held->at, app.reportLines.size()));
    app.reportLines.insert(at, std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

}  // namespace zrvstock
