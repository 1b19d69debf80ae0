/*
 * Predicts which adapter the game will run on by combining the adapter list, Windows' graphics
 * setting for the program and the symbols that the program exports. The short reportGpuPreference
 * gathers the first two from the system and hands them to the long one, which reads the exports
 * and lets decide choose. An empty adapter in the result means that the choice cannot be told, and
 * the reason then says why.
 */
#include "launch/gpu_report.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "launch/pe_file.h"
#include "util/text.h"

namespace zrvstock {
namespace {

// A program asks for the fast adapter by exporting the symbol that the adapter's driver looks for.
constexpr const char* kNvidiaSymbol = "NvOptimusEnablement";
constexpr const char* kAmdSymbol = "AmdPowerXpressRequestHighPerformance";

constexpr int kPowerSaving = 1;
constexpr int kHighPerformance = 2;

// The case of the setting does not matter, and strtol stops at the first character that is no
// digit: "GpuPreference=2;" gives 2. Without the key the result is -1, and a key without a number
// gives 0.
int preferenceIn(std::string_view setting) {
    constexpr std::string_view kKey = "gpupreference=";
    const std::string text = toLower(setting);
    const std::size_t at = text.find(kKey);
    return at == std::string::npos ? -1 : static_cast<int>(std::strtol(text.c_str() + at + kKey.size(), nullptr, 10));
}

// The exported symbol that the fast adapter's driver honours, or null.
const char* honouredSymbol(const GpuPreferenceReport& report) {
    // An export counts only when it belongs to the vendor of the high-performance adapter.
    switch (report.highPerformanceVendor) {
        case 0x10DE: return report.exportsNvOptimus ? kNvidiaSymbol : nullptr;
        case 0x1002:
        case 0x1022: return report.exportsAmdPowerXpress ? kAmdSymbol : nullptr;
        default: return nullptr;
    }
}

struct Verdict {
    std::string adapter;
    std::string reason;
};

// The first rule that fits wins, so the order is the ranking: the user's setting in Windows comes
// before the program's own request.
Verdict decide(const GpuPreferenceReport& report, const std::string& exportError) {
    if (report.adapters.empty()) return {"", "no adapter list (DXGI)"};
    // A preference whose adapter has no name falls through to the rules below.
    if (report.windowsPreference == kPowerSaving && !report.minimumPowerAdapter.empty()) {
        return {report.minimumPowerAdapter, "Windows' graphics setting for the program: power saving"};
    }
    if (report.windowsPreference == kHighPerformance && !report.highPerformanceAdapter.empty()) {
        return {report.highPerformanceAdapter, "Windows' graphics setting for the program: high performance"};
    }
    if (report.adapters.size() == 1) return {report.adapters.front(), "the only graphics adapter"};
    if (const char* symbol = honouredSymbol(report)) {
        return {report.highPerformanceAdapter,
                std::string("the program asks for the high-performance GPU (") + symbol + " exported)"};
    }
    // Reached only when honouredSymbol gave null, so the export seen is meant for another vendor's
    // driver.
    if (report.exportsNvOptimus || report.exportsAmdPowerXpress) {
        return {"", "the program's request does not apply to the high-performance GPU's vendor"};
    }
    if (report.exportsRead) return {"", "the program asks for no GPU"};
    return {"", "the program could not be read" + (exportError.empty() ? "" : ": " + exportError)};
}

}  // namespace

GpuPreferenceReport reportGpuPreference(const Path& program) {
    return reportGpuPreference(program, listGraphicsAdapters(), program.empty() ? "" : graphicsSettingFor(program));
}

GpuPreferenceReport reportGpuPreference(const Path& program, const GraphicsAdapters& adapters,
                                        std::string_view graphicsSetting) {
    GpuPreferenceReport report;
    // Assigns only the base part; the report's own fields keep their defaults until they are
    // filled below.
    static_cast<GraphicsAdapters&>(report) = adapters;
    report.windowsPreference = preferenceIn(graphicsSetting);

    std::vector<std::string> exports;
    std::string exportError;
    // With no program nothing is read: the export list stays empty, and so does the error that
    // decide would add to its reason.
    report.exportsRead = !program.empty() && readPeExportNames(program, exports, exportError);
    report.exportsNvOptimus = std::ranges::count(exports, kNvidiaSymbol) > 0;
    report.exportsAmdPowerXpress = std::ranges::count(exports, kAmdSymbol) > 0;

    Verdict verdict = decide(report, exportError);
    report.gameAdapter = std::move(verdict.adapter);
    report.reason = std::move(verdict.reason);
    return report;
}

std::string gameGpuLabel(const GpuPreferenceReport& report) {
    return report.gameAdapter.empty() ? "chosen by Windows" : report.gameAdapter + " (game)";
}

}  // namespace zrvstock
