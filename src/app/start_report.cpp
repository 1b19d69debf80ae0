#include "app/start_report.h"

#include "app/app.h"
#include "launch/probe.h"
#include "util/product.h"
#include "util/text.h"
#include "util/unicode.h"

namespace zrvstock {
namespace {

std::string_view textOr(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

std::string_view windowsPreferenceText(int preference) {
    if (preference < 0) return "none";
    return preference == 1 ? "power saving" : preference == 2 ? "high performance" : "let Windows decide";
}

std::string_view settingsFileState(const App& app) {
    if (app.settingsUnreadable) return "unreadable";
    return app.settingsOnDisk ? "read" : "new";
}

void addGraphicsLines(App& app) {
    const GpuPreferenceReport& gpu = app.gpuReport;
    const bool asksForNone = gpu.exportsRead && !gpu.exportsNvOptimus && !gpu.exportsAmdPowerXpress;
    const std::string_view lastRequest = gpu.exportsAmdPowerXpress ? " AmdPowerXpressRequestHighPerformance"
                                         : asksForNone             ? " no GPU request"
                                                                   : "";
    app.addReportLine(format("graphics for ZRV.exe: %s (%s)", gameGpuLabel(gpu), gpu.reason));
    app.addReportLine(format(
        "  %s: %s%s%s; Windows' graphics setting for it: %s",
        relativePathUtf8(app.install.programPath, app.install.root), gpu.exportsRead ? "exports" : "not read",
        gpu.exportsNvOptimus ? " NvOptimusEnablement" : "", lastRequest, windowsPreferenceText(gpu.windowsPreference)));
    app.addReportLine(format("  adapters (DXGI, listed only): %s; high performance: %s; minimum power: %s",
                             textOr(join(gpu.adapters, "; "), "none"), textOr(gpu.highPerformanceAdapter, "-"),
                             textOr(gpu.minimumPowerAdapter, "-")));
}

void addDocumentLine(App& app) {
    const RecompSummary& card = app.docsPage.recompSummary;
    app.addReportLine(format("how it works: %zu sections; recompilation card: %s (%s = %s + %s), %zu points",
                             app.docsPage.howDoc.sections.size(), card.valid ? card.lead : "NOT FOUND",
                             card.totalFunctions, card.recompiledFunctions, card.otherFunctions, card.facts.size()));
}

}  // namespace

void addStartReport(App& app, bool shaderCompiled) {
    app.addReportLine(format("%s launcher %s, %s edition (%s); %s at %s; settings %s (%s)", product::kName,
                             product::kVersion, product::kEdition, product::kBuildMark, app.install.installKind,
                             pathToUtf8(app.install.root), pathToUtf8(app.install.settingsPath),
                             settingsFileState(app)));
    app.addReportLine(
        format("OpenGL: %s; scanline shader %s", textOr(app.gpuName, "?"), shaderCompiled ? "compiled" : "FAILED"));
    if (app.options.readsDiscData()) {
        addGraphicsLines(app);
        addDocumentLine(app);
    }
    for (const std::string& warning : app.settingsWarnings) app.addReportLine("settings: " + warning);

    std::string features =
        "ZRV program reads (its strings, read only): " + describeGameFeatures(app.probedGameFeatures);
    if (app.options.demo) {
        features += "; the demo pictures show a ZRV.exe with the cheats and player-2 runtimes (7h shows one without)";
    }
    app.addReportLine(std::move(features));
}

}  // namespace zrvstock
